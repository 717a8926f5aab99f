// tirk --roof: the roof worked out from a building's outline, written as a
// data file, without a terminal.
#pragma once

#include <cstdio>

#include "platform/files.h"

// Exit statuses of the roof.
constexpr int ROOF_WRITTEN = 0;  // the data file is written
constexpr int ROOF_REFUSED = 2;  // the outline is wrong, the roof does not fit a data file, or nothing could be written

// The data file beside the outline: its name with ".DAT" in place of its
// extension (the part of the last name from its last '.', where that is not
// the name's first character), or with ".DAT" added where it has none
// (HAUS.txt gives HAUS.DAT, HAUS gives HAUS.DAT). false when the path does
// not fit.
bool default_roof_path(const char* outline_path, char (&data_path)[FILE_PATH_SIZE]);

// Reads the outline file at outline_path, works out its roof and writes it
// as a data file to out_path ("-" for standard output; nullptr for
// default_roof_path), the safe way: a complete new file or nothing. Notes of
// rounding and what went wrong go to `errors`, in German, naming the line.
// Returns ROOF_WRITTEN or ROOF_REFUSED.
int write_roof_of_outline(const char* outline_path, const char* out_path, std::FILE* errors);
