// Reading the installer's standard input byte by byte, and the characters
// that end the typed path.
#pragma once

// The next byte of standard input (0 to 255), or -1 at its end or on a read
// error. Reads unbuffered, so that nothing typed after the path is held back
// in a buffer when the answer key is read.
int read_input_byte();

bool is_blank(int c);
bool is_line_end(int c);
