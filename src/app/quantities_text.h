// The take-off as text for an 80-column terminal and as CSV for a German
// spreadsheet. Both come as UTF-8; the notes are texts of the program (code
// page 437) and the name is the file's path as given (UTF-8).
#pragma once

#include <string>
#include <vector>

#include "roof/quantities.h"

// What the take-off of one data file says before its figures: the notes of
// the reader and the check, each a code page 437 text.
struct TakeoffReport {
    const char* name;
    std::vector<std::string> notes;  // findings and the reader's notes; none for a sound roof
    const Takeoff* takeoff;
};

// The blocks of the text: the findings (with a warning that the figures may
// be wrong), the planes, the edges, the running metres per kind, the areas
// and the volume; decimals with a full stop.
std::string quantities_text(const TakeoffReport& report);

// The header row of the CSV, with the byte-order mark before it, and the
// rows of one file. Semicolons between fields, decimal commas, CR LF.
std::string quantities_csv_header();
std::string quantities_csv_rows(const TakeoffReport& report);
