/*
 * Paints the message line and formats the pending message. The two are separate: show_message
 * draws at once, while set_message only fills state.message_text and leaves the screen alone.
 */
#include "ui/message_line.h"

#include <cstdarg>
#include <cstdio>

#include "ui/program_state.h"
#include "platform/text_screen.h"
#include "ui/screen_layout.h"

void write_message_field(const char* text) {
    set_text_position(layout.message_pos.row, layout.message_pos.column);
    // The width pads a short text with blanks but does not cut a long one.
    write_formatted("%-*s", layout.message_width, text);
}

void clear_message_line() {
    hide_cursor();
    set_text_colour(layout.msgline_fg);
    set_background_colour(layout.msgline_bg);
    set_text_position(layout.msgline_pos.row, layout.msgline_pos.column);
    write_formatted("%*s", layout.msgline_width, "");
}

void show_message(int16_t kind, const char* text) {
    clear_message_line();
    hide_cursor();
    set_background_colour(layout.msgline_bg);
    set_text_position(layout.message_pos.row, layout.message_pos.column);
    // Any other kind gets the normal colour. The choice must come before write_message_field,
    // which writes in the current colours.
    if (kind == MSG_RED)
        set_text_colour(layout.message_red_fg);
    else if (kind == MSG_MAGENTA)
        set_text_colour(layout.message_magenta_fg);
    else
        set_text_colour(layout.message_normal_fg);
    write_message_field(text);
}

void set_message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Cuts the message to 99 characters and the terminator.
    std::vsnprintf(state.message_text, sizeof state.message_text, format, args);
    va_end(args);
}
