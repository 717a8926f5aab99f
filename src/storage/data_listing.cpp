/*
 * Lists all points and planes of the roof as text pages, and runs the small menu that starts the
 * listing. The menu loop opens a page writer, passes it to the listing and closes it again; the
 * listing itself only writes lines, so it works on pages that another caller has opened.
 */
#include "storage/data_listing.h"

#include "ui/program_state.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "ui/commands.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/page_writer.h"
#include "ui/screen.h"
#include "ui/texts.h"

namespace {

void list_on_monitor() {
    PageWriter pages = open_pages(PageStyle::RUNNING_TEXT);
    list_all_data(pages);
    close_pages(pages);
}

}  // namespace

void list_menu() {
    // F8 and Esc are the only ways out; after a listing or a message the menu runs again.
    for (;;) {
        switch (run_menu(layout.sub_menu_pos, list_menu_table).command) {
            case CMD_F1: list_on_monitor(); break;
            case CMD_F2:
            case CMD_F3: show_message(MSG_NORMAL, NOT_IN_THIS_VERSION_TEXT); break;
            case CMD_F8:
            case CMD_ESC: return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

void list_all_data(PageWriter& pages) {
    write_page_line(pages, " ================ LISTE ALLE DATEN ================");
    write_page_line(pages, " PUNKTE:");
    // Records count from 1 up to and including point_count; with no points the heading stands
    // alone.
    for (int16_t i = 1; i <= state.roof.point_count; ++i) {
        const Point& point = *state.roof.points[i];
        write_page_line(pages, " PUNKT %2d:  x: %7.2f y: %7.2f z: %7.2f", i, point.x, point.y, point.z);
    }
    write_page_line(pages, " EBENEN:");
    for (int16_t i = 1; i <= state.roof.plane_count; ++i) {
        write_page_line(pages, " EBENE: %3d: Punkte dieser Ebene:", i);
        // The plane's text goes in as an argument, so a percent sign in it is not read as a
        // format.
        write_page_line(pages, " %s", state.roof.planes[i]->plane_text);
    }
}
