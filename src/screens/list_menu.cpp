// The list menu: the data set listed on the monitor.
#include "screens/list_menu.h"

#include "screens/data_listing.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/page_writer.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Hands one open page writer to the listing and closes it before the menu runs again.
void list_on_monitor() {
    PageWriter pages = open_pages(PageStyle::RUNNING_TEXT);
    list_all_data(pages);
    close_pages(pages);
}

}  // namespace

void list_menu() {
    // Every command but F8 and Esc leads to another run of the menu; F2, F3 and unknown keys
    // differ only in the message shown.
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

