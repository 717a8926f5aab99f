/*
 * Opens a framed window and writes formatted lines into it, pausing for a key as the page style
 * demands. The PageWriter from open_pages carries the line count, and the same one must be passed
 * to every later call. close_pages comes last, because it brings back the screen the window
 * covered.
 */
#include "ui/page_writer.h"

#include <cstdarg>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

constexpr char NEXT_PAGE_PROMPT[] = "--- Weiter mit beliebiger Taste ---";
constexpr char RUNNING_TEXT_PROMPT[] = " ---  Weiter mit beliebiger Taste  ---";
constexpr int16_t RUNNING_TEXT_PAGE_END = 16;  // counted lines before its prompt
constexpr int RUNNING_TEXT_COLUMN = 1;
constexpr int LINE_BUFFER_SIZE = 512;

void open_page_window() {
    const ScreenBox& w = layout.page_window;
    set_text_colour(layout.page_fg);
    set_background_colour(layout.page_bg);
    // Both corners belong to the window, so it spans height + 1 rows. The frame fills that
    // exactly, with height - 1 inner rows and two border rows, and the second window leaves the
    // border out so that clearing a page keeps the frame.
    set_text_window(w.row, w.column, w.row + w.height, w.column + w.width);
    clear_window();
    line_wrapping_off();
    draw_frame(1, 1, w.height - 1, w.width - 1);
    set_text_window(w.row + 1, w.column + 1, w.row + w.height - 1, w.column + w.width - 1);
}

// The pause between two pages of fixed rows.
void wait_for_next_page() {
    set_text_position(layout.page_prompt_row, layout.page_column);
    write_text(NEXT_PAGE_PROMPT);
    wait_any_key();
    clear_window();
}

void count_running_line(PageWriter& pages) {
    // The test comes before the count: sixteen lines raise the counter to 16, and the next one,
    // already written, brings the prompt and sets it back to 0.
    if (pages.lines != RUNNING_TEXT_PAGE_END) {
        ++pages.lines;
        return;
    }
    write_text(RUNNING_TEXT_PROMPT);
    pages.lines = 0;
    wait_any_key();
    // The prompt has no line end of its own, so the next line would otherwise run on behind it.
    write_text("\n");
}

}  // namespace

PageWriter open_pages(PageStyle style) {
    open_page_window();
    return PageWriter{style, 0};
}

void make_room_for_line(PageWriter& pages) {
    // Checked before a line rather than after it, so a listing that exactly fills a page is not
    // followed by an empty one.
    if (pages.style != PageStyle::FIXED_ROWS || pages.lines < layout.page_lines) return;
    wait_for_next_page();
    pages.lines = 0;
}

void write_page_line(PageWriter& pages, const char* format, ...) {
    char line[LINE_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    // A formatted line is cut to 511 characters.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (pages.style == PageStyle::RUNNING_TEXT) {
        write_text(line);
        write_text("\n");
        count_running_line(pages);
        return;
    }
    make_room_for_line(pages);
    // Rows count from 1 and lines from 0, so the first line of a page lands on row 1.
    set_text_position(1 + pages.lines, layout.page_column);
    write_text(line);
    ++pages.lines;
}

void close_pages(const PageWriter& pages) {
    const int column = pages.style == PageStyle::FIXED_ROWS ? layout.page_column : RUNNING_TEXT_COLUMN;
    set_text_position(layout.page_prompt_row, column);
    write_text(" --- Zurück zum Menü mit beliebiger Taste ---"_cp);
    wait_any_key();
    redraw_screen_operation();
}
