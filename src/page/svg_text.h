// Writing SVG as text: numbers in a fixed form whatever the locale, texts of
// UTF-8 escaped for XML, and the few elements the sheet uses.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"

// value with `decimals` decimals and a full stop; -0 is written as 0.
std::string fixed_text(double value, int decimals);

// A UTF-8 text with the characters XML reserves escaped.
std::string xml_text(const std::string& utf8);

// Elements; `attributes` is written into the tag as it stands (a class, a
// style), so it must itself be well formed.
void svg_line(std::string& out, Paper a, Paper b, const char* attributes);
void svg_rect(std::string& out, const Rect& rect, const char* attributes);
void svg_polygon(std::string& out, const std::vector<Paper>& corners, const char* attributes);
// A text whose anchor (start, middle or end) is at x on the baseline y.
void svg_text(std::string& out, Paper at, const char* attributes, const std::string& utf8);
