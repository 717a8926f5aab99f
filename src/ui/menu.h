// The function-key menu panel: drawing it and reading the user's choice.
#pragma once

#include <cstdint>

#include "ui/commands.h"
#include "ui/menu_tables.h"
#include "ui/screen_layout.h"

// What a menu gave back: the chosen item's action, or NO_ACTION and the key
// the panel does not handle, for the editor to read.
struct MenuChoice {
    MenuAction action;         // what the chosen item does; NO_ACTION for any other key
    const char* help_section;  // for SHOW_HELP: the chosen item's section of the help file
    KeyPress press;            // the key: for Enter the chosen item's, for a function key
                               // without an item CMD_NONE, any other as it was
};

// Draws the panel and reads keys until the user chooses an item or presses
// a key the panel does not handle: Enter chooses the highlighted item, a
// function key its own, Esc the F8 item (and each highlights it).
MenuChoice run_menu(ScreenPos pos, const MenuTable& table);
// The choice a key makes in a menu whose panel does not run: a function key
// or Esc chooses its item as in the panel; any other key, and a function
// key without an item, chooses none.
MenuChoice choice_of_key(const MenuTable& table, KeyPress press);
// Draws the items in the passive colours, then the name label; on the black
// screen this blanks the sub-menu area.
void draw_menu(ScreenPos pos, const MenuTable& table);
void draw_menu_item(int16_t row, int16_t column, const char* text, int16_t pad);
// The action of an item; NO_ACTION for an index outside the table.
MenuAction item_action(const MenuTable& table, int16_t item);
// The item of a function key, Esc being that of F8; -1 when the table has none.
int16_t find_item(const MenuTable& table, Command command);
