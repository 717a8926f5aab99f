// Reading the lines of the data files and of the directory listing file.
#pragma once

#include <cstdio>

constexpr int TEXT_LINE_MAX = 299;
constexpr int TEXT_LINE_SIZE = TEXT_LINE_MAX + 1;

// Reads the next line without its line end (LF, or CR LF). Only the first 299
// characters are kept; the rest of a longer line is passed over, so that it
// never turns into further lines. NUL bytes read as blanks, so the kept text
// is exactly what the line held. false at the end of the file or on a read
// error.
bool read_text_line(std::FILE* file, char (&line)[TEXT_LINE_SIZE]);
