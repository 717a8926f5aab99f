// File names as Linux has them: UTF-8, while every text inside TIRK, the
// data-set name included, is code page 437. A data-set name becomes a file
// name through cp437_to_utf8_name, and a name read from a directory comes
// back through utf8_to_cp437_name. Bytes 0 to 127 are the same in both.
#pragma once

#include <cstddef>

// A code page 437 character takes at most this many bytes in UTF-8.
constexpr std::size_t UTF8_BYTES_PER_CP437 = 3;

// Writes the UTF-8 form of the code page 437 text into out (size bytes,
// terminator included). false when it does not fit; out is then empty.
bool cp437_to_utf8_name(const char* cp437, char* out, std::size_t size);

// Writes the code page 437 form of a UTF-8 file name into out. false when
// the name is not valid UTF-8, holds a character code page 437 has not, or
// does not fit; out is then empty.
bool utf8_to_cp437_name(const char* utf8, char* out, std::size_t size);
