// The keyboard as the program reads it: a stream of bytes in which an
// ordinary key is its code page 437 byte and an extended key (function and
// cursor keys) a zero byte followed by its scan code. The bytes come from the
// terminal, or from a script that tests give in advance.
#pragma once

#include <cstddef>

// Waits, without using the processor, until a byte can be read.
void wait_for_key();

// Reads one byte, waiting if none is there yet.
unsigned char read_key_byte();

// Scripted keyboard for tests: the bytes are read before any terminal key.
void keyboard_script(const unsigned char* bytes, std::size_t count);
void keyboard_clear_script();

// Raised when a test's script has run out and no terminal is attached, so
// that the test can take back control from a program that waits for a key.
struct KeyboardScriptEnded {};
