// The yes/no question on the message line.
#pragma once

#include "ui/commands.h"

// Writes the question and returns the key that answered it.
KeyPress ask_question(const char* question);
// Whether the answer is J, j, Y or y; any other key is no.
bool is_yes(KeyPress answer);
// Asks the question; true when the answer is yes.
bool ask_yes_no(const char* question);
