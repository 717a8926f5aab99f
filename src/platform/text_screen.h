// The text screen service: an 80x25 grid of character cells that every
// drawing operation of TIRK writes into. The grid is the truth: the terminal
// presenter only ever shows what stands here.
#pragma once

#include <cstdint>

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

struct Cell {
    unsigned char ch;  // code page 437 byte
    uint8_t fg;        // text colour 0 to 15
    uint8_t bg;        // background colour 0 to 7
};

struct TextScreen {
    Cell cells[SCREEN_ROWS][SCREEN_COLUMNS];  // [row - 1][column - 1]
    int window_top, window_left;              // current text window, screen coordinates, 1-based
    int window_bottom, window_right;
    int row, column;                          // text position, relative to the window, 1-based
    uint8_t fg, bg;                           // colours of the following writes
    bool wrap;                                // text at the right edge continues on the next row
    bool cursor_visible;
};

// The one screen of the program.
extern TextScreen screen;

// Blanks the whole grid in light grey on black and resets the window, the
// text position and the colours to the full screen's.
void reset_text_screen();
// Row and column relative to the current window; beyond its last row or
// column means that last one.
void set_text_position(int row, int column);
void set_text_colour(int colour);
void set_background_colour(int colour);
void set_text_window(int top, int left, int bottom, int right);
void clear_window();
void line_wrapping_off();
void hide_cursor();
// Writes a zero-terminated code page 437 text at the current position and
// advances it; a newline goes to column 1 of the next row and scrolls the
// window up by one row when written on its last row.
void write_text(const char* text);
// printf-style formatting into write_text.
void write_formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The cell at a 1-based screen position.
inline const Cell& screen_cell(int row, int column) { return screen.cells[row - 1][column - 1]; }
