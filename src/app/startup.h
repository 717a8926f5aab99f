// Start and end of TIRK.
#pragma once

// Fills data_dir from TIRK_TEXT (where it is set and not empty) or the
// current directory, with '/' at its end. False when TIRK_TEXT is too long for data_dir (DATA_DIR_SIZE - 2
// characters, one more with the final '/'); the program then refuses to
// start.
bool locate_data_dir();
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
