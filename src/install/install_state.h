// The record of one installer run and the files it copies.
#pragma once

// The one record of an installer run: the target path the user typed and
// how the copies went. Nothing of it outlives the run.

constexpr int TARGET_PATH_SIZE = 80;  // 79 characters of path and the closing zero

// The files of an installation, in the order in which they are copied. Each
// is taken from the installer's current directory under this name.
inline constexpr const char* INSTALL_FILES[] = {"tirk", "HSCRN.TXT", "BEISPIEL.DAT", "EINFACH.DAT"};

struct InstallState {
    char target_path[TARGET_PATH_SIZE];  // the target directory as typed, later with its final '/'
    bool input_ended;                    // standard input ended before a path was typed
    bool path_too_long;                  // the typed path leaves no room for the final '/'
    bool path_has_control_char;          // the typed path holds a byte below 32 or 127 (NUL included)
    int path_end_char;                   // the byte that ended the typed path, -1 at the end of input
    int failed_copies;                   // copies that did not complete
};

extern InstallState install;
