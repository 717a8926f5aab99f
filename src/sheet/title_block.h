// The title block of the drawing sheet, at the bottom right of its frame.
#pragma once

#include "page/page.h"
#include "sheet/sheet_input.h"

inline constexpr double TITLE_BLOCK_WIDTH = 180.0;  // the widest a title block may be
inline constexpr double TITLE_BLOCK_HEIGHT = 16.0;

// Which sheet of how many a page is, and the scale of its views.
struct SheetNumber {
    int sheet;        // from 1
    int sheets;
    int denominator;  // the views' scale 1:denominator; 0 on a page without views
};

// The title block in `area`, TITLE_BLOCK_WIDTH by TITLE_BLOCK_HEIGHT.
void write_title_block(Page& out, const SheetTitle& title, const SheetNumber& number, const Rect& area);
