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

// Runs the menu again after each command until F8 or Esc leaves it. Both entries return with the
// new value stored in `state`, so the volume must be computed after them, and again whichever of
// the two was typed.
void height_area_menu() {
    for (;;) {
        switch (run_menu(layout.sub_menu_pos, height_menu_table).command) {
            case CMD_F1:
                enter_base_plane();
                compute_room_volume();
                break;
            case CMD_F2:
                enter_base_height();
                compute_room_volume();
                break;
            case CMD_F3:
            case CMD_F4: show_message(MSG_NORMAL, NOT_IN_THIS_VERSION_TEXT); break;
            case CMD_F7: show_help_page("HSCRN8"); break;
            case CMD_F8:
            case CMD_ESC: return;
            // These keys mean nothing here but are passed over silently; the remaining unknown
            // ones get the invalid-input message.
            case CMD_LEFT:
            case CMD_RIGHT:
            case CMD_BACKSPACE:
            case CMD_ENTER:
            case CMD_DIGIT:
            case CMD_DECIMAL: break;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}
