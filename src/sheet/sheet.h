// The drawing and measurement sheet of a roof: the pages of A4 landscape
// with the views, the tables and what the roof check found, as SVG (one
// document a page) or as PDF (every page in one file).
#pragma once

#include <string>
#include <vector>

#include "page/page.h"
#include "sheet/layout.h"
#include "sheet/sheet_input.h"

// What of this roof the layout goes by, and where everything of its sheet
// stands, on how many pages.
SheetContent sheet_content(const SheetInput& input);
SheetLayout sheet_layout(const SheetInput& input);

// The pages of the sheet, described once for both writers.
std::vector<Page> sheet_pages(const SheetInput& input);

// The first page as an SVG document, UTF-8.
std::string sheet_svg(const SheetInput& input);
// Every page as an SVG document of its own, the first page first.
std::vector<std::string> sheet_svg_pages(const SheetInput& input);
// Every page as one PDF file.
std::string sheet_pdf(const SheetInput& input);
