/*
 * Runs the full-screen program as a loop: show the current records, draw the menus, take one
 * choice and let dispatch hand it to the screen or question it names. The rounds are linked by
 * `pending`, through which a key that answered the exit question without a yes becomes the next
 * choice. Program state is set up before the first drawing, and the closing steps run only after
 * dispatch returns false.
 */
#include "app/main_loop.h"

#include <cstdio>

#include "ui/program_state.h"
#include "app/screen_redraw.h"
#include "app/startup.h"
#include "screens/height_menu.h"
#include "roof/roof_volume.h"
#include "screens/volume_panel.h"
#include "screens/help_menu.h"
#include "screens/help_viewer.h"
#include "screens/plane_editor.h"
#include "screens/point_editor.h"
#include "screens/edited_tables.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "platform/version.h"
#include "screens/data_listing.h"
#include "screens/list_menu.h"
#include "screens/file_menu.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Carries out one choice of the main menu; false when the user confirmed
// the end of the program. A key that answered no to the exit question is
// left in `next` and carried out at once, without the main menu.
bool dispatch(MenuAction action, KeyPress* next) {
    switch (action) {
        case EDIT_POINTS: point_editor(); break;
        case EDIT_PLANES: plane_editor(); break;
        case HEIGHT_AND_AREA:
            show_message(MSG_NORMAL, "Geben Sie zuerst die Nummer der Dachbodenebene ein.");
            height_area_menu();
            break;
        case COMPUTE_VOLUMES:
            show_message(MSG_NORMAL, "Volumen wird berechnet...");
            show_volumes();
            break;
        case LIST_DATA:
            show_message(MSG_NORMAL, "");
            list_menu();
            break;
        case LOAD_OR_SAVE:
            show_message(MSG_NORMAL, "Der gesamte Datensatz wird gespeichert oder geladen.");
            file_menu();
            break;
        case HELP_AND_INFORMATION:
            help_menu();
            show_message(MSG_NORMAL, "Unterteilt in versch. Schierigkeitsgrade.");
            break;
        case END_PROGRAM: {
            const KeyPress answer = ask_question("Wollen Sie das Programm wirklich beenden? (J/N):");
            if (is_yes(answer)) return false;
            *next = answer;
            break;
        }
        // An action without a case of its own only leaves a message, and the loop goes on.
        default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
    }
    return true;
}

}  // namespace

int run_tirk() {
    init_program_state();
    draw_main_screen();
    bool first_pass = true;
    KeyPress pending = NO_KEY_PRESS;  // the exit question's answer, to carry out next
    for (;;) {
        show_current_records();
        // The banner is shown in the first round only; repeated, it would replace the message that
        // the last dispatch left.
        if (first_pass) {
            first_pass = false;
            show_message(MSG_NORMAL, VERSION_BANNER);
        }
        draw_menu(layout.sub_menu_pos, point_menu_table);
        // A key left over from the exit question is looked up in the main menu table without
        // waiting for input. An answer whose command is CMD_NONE counts as nothing left over, so
        // the menu is run as usual.
        const MenuChoice choice = pending.command != CMD_NONE ? choice_of_key(main_menu_table, pending)
                                                              : run_menu(layout.main_menu_pos, main_menu_table);
        // Cleared before dispatch, which may fill it again; otherwise the same key would be
        // carried out in every following round.
        pending = NO_KEY_PRESS;
        if (!dispatch(choice.action, &pending)) break;
    }
    end_program();
    return 0;
}
