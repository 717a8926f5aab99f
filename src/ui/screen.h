// The fixed TIRK screen: title bar, the framed left panel with its labels,
// and the basic drawing operations.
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
