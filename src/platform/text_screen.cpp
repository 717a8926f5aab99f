/*
 * Keeps the character grid and carries out all drawing on it through one shared `screen`. Text
 * goes character by character into the current window, where the position moves on, wraps and
 * scrolls. Window edges are screen coordinates while row and column count from the window's
 * corner, so changing the window sends the position back to 1, 1.
 */
#include "platform/text_screen.h"

#include <cstdarg>
#include <cstdio>

#include "platform/dos_codes.h"

TextScreen screen;

namespace {

int clamp(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

int window_height() { return screen.window_bottom - screen.window_top + 1; }
int window_width() { return screen.window_right - screen.window_left + 1; }

Cell& cell_at_position() {
    // Window edge and position both count from 1, so 2 comes off for the zero-based index: top 5
    // with row 1 is cells[4].
    return screen.cells[screen.window_top + screen.row - 2][screen.window_left + screen.column - 2];
}

void scroll_window_up() {
    // Going downwards, each row is copied from the one below before that one is overwritten.
    for (int r = screen.window_top; r < screen.window_bottom; ++r)
        for (int c = screen.window_left; c <= screen.window_right; ++c)
            screen.cells[r - 1][c - 1] = screen.cells[r][c - 1];
    for (int c = screen.window_left; c <= screen.window_right; ++c)
        screen.cells[screen.window_bottom - 1][c - 1] = Cell{' ', screen.fg, screen.bg};
}

void new_line() {
    screen.column = 1;
    if (screen.row < window_height())
        ++screen.row;
    else
        scroll_window_up();
}

// Past the window's right edge a character is either cut (wrap off) or
// continues at the start of the next row.
void put_character(unsigned char ch) {
    // The column may rest one past the edge after a full row. The wrap waits for the next
    // character, so filling the window's last cell does not scroll yet.
    if (screen.column > window_width()) {
        if (!screen.wrap) return;
        new_line();
    }
    cell_at_position() = Cell{ch, screen.fg, screen.bg};
    ++screen.column;
}

}  // namespace

void reset_text_screen() {
    screen.window_top = 1;
    screen.window_left = 1;
    screen.window_bottom = SCREEN_ROWS;
    screen.window_right = SCREEN_COLUMNS;
    screen.row = 1;
    screen.column = 1;
    screen.fg = DOS_LIGHT_GREY;
    screen.bg = DOS_BLACK;
    // Wrapping and the cursor come back on here, undoing line_wrapping_off and hide_cursor.
    screen.wrap = true;
    screen.cursor_visible = true;
    for (auto& line : screen.cells)
        for (auto& cell : line) cell = Cell{' ', DOS_LIGHT_GREY, DOS_BLACK};
}

void set_text_position(int row, int column) {
    screen.row = clamp(row, 1, window_height());
    screen.column = clamp(column, 1, window_width());
}

void set_text_colour(int colour) { screen.fg = static_cast<uint8_t>(colour & 15); }

// Only three bits are kept, so colour 9 becomes 1.
void set_background_colour(int colour) { screen.bg = static_cast<uint8_t>(colour & 7); }

void set_text_window(int top, int left, int bottom, int right) {
    screen.window_top = clamp(top, 1, SCREEN_ROWS);
    screen.window_left = clamp(left, 1, SCREEN_COLUMNS);
    // Top and left are settled first because they bound the other two edges. The window thus keeps
    // at least one cell: top 10 with bottom 5 gives row 10 alone.
    screen.window_bottom = clamp(bottom, screen.window_top, SCREEN_ROWS);
    screen.window_right = clamp(right, screen.window_left, SCREEN_COLUMNS);
    screen.row = 1;
    screen.column = 1;
}

void clear_window() {
    for (int r = screen.window_top; r <= screen.window_bottom; ++r)
        for (int c = screen.window_left; c <= screen.window_right; ++c)
            screen.cells[r - 1][c - 1] = Cell{' ', screen.fg, screen.bg};
    screen.row = 1;
    screen.column = 1;
}

void line_wrapping_off() { screen.wrap = false; }

void hide_cursor() { screen.cursor_visible = false; }

void write_text(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '\n')
            new_line();
        else
            put_character(ch);
    }
}

void write_formatted(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    // Output beyond 511 characters is cut off.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write_text(buffer);
}
