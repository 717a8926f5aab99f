// The target directory the user types: reading it and making it usable.
#pragma once

// Reads the target path as one word into install.target_path: leading blanks
// and line ends are skipped, the word ends at the next blank or line end.
// A word that would leave no room for the final '/' is not taken
// (install.path_too_long); a word holding a control character is marked
// (install.path_has_control_char); end of input before a word sets
// install.input_ended.
void read_target_path();

// A path of fewer than 4 characters that does not end in '/' gets one, as a
// bare drive name did.
void apply_short_path_rule();

// Whether the target path names anything in the file system.
bool target_exists();

// Makes the target path end in '/' so that file names can follow it.
void append_final_separator();
