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

// One page writer serves the whole listing: it must be opened before list_all_data writes to it
// and closed after.
void list_on_monitor() {
    PageWriter pages = open_pages(PageStyle::RUNNING_TEXT);
    list_all_data(pages);
    close_pages(pages);
}

}  // namespace

// Each break leaves only the switch, so the menu runs again after a listing or message; MAIN_MENU
// alone returns to the caller.
void list_menu() {
    for (;;) {
        switch (run_menu(layout.sub_menu_pos, list_menu_table).action) {
            case LIST_ON_MONITOR: list_on_monitor(); break;
            case LIST_ON_PRINTER:
            case LIST_TO_FILE: show_message(MSG_NORMAL, NOT_IN_THIS_VERSION_TEXT); break;
            case MAIN_MENU: return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

