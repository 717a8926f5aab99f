#include "app/main_loop.h"

#include <cstdio>

#include "core/program_state.h"
#include "app/screen_redraw.h"
#include "app/startup.h"
#include "calc/base_area.h"
#include "calc/roof_volume.h"
#include "calc/volume_panel.h"
#include "help/help_viewer.h"
#include "model/plane_editor.h"
#include "model/point_editor.h"
#include "model/point_table.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "storage/data_listing.h"
#include "storage/file_menu.h"
#include "core/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Carries out one command of the main menu; false when the user confirmed
// the end of the program.
bool dispatch(Command command) {
    switch (command) {
        case CMD_F1: point_editor(); break;
        case CMD_F2: plane_editor(); break;
        case CMD_F3:
            show_message(MSG_NORMAL, "Geben Sie zuerst die Nummer der Dachbodenebene ein.");
            height_area_menu();
            break;
        case CMD_F4:
            show_message(MSG_NORMAL, "Volumen wird berechnet...");
            show_volumes();
            break;
        case CMD_F5:
            show_message(MSG_NORMAL, "");
            list_menu();
            break;
        case CMD_F6:
            show_message(MSG_NORMAL, "Der gesamte Datensatz wird gespeichert oder geladen.");
            file_menu();
            break;
        case CMD_F7:
            help_menu();
            show_message(MSG_NORMAL, "Unterteilt in versch. Schierigkeitsgrade.");
            break;
        case CMD_F8:
        case CMD_ESC:
            return !ask_yes_no("Wollen Sie das Programm wirklich beenden? (J/N):");
        default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
    }
    return true;
}

}  // namespace

int run_tirk() {
    init_program_state();
    draw_main_screen();
    bool first_pass = true;
    for (;;) {
        show_current_records();
        if (first_pass) {
            first_pass = false;
            show_message(MSG_NORMAL, VERSION_BANNER);
        }
        draw_menu(layout.sub_menu_pos, point_menu_items);
        if (state.last_command == CMD_NONE) run_menu(layout.main_menu_pos, main_menu_items, MENU_MAIN);
        Command command = state.last_command;
        state.last_command = CMD_NONE;
        if (!dispatch(command)) break;
    }
    end_program();
    return 0;
}
