// The drawing and measurement sheet of a roof: one SVG document of the A4
// landscape page with the views, the tables and what the roof check found.
#pragma once

#include <string>

#include "sheet/sheet_input.h"

// The whole document, UTF-8.
std::string sheet_svg(const SheetInput& input);
