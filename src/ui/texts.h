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
// The answer to a save whose name holds a directory, a pipe, a device or a
// socket, directly or through a link: only regular files are replaced.
inline const char* const NOT_ORDINARY_MESSAGE = "Keine gewöhnliche Datei unter diesem Namen: nicht gespeichert."_cp;
// The answer to a save whose name is a link that another user put into a
// shared directory: the kernel would not follow it either.
inline const char* const LINK_REFUSED_MESSAGE = "Fremde Verknüpfung im gemeinsamen Verzeichnis: nicht gespeichert."_cp;
// The question before a save replaces a file that another program saved
// since this one loaded or saved it.
inline const char* const CHANGED_FILE_QUESTION = "Datei wurde inzwischen geändert. Trotzdem speichern? (J/N)"_cp;
