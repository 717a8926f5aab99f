#include "storage/data_listing.h"

#include "core/program_state.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "core/commands.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/texts.h"

namespace {

// The two headings stand on every listing's first page and are counted in
// advance; the prompt comes when the counter reaches the end of a page.
constexpr int16_t HEADING_LINES = 2;
constexpr int16_t PAGE_END_COUNT = 16;

void count_line(int16_t& line_counter) {
    if (line_counter != PAGE_END_COUNT) {
        ++line_counter;
        return;
    }
    write_text(" ---  Weiter mit beliebiger Taste  ---");
    line_counter = 0;
    wait_any_key();
    write_text("\n");
}

void list_on_monitor() {
    open_page_window();
    list_all_data();
    close_page_window(1);
}

}  // namespace

void list_menu() {
    for (;;) {
        run_menu(layout.sub_menu_pos, list_menu_items, MENU_LIST);
        switch (state.last_command) {
            case CMD_F1: list_on_monitor(); break;
            case CMD_F2:
            case CMD_F3: show_message(MSG_NORMAL, NOT_IN_THIS_VERSION_TEXT); break;
            case CMD_F8:
            case CMD_ESC: state.last_command = CMD_NONE; return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

void list_all_data() {
    int16_t line_counter = HEADING_LINES;
    write_text(" ================ LISTE ALLE DATEN ================\n");
    write_text(" PUNKTE:\n");
    for (int16_t i = 1; i <= state.point_count; ++i) {
        const Point& point = *state.points[i];
        write_formatted(" PUNKT %2d:  x: %7.2f y: %7.2f z: %7.2f\n", i, point.x, point.y, point.z);
        count_line(line_counter);
    }
    write_text(" EBENEN:\n");
    count_line(line_counter);
    for (int16_t i = 1; i <= state.plane_count; ++i) {
        write_formatted(" EBENE: %3d: Punkte dieser Ebene:\n", i);
        count_line(line_counter);
        write_formatted(" %s\n", state.planes[i]->plane_text);
        count_line(line_counter);
    }
}
