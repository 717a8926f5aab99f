// The fixed TIRK screen: title bar, the framed left panel with its labels,
// the page window and the basic drawing operations.
#pragma once

#include <cstdint>

void put_text(int16_t row, int16_t column, int16_t fg, int16_t bg, const char* text);
// A box of single lines in the current colours around an inner area of the
// given height and width.
void draw_frame(int16_t row, int16_t column, int16_t inner_height, int16_t inner_width);
// Draws the complete fixed screen once, at start.
void draw_main_screen();
// Restores the left panel after a page and shows all current values again.
void redraw_screen();
// Makes sure a current point and plane exist (creating point 1 and plane 1
// when the tables are empty) and shows them in the normal colours.
void show_current_records();
// Clears and frames the page window and leaves the text window set to its
// interior with wrapping off, in the page colours.
void open_page_window();
// Page windows: the interior's row where the page prompts stand, and the
// number of lines of a page.
constexpr int PAGE_PROMPT_ROW = 19;
