// The function-key menu panel: drawing it and reading the user's choice.
#pragma once

#include <cstdint>

#include "core/program_state.h"
#include "ui/menu_tables.h"
#include "ui/screen_layout.h"

constexpr int16_t MENU_MAIN = 10;
constexpr int16_t MENU_SUB = 11;
constexpr int16_t MENU_PLANES = 12;
constexpr int16_t MENU_LIST = 13;

// Draws the panel and reads keys until the user chooses a command or presses
// a key the panel does not handle; the command is left in last_command.
void run_menu(ScreenPos pos, MenuTable table, int16_t kind);
// Draws the items in the passive colours, then the name label; on the black
// screen this blanks the sub-menu area.
void draw_menu(ScreenPos pos, MenuTable table);
void draw_menu_item(int16_t row, int16_t column, const char* text, int16_t pad);
void item_to_command(int16_t item, int16_t kind);
int16_t command_to_item(int16_t current_item, int16_t kind);
