// The take-off as CSV for a spreadsheet set to German.
#pragma once

#include <string>

#include "commands/takeoff_report.h"

// The header row of the CSV, with the byte-order mark before it, and the
// rows of one file. Semicolons between fields, decimal commas, CR LF.
std::string quantities_csv_header();
std::string quantities_csv_rows(const TakeoffReport& report);
