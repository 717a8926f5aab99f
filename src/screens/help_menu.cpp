// The help menu: its items show the sections of the help file.
#include "screens/help_menu.h"

#include "platform/cp437.h"
#include "screens/help_viewer.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// The section of each help menu command; nullptr for the others.
const char* help_menu_section(Command command) {
    switch (command) {
        case CMD_F1: return "HSCRN1";
        case CMD_F2: return "HSCRN2";
        case CMD_F3: return "HSCRN3";
        case CMD_F4: return "HSCRN4";
        case CMD_F7: return "HSCRN5";
        default: return nullptr;
    }
}

constexpr const char* HELP_MENU_PROMPT =
    "Wählen Sie eine Hilfe / Information oder gehen Sie zurück ins Hauptmenü."_cp;

}  // namespace

void help_menu() {
    show_message(MSG_NORMAL, HELP_MENU_PROMPT);
    for (;;) {
        const Command command = run_menu(layout.sub_menu_pos, help_menu_table).command;
        if (const char* section = help_menu_section(command)) {
            show_message(MSG_NORMAL, HELP_MENU_PROMPT);
            show_help_page(section);
        } else if (command == CMD_F8 || command == CMD_ESC) {
            return;
        } else {
            show_message(MSG_NORMAL, INVALID_INPUT_TEXT);
        }
    }
}

