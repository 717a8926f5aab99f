// Reading the keyboard: every input loop of TIRK goes through these.
#pragma once

#include "ui/commands.h"

// Blanks the message line, empties the pending message, then reads one key
// press and returns it.
KeyPress read_command();

// Waits for one whole key press and discards it; touches nothing else.
void wait_any_key();

// Waits until a key is available without reading it, so that a message stays
// on the screen until the user actually presses a key.
void wait_until_key_available();

// The command code of an ordinary key's character, and of an extended key's
// scan code; key_value is set to the key value the program keeps.
Command decode_ordinary_key(unsigned char c, int16_t* key_value);
Command decode_extended_key(unsigned char scan_code);
