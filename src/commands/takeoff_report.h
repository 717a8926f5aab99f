// What the writers of the take-off are given for one data file. Both write
// UTF-8; the notes are texts of the program (code page 437) and the name is
// the file's path as given (UTF-8).
#pragma once

#include <string>
#include <vector>

#include "roof/quantities.h"

// The take-off of one data file and what is said before its figures: the
// notes of the reader and the check, each a code page 437 text.
struct TakeoffReport {
    const char* name;  // the file's path as given; the CSV writes it, the text leaves it to its caller
    std::vector<std::string> notes;  // findings and the reader's notes; none for a sound roof
    const Takeoff* takeoff;
};
