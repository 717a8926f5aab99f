// tirk --quantities: the take-off of data files without a terminal, as
// text for the terminal or as CSV for a spreadsheet.
#pragma once

#include <cstdio>
#include <vector>

#include "roof/overhang.h"

// Reads each file into empty tables and writes its take-off: the findings
// first, then the planes, the edges, the running metres per kind of edge,
// the areas and the volume. `out_path` nullptr or "-" writes to standard
// output, any other path is replaced only by the whole new file. What went
// wrong goes to `errors`, in German. Returns the exit status of the check:
// 0 every file read without a finding, 1 a finding, 2 a file that could not
// be read or an output that could not be written. With an overhang, each
// take-off has the covered roof too.
int write_quantities_of_files(const std::vector<const char*>& paths, bool csv, const char* out_path,
                              std::FILE* errors, const Overhang* overhang = nullptr);
