// The function-key menu panel: drawing it and reading the user's choice.
#pragma once

#include <cstdint>

#include "ui/commands.h"
#include "ui/menu_tables.h"
#include "ui/screen_layout.h"

// Draws the panel and reads keys until the user chooses a command or presses
// a key the panel does not handle, and returns that key: Enter gives the
// highlighted item's command, a function key without an item CMD_NONE, Esc
// stays Esc (and highlights the F8 item), every other key comes back as it was.
KeyPress run_menu(ScreenPos pos, const MenuTable& table);
// Draws the items in the passive colours, then the name label; on the black
// screen this blanks the sub-menu area.
void draw_menu(ScreenPos pos, const MenuTable& table);
void draw_menu_item(int16_t row, int16_t column, const char* text, int16_t pad);
// The command of an item; CMD_NONE for an index outside the table.
Command item_command(const MenuTable& table, int16_t item);
// The item of a command, Esc being that of F8; -1 when the table has none.
int16_t find_item(const MenuTable& table, Command command);
