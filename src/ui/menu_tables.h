// The item texts of the seven menus.
#pragma once

// A menu table: item texts of 22 characters, ended by an empty entry.
using MenuTable = const char* const*;

extern const char* const main_menu_items[];
extern const char* const point_menu_items[];
extern const char* const plane_menu_items[];
extern const char* const height_menu_items[];
extern const char* const list_menu_items[];
extern const char* const file_menu_items[];
extern const char* const help_menu_items[];
