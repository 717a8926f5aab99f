// Messages that several menus show, each named once.
#pragma once

#include "platform/cp437.h"

// A key that the menu on the screen does not take.
inline const char* const INVALID_INPUT_TEXT = "Unzulässige Eingabe."_cp;
// A menu item that this version of the program does not carry out.
inline const char* const NOT_IN_THIS_VERSION_TEXT = "Funktion in TIRK Version 1.0 nicht möglich."_cp;
// The answer to a file whose path, the data directory and its name, is
// longer than the system accepts.
inline const char* const PATH_TOO_LONG_MESSAGE = "Pfad zu lang: TIRK_TEXT oder Verzeichnis kürzer wählen."_cp;
// The question before a save replaces a file that another program saved
// since this one loaded or saved it.
inline const char* const CHANGED_FILE_QUESTION = "Datei wurde inzwischen geändert. Trotzdem speichern? (J/N)"_cp;
