// Start and end of TIRK.
#pragma once

// Fills data_dir from TIRK_TEXT or the current directory, with '/' at its
// end. False when TIRK_TEXT is too long for data_dir (DATA_DIR_SIZE - 2
// characters, one more with the final '/'); the program then refuses to
// start.
bool locate_data_dir();
// Switches to text mode and sets every state field but data_dir to its start
// value, giving back any records of an earlier run.
void init_program_state();
// Restores the terminal and writes the end message to standard output.
void end_program();
