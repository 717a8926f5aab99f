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

// Shared by the opening of the menu and each help choice, so both show the same text.
constexpr const char* HELP_MENU_PROMPT =
    "Wählen Sie eine Hilfe / Information oder gehen Sie zurück ins Hauptmenü."_cp;

}  // namespace

// Leaves only through MAIN_MENU; an invalid choice shows its message and the menu runs again.
void help_menu() {
    show_message(MSG_NORMAL, HELP_MENU_PROMPT);
    for (;;) {
        const MenuChoice choice = run_menu(layout.sub_menu_pos, help_menu_table);
        switch (choice.action) {
            case SHOW_HELP:
                // Put back before the page opens, as an earlier invalid choice may have replaced
                // it.
                show_message(MSG_NORMAL, HELP_MENU_PROMPT);
                show_help_page(choice.help_section);
                break;
            case MAIN_MENU: return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

