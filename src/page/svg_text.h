// Writing SVG as text: numbers in a fixed form whatever the locale, texts of
// code page 437 as escaped UTF-8, and the few elements the sheet uses.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"

// value with `decimals` decimals and a full stop; -0 is written as 0.
std::string fixed_text(double value, int decimals);

// A code page 437 text as UTF-8, with the characters XML reserves escaped.
std::string xml_text(const std::string& cp437);

// Elements; `attributes` is written into the tag as it stands (a class, a
// style), so it must itself be well formed.
void svg_line(std::string& out, Paper a, Paper b, const char* attributes);
void svg_rect(std::string& out, const Rect& rect, const char* attributes);
void svg_polygon(std::string& out, const std::vector<Paper>& corners, const char* attributes);
// A text whose anchor (start, middle or end) is at x on the baseline y.
void svg_text(std::string& out, Paper at, const char* attributes, const std::string& cp437);
