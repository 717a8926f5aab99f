// The roof check of data files without a terminal, for many data sets.
#pragma once

#include <cstdio>
#include <vector>

// Exit statuses of the check: the worst over all files counts.
constexpr int CHECK_ALL_SOUND = 0;       // every file read and without a finding
constexpr int CHECK_FOUND = 1;           // a file has a finding
constexpr int CHECK_FILE_UNREADABLE = 2; // a file could not be read

// Reads each file with the data file reader into empty tables and writes
// one line with its roof volume, then each finding of the roof check,
// indented, to `out`; a file that cannot be read is named on `errors`.
// Returns the exit status.
int check_data_files(const std::vector<const char*>& paths, std::FILE* out, std::FILE* errors);
