// The benchmark's figure for the drawing sheet.
#pragma once

#include <string>

// Writes the largest data set into data_dir (ending in '/'), makes its sheet
// `runs` times and prints the time; false when the data file cannot be written.
bool report_sheet_figures(const std::string& data_dir, int runs);
