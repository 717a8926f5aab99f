// tirk --sheet: the drawing and measurement sheet of one data file, made
// without a terminal.
#pragma once

#include <cstdio>

#include "roof/overhang.h"
#include "sheet/sheet_input.h"

// Exit statuses of the sheet.
constexpr int SHEET_DONE = 0;    // the sheet is written, whatever the roof check found
constexpr int SHEET_FAILED = 2;  // the data file could not be read or the sheet not written

// Reads the data file at data_path into empty tables, checks the roof and
// writes the sheet to out_path ("-" for standard output; nullptr for the
// data file's path with ".svg" in place of ".DAT"). What went wrong goes to
// `errors`, in German. Returns the exit status. The title block carries the
// user's entries; without them its fields are left to be filled in by hand.
// With an overhang, the sums name it and give the covered roof.
int write_sheet_of_file(const char* data_path, const char* out_path, const TitleEntries& entries, std::FILE* errors,
                        const Overhang* overhang = nullptr);
int write_sheet_of_file(const char* data_path, const char* out_path, std::FILE* errors);
