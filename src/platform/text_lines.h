// Reading the lines of the text files: the data files, the directory listing
// file and the help file. Each caller keeps the rule for long lines that it
// always had.
#pragma once

#include <cstdio>

constexpr int TEXT_LINE_MAX = 299;
constexpr int TEXT_LINE_SIZE = TEXT_LINE_MAX + 1;

// What becomes of a line longer than TEXT_LINE_MAX characters.
enum class LongLine {
    // The data files and the listing: only the first 299 characters are
    // kept and the rest is passed over, so that it never turns into further
    // lines. NUL bytes read as blanks, so the kept text is exactly what the
    // line held, and a CR at its end (LF or not) belongs to the line end
    // where nothing was cut off.
    CUT_OFF,
    // The help file: a line is read 299 characters at a time, so a longer
    // one counts as several lines. A CR belongs to the line end only right
    // before the LF, and the text ends at a NUL byte.
    SPLIT,
};

// Reads the next line without its line end (LF, or CR LF). false at the end
// of the file or on a read error.
bool read_text_line(std::FILE* file, char (&line)[TEXT_LINE_SIZE], LongLine rule = LongLine::CUT_OFF);
