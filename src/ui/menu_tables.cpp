#include "ui/menu_tables.h"

#include "platform/cp437.h"

namespace {

// The items that several sub-menus share.
const char* const HELP_ITEM = "HILFE               F7";
const char* const MAIN_MENU_ITEM = "HAUPTMENÜ     <ESC> F8"_cp;
const char* const DELETE_ALL_ITEM = "ALLES LÖSCHEN       F4"_cp;

}  // namespace

const char* const main_menu_items[] = {
    "ECKPUNKT            F1",
    "DACHEBENE           F2",
    "HÖHE / FLÄCHE       F3"_cp,
    "VOLUMEN             F4",
    "LISTE DATEN ...     F5",
    "LADEN / SPEICHERN   F6",
    "HILFE / INFORMATION F7",
    "ENDE          <ESC> F8",
    "",
};

// The last item is spelt HAUTPMENÜ here, as it always was.
const char* const point_menu_items[] = {
    "NÄCHSTER PUNKT      F1"_cp,
    "VORHERIGER PUNKT    F2",
    "PUNKT LÖSCHEN       F3"_cp,
    DELETE_ALL_ITEM,
    HELP_ITEM,
    "HAUTPMENÜ     <ESC> F8"_cp,
    "",
};

const char* const plane_menu_items[] = {
    "NÄCHSTE EBENE       F1"_cp,
    "VORHERIGE EBENE     F2",
    "LÖSCHEN EBENE       F3"_cp,
    DELETE_ALL_ITEM,
    HELP_ITEM,
    MAIN_MENU_ITEM,
    "",
};

const char* const height_menu_items[] = {
    "GRUNDFLÄCHE NUMMER  F1"_cp,
    "GRUNDFLÄCHE HÖHE    F2"_cp,
    "ÄNDERUNG DACHHÖHE   F3"_cp,
    "DACHFLÄCHE NUMMER   F4"_cp,
    HELP_ITEM,
    MAIN_MENU_ITEM,
    "",
};

const char* const list_menu_items[] = {
    "... AUF MONITOR     F1",
    "... AUF DRUCKER     F2",
    "... IN DATEI        F3",
    MAIN_MENU_ITEM,
    "",
};

const char* const file_menu_items[] = {
    "SPEICHERN           F1",
    "LADEN               F2",
    "LÖSCHEN             F3"_cp,
    "LISTE VERZEICHNIS   F4",
    HELP_ITEM,
    MAIN_MENU_ITEM,
    "",
};

const char* const help_menu_items[] = {
    "WICHTIGER HINWEIS   F1",
    "KURZBESCHREIBUNG    F2",
    "PROGRAMM BEDIENUNG  F3",
    "EINGABE / AUSGABE   F4",
    "BEISPIEL            F7",
    MAIN_MENU_ITEM,
    "",
};
