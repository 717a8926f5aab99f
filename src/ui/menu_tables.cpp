/*
 * Defines the menus as constant data that menu.cpp draws and searches. The order of an array sets
 * the screen rows, while the key field alone decides which item a function key chooses. The key
 * name inside a text is only shown, so text and key field have to be changed together. The chosen
 * action, and for help items the section name, travel back to the caller in a MenuChoice.
 */
#include "ui/menu_tables.h"

#include "platform/cp437.h"

namespace {

// N is deduced from the array, so the count follows when an item is added or removed. The table
// keeps only a pointer, so the array must live as long as the table does.
template <int N>
constexpr MenuTable table_of(const MenuItem (&items)[N], MenuMemory memory) {
    return MenuTable{items, N, memory};
}

// The items that several sub-menus share; the help item shows the section
// of the help file that belongs to its menu.
constexpr MenuItem help_item(const char* section) { return {"HILFE               F7", CMD_F7, SHOW_HELP, section}; }
// On F8 because find_item treats Esc as F8: both keys lead back from a sub-menu.
const MenuItem MAIN_MENU_ITEM{"HAUPTMENÜ     <ESC> F8"_cp, CMD_F8, MAIN_MENU, nullptr};
const MenuItem DELETE_ALL_ITEM{"ALLES LÖSCHEN       F4"_cp, CMD_F4, DELETE_ALL, nullptr};

// The F8 item here is END_PROGRAM, so Esc in the main menu chooses the end of the program.
const MenuItem main_menu_items[] = {
    {"ECKPUNKT            F1", CMD_F1, EDIT_POINTS, nullptr},
    {"DACHEBENE           F2", CMD_F2, EDIT_PLANES, nullptr},
    {"HÖHE / FLÄCHE       F3"_cp, CMD_F3, HEIGHT_AND_AREA, nullptr},
    {"VOLUMEN             F4", CMD_F4, COMPUTE_VOLUMES, nullptr},
    {"LISTE DATEN ...     F5", CMD_F5, LIST_DATA, nullptr},
    {"LADEN / SPEICHERN   F6", CMD_F6, LOAD_OR_SAVE, nullptr},
    {"HILFE / INFORMATION F7", CMD_F7, HELP_AND_INFORMATION, nullptr},
    {"ENDE          <ESC> F8", CMD_F8, END_PROGRAM, nullptr},
};

// The last item is spelt HAUTPMENÜ here, as it always was.
const MenuItem point_menu_items[] = {
    {"NÄCHSTER PUNKT      F1"_cp, CMD_F1, NEXT_POINT, nullptr},
    {"VORHERIGER PUNKT    F2", CMD_F2, PREVIOUS_POINT, nullptr},
    {"PUNKT LÖSCHEN       F3"_cp, CMD_F3, DELETE_POINT, nullptr},
    DELETE_ALL_ITEM,
    help_item("HSCRN6"),
    {"HAUTPMENÜ     <ESC> F8"_cp, CMD_F8, MAIN_MENU, nullptr},
};

const MenuItem plane_menu_items[] = {
    {"NÄCHSTE EBENE       F1"_cp, CMD_F1, NEXT_PLANE, nullptr},
    {"VORHERIGE EBENE     F2", CMD_F2, PREVIOUS_PLANE, nullptr},
    {"LÖSCHEN EBENE       F3"_cp, CMD_F3, DELETE_PLANE, nullptr},
    DELETE_ALL_ITEM,
    help_item("HSCRN7"),
    MAIN_MENU_ITEM,
};

// Keys may skip numbers: F7 stands at index 4 here, so an index cannot be worked out from a key
// and has to be searched for.
const MenuItem height_menu_items[] = {
    {"GRUNDFLÄCHE NUMMER  F1"_cp, CMD_F1, ENTER_BASE_PLANE, nullptr},
    {"GRUNDFLÄCHE HÖHE    F2"_cp, CMD_F2, ENTER_BASE_HEIGHT, nullptr},
    {"ÄNDERUNG DACHHÖHE   F3"_cp, CMD_F3, CHANGE_ROOF_HEIGHT, nullptr},
    {"DACHFLÄCHE NUMMER   F4"_cp, CMD_F4, ENTER_ROOF_PLANE, nullptr},
    help_item("HSCRN8"),
    MAIN_MENU_ITEM,
};

// Without a help item, F7 chooses nothing in this menu.
const MenuItem list_menu_items[] = {
    {"... AUF MONITOR     F1", CMD_F1, LIST_ON_MONITOR, nullptr},
    {"... AUF DRUCKER     F2", CMD_F2, LIST_ON_PRINTER, nullptr},
    {"... IN DATEI        F3", CMD_F3, LIST_TO_FILE, nullptr},
    MAIN_MENU_ITEM,
};

const MenuItem file_menu_items[] = {
    {"SPEICHERN           F1", CMD_F1, SAVE, nullptr},
    {"LADEN               F2", CMD_F2, LOAD, nullptr},
    {"LÖSCHEN             F3"_cp, CMD_F3, DELETE_FILE, nullptr},
    {"LISTE VERZEICHNIS   F4", CMD_F4, LIST_DIRECTORY, nullptr},
    help_item("HSCRN11"),
    MAIN_MENU_ITEM,
};

// The help items share one action and differ only in their section, so a caller has to read
// help_section as well.
const MenuItem help_menu_items[] = {
    {"WICHTIGER HINWEIS   F1", CMD_F1, SHOW_HELP, "HSCRN1"},
    {"KURZBESCHREIBUNG    F2", CMD_F2, SHOW_HELP, "HSCRN2"},
    {"PROGRAMM BEDIENUNG  F3", CMD_F3, SHOW_HELP, "HSCRN3"},
    {"EINGABE / AUSGABE   F4", CMD_F4, SHOW_HELP, "HSCRN4"},
    {"BEISPIEL            F7", CMD_F7, SHOW_HELP, "HSCRN5"},
    MAIN_MENU_ITEM,
};

}  // namespace

// The tables on MEMORY_SUB share one remembered index. They have six items each, so an index from
// one fits the others, though it means a different item there; running the main menu sets it back
// to 0.
const MenuTable main_menu_table = table_of(main_menu_items, MEMORY_MAIN);
const MenuTable point_menu_table = table_of(point_menu_items, MEMORY_SUB);
const MenuTable plane_menu_table = table_of(plane_menu_items, MEMORY_PLANES);
const MenuTable height_menu_table = table_of(height_menu_items, MEMORY_SUB);
const MenuTable list_menu_table = table_of(list_menu_items, MEMORY_LIST);
const MenuTable file_menu_table = table_of(file_menu_items, MEMORY_SUB);
const MenuTable help_menu_table = table_of(help_menu_items, MEMORY_SUB);
