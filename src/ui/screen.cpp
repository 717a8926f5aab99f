/*
 * Paints the fixed parts of the screen from the positions, colours and frame characters in the
 * layout record. Colours and text position are current settings of the text screen: they stay in
 * force after a call, so each part is painted only after its own colours are set. draw_main_screen
 * puts the parts together, and the frame and labels can also be redrawn alone.
 */
#include "ui/screen.h"

#include "ui/program_state.h"
#include "platform/text_screen.h"
#include "platform/version.h"
#include "ui/keys.h"
#include "ui/message_line.h"
#include "ui/screen_layout.h"

namespace {

void no_redraw() {}

// A count above SCREEN_COLUMNS is cut to what the buffer holds beside the terminator; a negative
// count is not allowed.
void write_repeated(unsigned char ch, int count) {
    char line[SCREEN_COLUMNS + 1];
    if (count > SCREEN_COLUMNS) count = SCREEN_COLUMNS;
    for (int i = 0; i < count; ++i) line[i] = static_cast<char>(ch);
    line[count] = '\0';
    write_text(line);
}

void write_frame_line(int row, int column, unsigned char left, unsigned char right, int inner_width) {
    const FrameChars& f = layout.frame_chars;
    set_text_position(row, column);
    char corner[2] = {static_cast<char>(left), '\0'};
    write_text(corner);
    write_repeated(f.horizontal, inner_width);
    corner[0] = static_cast<char>(right);
    write_text(corner);
}

}  // namespace

void draw_labels() {
    for (const Label& label : layout.labels)
        put_text(label.pos.row, label.pos.column, layout.label_fg, layout.label_bg, label.text);
}

void draw_main_frame() {
    const ScreenBox& box = layout.main_frame;
    draw_frame(box.row, box.column, box.height, box.width);
}

// Starts at a function that does nothing instead of null, so it can be called before the program
// sets it.
void (*redraw_screen_operation)() = no_redraw;

void use_normal_colours() {
    set_text_colour(layout.normal_fg);
    set_background_colour(layout.normal_bg);
}

void put_text(int16_t row, int16_t column, int16_t fg, int16_t bg, const char* text) {
    set_text_colour(fg);
    set_background_colour(bg);
    set_text_position(row, column);
    write_text(text);
}

// The box takes two rows and two columns more than its inner size: the main frame, 19 by 52 from
// row 3, column 1, ends at row 23, column 54. Only the border is written; the inside keeps its
// contents.
void draw_frame(int16_t row, int16_t column, int16_t inner_height, int16_t inner_width) {
    const FrameChars& f = layout.frame_chars;
    const char vertical[2] = {static_cast<char>(f.vertical), '\0'};
    write_frame_line(row, column, f.top_left, f.top_right, inner_width);
    for (int i = 1; i <= inner_height; ++i) {
        set_text_position(row + i, column);
        write_text(vertical);
        set_text_position(row + i, column + inner_width + 1);
        write_text(vertical);
    }
    write_frame_line(row + inner_height + 1, column, f.bottom_left, f.bottom_right, inner_width);
}

void draw_main_screen() {
    hide_cursor();
    // The whole row is coloured first, because the message field covers only 70 of its columns and
    // would otherwise leave the edges unpainted.
    set_text_colour(layout.msgline_fg);
    set_background_colour(layout.msgline_bg);
    set_text_position(layout.msgline_pos.row, 1);
    write_repeated(' ', SCREEN_COLUMNS);
    show_message(MSG_NORMAL, VERSION_BANNER);

    use_normal_colours();
    set_text_position(layout.blank_row, 1);
    write_repeated(' ', SCREEN_COLUMNS);

    set_text_colour(layout.title_fg);
    set_background_colour(layout.title_bg);
    set_text_position(layout.title_row, 1);
    write_repeated(' ', SCREEN_COLUMNS);
    // Centre 40 and length 46 give column 17. title_length is a separate number in the layout and
    // has to follow TITLE_TEXT.
    set_text_position(layout.title_row, layout.title_centre - layout.title_length / 2);
    write_text(TITLE_TEXT);

    use_normal_colours();
    draw_main_frame();
    draw_labels();
}
