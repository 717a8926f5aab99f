// The seven menus: each a table of its items, each item its text, the
// function key that chooses it, what it does and the section of the help
// file it shows, and the memory of the menu's highlighted item. What a key
// means lives here only: the screens switch on the action.
#pragma once

#include <cstdint>

#include "ui/commands.h"
#include "ui/program_state.h"

// What an item does, by intent. The editors read the keys that choose no
// item themselves (NO_ACTION).
enum MenuAction : int8_t {
    NO_ACTION,  // the key chose no item
    // The main menu.
    EDIT_POINTS,
    EDIT_PLANES,
    HEIGHT_AND_AREA,
    COMPUTE_VOLUMES,
    LIST_DATA,
    LOAD_OR_SAVE,
    HELP_AND_INFORMATION,
    END_PROGRAM,
    // The point and plane editors.
    NEXT_POINT,
    PREVIOUS_POINT,
    DELETE_POINT,
    NEXT_PLANE,
    PREVIOUS_PLANE,
    DELETE_PLANE,
    DELETE_ALL,  // what the editor shows: the point editor's all points and planes, the plane editor's all planes
    // The height and area menu.
    ENTER_BASE_PLANE,
    ENTER_BASE_HEIGHT,
    CHANGE_ROOF_HEIGHT,
    ENTER_ROOF_PLANE,
    // The list menu.
    LIST_ON_MONITOR,
    LIST_ON_PRINTER,
    LIST_TO_FILE,
    // The file menu.
    SAVE,
    LOAD,
    DELETE_FILE,
    LIST_DIRECTORY,
    // Every sub-menu.
    SHOW_HELP,  // the item's help section
    MAIN_MENU,
};

// One item: a text of 22 characters ending in the name of its key.
struct MenuItem {
    const char* text;
    Command key;               // the function key that chooses it
    MenuAction action;         // what it does
    const char* help_section;  // for SHOW_HELP: the section of the help file it shows; nullptr otherwise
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
