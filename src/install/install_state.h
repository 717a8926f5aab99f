// The record of one installer run and the files it copies.
#pragma once

#include <climits>

// The one record of an installer run: the target path the user typed and
// how the copies went. Nothing of it outlives the run.

constexpr int TARGET_PATH_SIZE = 80;  // 79 characters of path and the closing zero
constexpr int SOURCE_DIR_SIZE = PATH_MAX;  // a directory the system accepts and the closing zero

// The files of an installation, in the order in which they are copied. The
// first is the program, the others are its data files.
inline constexpr const char* INSTALL_FILES[] = {"tirk", "HSCRN.TXT", "BEISPIEL.DAT", "EINFACH.DAT"};
constexpr const char* PROGRAM_FILE = INSTALL_FILES[0];

struct InstallState {
    char target_path[TARGET_PATH_SIZE];  // the target directory as typed, later with its final '/'
    bool input_ended;                    // standard input ended before a path was typed
    bool path_too_long;                  // the typed path leaves no room for the final '/'
    bool path_has_control_char;          // the typed path holds a byte below 32 or 127 (NUL included)
    int path_end_char;                   // the byte that ended the typed path, -1 at the end of input
    int failed_copies;                   // copies that did not complete
    char program_dir[SOURCE_DIR_SIZE];   // where the program file is taken from, ending in '/'; "" the current directory
    char data_dir[SOURCE_DIR_SIZE];      // where the data files are taken from, ending in '/'; "" the current directory
};

extern InstallState install;
