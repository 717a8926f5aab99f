// The drawing and measurement sheet of a roof: the pages of A4 landscape
// with the views, the tables and what the roof check found, as SVG (the
// first page) or as PDF (every page).
#pragma once

#include <string>
#include <vector>

#include "page/page.h"
#include "sheet/sheet_input.h"

// The pages of the sheet, described once for both writers.
std::vector<Page> sheet_pages(const SheetInput& input);

// The first page as an SVG document, UTF-8.
std::string sheet_svg(const SheetInput& input);
// Every page as one PDF file.
std::string sheet_pdf(const SheetInput& input);
