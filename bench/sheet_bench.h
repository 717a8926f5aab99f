// The benchmark's figure for the drawing sheet.
#pragma once

#include <string>

// Writes the largest data set into data_dir (ending in '/'), makes its sheet
// `runs` times in-process and with the program at `binary`, and prints the
// times; false when the data file cannot be written or the program fails.
bool report_sheet_figures(const std::string& binary, const std::string& data_dir, int runs);
