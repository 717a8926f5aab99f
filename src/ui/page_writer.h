// The page window and the one page writer of the help pages, the directory
// listing and the data listing.
#pragma once

#include <cstdint>

// How the lines of a page window are laid out and paged.
enum class PageStyle {
    // Each line on its own row from the top, in the page column; when a
    // page is full, the continue prompt on the prompt row, any key, and the
    // interior cleared for the next page (help pages, directory listing).
    FIXED_ROWS,
    // Lines written on one after the other from the first column, the window
    // scrolling; every line is counted, and after 16 counted lines its own
    // prompt stands where the text has got to, then any key and a new line
    // (the data listing).
    RUNNING_TEXT,
};

struct PageWriter {
    PageStyle style;
    int16_t lines;  // lines on the current page (FIXED_ROWS) or counted since the last prompt
};

// Clears and frames the page window and leaves the text window set to its
// interior with wrapping off, in the page colours.
PageWriter open_pages(PageStyle style);
// FIXED_ROWS: when the page is full, the pause before the next page. Called
// for a line that will not be shown, it pages all the same.
void make_room_for_line(PageWriter& pages);
// Writes one line, formatted as printf does, and pages as the style says.
void write_page_line(PageWriter& pages, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The end of a page window: the closing prompt on the prompt row in the
// column of the style's lines, any key, and the fixed screen drawn again
// through redraw_screen_operation.
void close_pages(const PageWriter& pages);
