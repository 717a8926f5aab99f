// The height and area menu: the base plane's number and height, from which
// the room volume below the roof follows.
#include "screens/height_menu.h"

#include "screens/base_fields.h"
#include "screens/help_viewer.h"
#include "screens/room_volume.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

bool is_entry_key(Command command) {
    return command == CMD_LEFT || command == CMD_RIGHT || command == CMD_BACKSPACE || command == CMD_ENTER ||
           command == CMD_DIGIT || command == CMD_DECIMAL;
}

}  // namespace

void height_area_menu() {
    for (;;) {
        const MenuChoice choice = run_menu(layout.sub_menu_pos, height_menu_table);
        switch (choice.action) {
            case ENTER_BASE_PLANE:
                enter_base_plane();
                compute_room_volume();
                break;
            case ENTER_BASE_HEIGHT:
                enter_base_height();
                compute_room_volume();
                break;
            case CHANGE_ROOF_HEIGHT:
            case ENTER_ROOF_PLANE: show_message(MSG_NORMAL, NOT_IN_THIS_VERSION_TEXT); break;
            case SHOW_HELP: show_help_page(choice.help_section); break;
            case MAIN_MENU: return;
            case NO_ACTION:
                // The keys of an entry field are taken without a word, as
                // though a field were open; any other is refused.
                if (is_entry_key(choice.press.command)) break;
                [[fallthrough]];
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}
