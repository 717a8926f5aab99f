// Start and end of TIRK.
#pragma once

// Where the data folder was found.
enum DataDirChoice {
    DATA_DIR_TOO_LONG,  // TIRK_TEXT is too long for data_dir; the program refuses to start
    DATA_DIR_NAMED,     // TIRK_TEXT
    DATA_DIR_CURRENT,   // the current folder, a TIRK folder
    DATA_DIR_OF_USER,   // the per-user data folder, which may still have to be made
};
// Fills data_dir, with '/' at its end: from TIRK_TEXT where it is set and
// not empty; else the current folder where it holds the help file HSCRN.TXT
// (a TIRK folder, as tirk-install makes one); else the per-user data folder
// ${XDG_DATA_HOME:-~/.local/share}/tirk/ (the current folder where there is
// no home). TIRK_TEXT may have DATA_DIR_SIZE - 2 characters, one more with
// the final '/'. Makes nothing.
DataDirChoice locate_data_dir();
// Whether data_dir names a directory. One that only cannot be written is
// usable: loading works, and each save says why it fails.
// DATA_DIR_STRANGERS_LINK: the way to the directory passes through a link of
// another user in a shared sticky directory, which the kernel would not
// follow either (a stranger could point it anywhere).
enum DataDirKind { DATA_DIR_USABLE, DATA_DIR_MISSING, DATA_DIR_NOT_A_DIRECTORY, DATA_DIR_STRANGERS_LINK };
DataDirKind data_dir_kind();
// Switches to text mode and sets every state field but data_dir to its start
// value, giving back any records of an earlier run.
void init_program_state();
// Restores the terminal and writes the end message to standard output.
void end_program();
