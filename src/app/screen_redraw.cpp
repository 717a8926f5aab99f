/*
 * Rebuilds the left panel from the program state. redraw_screen clears and draws the frame and
 * labels first, then the values, which clearing would otherwise wipe out; the main loop calls
 * show_current_records by itself at the start of each pass.
 */
#include "app/screen_redraw.h"

#include "screens/base_fields.h"
#include "roof/roof_volume.h"
#include "screens/volume_panel.h"
#include "ui/program_state.h"
#include "screens/plane_display.h"
#include "screens/point_display.h"
#include "screens/edited_tables.h"
#include "platform/text_screen.h"
#include "ui/screen.h"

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

    write_volume_panel();

    show_base_height();
    show_base_plane();
}
