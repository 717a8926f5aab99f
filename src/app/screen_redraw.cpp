#include "app/screen_redraw.h"

#include "calc/base_fields.h"
#include "core/program_state.h"
#include "model/plane_text.h"
#include "model/point_display.h"
#include "model/point_table.h"
#include "platform/text_screen.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

void write_volume(ScreenPos pos, const char* format, double value) {
    set_text_position(pos.row, pos.column);
    write_formatted(format, value);
}

}  // namespace

void show_current_records() {
    if (state.current_point == 0) next_point();
    show_point();
    if (state.current_plane == 0) next_plane();
    use_normal_colours();
    show_plane();
}

void redraw_screen() {
    use_normal_colours();
    clear_window();
    set_text_window(1, 1, SCREEN_ROWS, SCREEN_COLUMNS);
    hide_cursor();
    draw_main_frame();
    draw_labels();

    show_current_records();

    state.total_volume = state.roof_volume + state.room_volume;
    use_normal_colours();
    write_volume(layout.roof_volume_pos, "% 10.2lf", state.roof_volume);
    write_volume(layout.room_volume_pos, "% 10.2lf", state.room_volume);
    write_volume(layout.total_volume_pos, "% 11.2lf", state.total_volume);

    show_base_height();
    show_base_plane();
}
