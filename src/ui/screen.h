// The fixed TIRK screen: title bar, the framed left panel with its labels,
// the page window and the basic drawing operations.
#pragma once

#include <cstdint>

void put_text(int16_t row, int16_t column, int16_t fg, int16_t bg, const char* text);
// The colours of the left panel's values: normal_fg on normal_bg.
void use_normal_colours();
// A box of single lines in the current colours around an inner area of the
// given height and width.
void draw_frame(int16_t row, int16_t column, int16_t inner_height, int16_t inner_width);
// Draws the complete fixed screen once, at start.
void draw_main_screen();
// The frame of the left panel and its fifteen labels.
void draw_main_frame();
void draw_labels();
// The redraw of the left panel with every current value after a page. It
// needs every subsystem, so it lives with the program's start and is set
// here when the program starts; until then it does nothing.
extern void (*redraw_screen_operation)();
// Clears and frames the page window and leaves the text window set to its
// interior with wrapping off, in the page colours.
void open_page_window();
// Page windows: the interior's row where the page prompts stand, and the
// number of lines of a page.
constexpr int PAGE_PROMPT_ROW = 19;
// The pause between two pages of a page window: the continue prompt at the
// prompt row, column 2, any key, and the interior cleared for the next page.
void wait_for_next_page();
// The end of a page window: the closing prompt at the prompt row in the
// given column, any key, and the fixed screen drawn again through
// redraw_screen_operation.
void close_page_window(int column);
