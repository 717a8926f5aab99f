// The seven menus: each a table of its items, the text shown and the
// command the item stands for, and the memory of its highlighted item.
#pragma once

#include <cstdint>

#include "ui/commands.h"
#include "ui/program_state.h"

// One item: a text of 22 characters and its command, a function key.
struct MenuItem {
    const char* text;
    Command command;
};

struct MenuTable {
    const MenuItem* items;
    int16_t count;
    MenuMemory memory;  // where the highlighted item is remembered
};

extern const MenuTable main_menu_table;
extern const MenuTable point_menu_table;
extern const MenuTable plane_menu_table;
extern const MenuTable height_menu_table;
extern const MenuTable list_menu_table;
extern const MenuTable file_menu_table;
extern const MenuTable help_menu_table;
