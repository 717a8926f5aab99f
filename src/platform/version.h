// What TIRK calls itself: the version banner of the message line, and the
// version line that --version prints and the drawing sheet's title block
// shows. Below every folder that names the program, so that the
// command-line forms need no screen for it.
#pragma once

#include <string>

// The version banner of the message line: 21 characters of product line,
// blanks up to character 52, then the 23 characters of the maker's notice.
inline constexpr char VERSION_BANNER[] =
    "TIRK Version 1.0 Dach"
    "                               "
    "(c) 1991 Hartl Software";
static_assert(sizeof VERSION_BANNER - 1 == 75);

// The version banner without the blanks that place its two halves on the
// screen, code page 437.
std::string version_line();
