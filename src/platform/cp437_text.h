// Whole texts between code page 437 and UTF-8, at run time: for what the
// program writes outside the grid (the command-line output, the drawing
// sheet, the directory heading of the listing), for the tests, which compare
// the grid with UTF-8 text, and for the benchmark. Literals are converted
// with `_cp` (cp437.h) at compile time.
#pragma once

#include <string>
#include <string_view>

// Every byte as its UTF-8 form (cp437_to_utf8 of cp437.h, byte by byte).
std::string cp437_to_utf8(std::string_view cp437);
// Every UTF-8 character as its code page 437 byte; a character without one,
// and every byte that is no UTF-8, becomes '?'.
std::string utf8_to_cp437(std::string_view utf8);
