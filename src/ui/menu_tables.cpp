/*
 * Defines the menus as constant data for the code that draws and runs them. The item arrays are
 * private here, and a MenuTable carries a pointer to one, its length and a highlight slot. The
 * order of an array is both the order on the screen and the meaning of the remembered index. The
 * same function key stands for different actions in different menus, so a returned command has to
 * be read together with the table that was run.
 */
#include "ui/menu_tables.h"

#include "platform/cp437.h"

namespace {

// N is deduced from the array, so the count follows when an item is added. The table only points
// at the items, so the array must live as long as the table does.
template <int N>
constexpr MenuTable table_of(const MenuItem (&items)[N], MenuMemory memory) {
    return MenuTable{items, N, memory};
}

// The items that several sub-menus share.
const MenuItem HELP_ITEM{"HILFE               F7", CMD_F7};
// The menu code measures texts with strlen, so a text must hold one byte per screen character for
// the padding to come out right. Esc needs no entry of its own, since find_item looks it up as
// CMD_F8.
const MenuItem MAIN_MENU_ITEM{"HAUPTMENÜ     <ESC> F8"_cp, CMD_F8};
const MenuItem DELETE_ALL_ITEM{"ALLES LÖSCHEN       F4"_cp, CMD_F4};

const MenuItem main_menu_items[] = {
    {"ECKPUNKT            F1", CMD_F1},
    {"DACHEBENE           F2", CMD_F2},
    {"HÖHE / FLÄCHE       F3"_cp, CMD_F3},
    {"VOLUMEN             F4", CMD_F4},
    {"LISTE DATEN ...     F5", CMD_F5},
    {"LADEN / SPEICHERN   F6", CMD_F6},
    {"HILFE / INFORMATION F7", CMD_F7},
    {"ENDE          <ESC> F8", CMD_F8},
};

// The last item is spelt HAUTPMENÜ here, as it always was.
const MenuItem point_menu_items[] = {
    {"NÄCHSTER PUNKT      F1"_cp, CMD_F1},
    {"VORHERIGER PUNKT    F2", CMD_F2},
    {"PUNKT LÖSCHEN       F3"_cp, CMD_F3},
    DELETE_ALL_ITEM,
    HELP_ITEM,
    {"HAUTPMENÜ     <ESC> F8"_cp, CMD_F8},
};

const MenuItem plane_menu_items[] = {
    {"NÄCHSTE EBENE       F1"_cp, CMD_F1},
    {"VORHERIGE EBENE     F2", CMD_F2},
    {"LÖSCHEN EBENE       F3"_cp, CMD_F3},
    DELETE_ALL_ITEM,
    HELP_ITEM,
    MAIN_MENU_ITEM,
};

const MenuItem height_menu_items[] = {
    {"GRUNDFLÄCHE NUMMER  F1"_cp, CMD_F1},
    {"GRUNDFLÄCHE HÖHE    F2"_cp, CMD_F2},
    {"ÄNDERUNG DACHHÖHE   F3"_cp, CMD_F3},
    {"DACHFLÄCHE NUMMER   F4"_cp, CMD_F4},
    HELP_ITEM,
    MAIN_MENU_ITEM,
};

// F4 to F7 have no item here, and F8 sits at index 3.
const MenuItem list_menu_items[] = {
    {"... AUF MONITOR     F1", CMD_F1},
    {"... AUF DRUCKER     F2", CMD_F2},
    {"... IN DATEI        F3", CMD_F3},
    MAIN_MENU_ITEM,
};

const MenuItem file_menu_items[] = {
    {"SPEICHERN           F1", CMD_F1},
    {"LADEN               F2", CMD_F2},
    {"LÖSCHEN             F3"_cp, CMD_F3},
    {"LISTE VERZEICHNIS   F4", CMD_F4},
    HELP_ITEM,
    MAIN_MENU_ITEM,
};

// F5 and F6 are skipped, so F7 sits at index 4: an item has to be found by its command, not by its
// key number.
const MenuItem help_menu_items[] = {
    {"WICHTIGER HINWEIS   F1", CMD_F1},
    {"KURZBESCHREIBUNG    F2", CMD_F2},
    {"PROGRAMM BEDIENUNG  F3", CMD_F3},
    {"EINGABE / AUSGABE   F4", CMD_F4},
    {"BEISPIEL            F7", CMD_F7},
    MAIN_MENU_ITEM,
};

}  // namespace

// A const at namespace scope is local to its file by default; the extern declarations in the
// header make these tables visible elsewhere.
const MenuTable main_menu_table = table_of(main_menu_items, MEMORY_MAIN);
const MenuTable point_menu_table = table_of(point_menu_items, MEMORY_SUB);
const MenuTable plane_menu_table = table_of(plane_menu_items, MEMORY_PLANES);
const MenuTable height_menu_table = table_of(height_menu_items, MEMORY_SUB);
const MenuTable list_menu_table = table_of(list_menu_items, MEMORY_LIST);
const MenuTable file_menu_table = table_of(file_menu_items, MEMORY_SUB);
const MenuTable help_menu_table = table_of(help_menu_items, MEMORY_SUB);
