// The texts of the installer's console dialogue.
#pragma once

// The texts of the installer's console dialogue, each written as whole
// lines to standard output.

void show_banner();
void show_current_drive();
void show_instructions();  // ends with the prompt for the path, without a line end
void show_typed_path();
void refuse_long_path();
void refuse_control_char();
void show_checking();
void explain_missing_directory();
void show_cancelled();
void show_installing();
void show_copy_line(const char* name);
void show_copy_failure(int result, const char* name);
void show_closing_text();
