#include "platform/terminal_colours.h"

#include <cstdlib>

#include "platform/dos_codes.h"
#include "platform/monochrome.h"

namespace {

// The text colours of the program (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey) as curses colours; 8 to 15 are the
// bright forms, curses colour + 8.
constexpr short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class ColourMode { NONE, EIGHT, SIXTEEN };
ColourMode colour_mode = ColourMode::NONE;

// With 16 colours: one pair for every combination of a text colour with a
// different background colour (text in its own background colour is shown
// as a blank), counted from 1, 120 pairs. The curses default pair 0 keeps
// the terminal's own colours and is not used for the grid.
short sixteen_colour_pair(int fg, int bg) {
    int fg_index = fg < bg ? fg : fg - 1;
    return static_cast<short>(1 + bg * 15 + fg_index);
}

// The curses screen's background, light grey on black like the grid's
// blanks but a pair of its own: the first clear of the terminal then shows
// every blank of the grid already, and ncurses, which takes two pairs of the
// same colours as equal, does not write them again.
constexpr short BACKGROUND_PAIR = 121;

// With 8 colours (bright text is bold, so dark grey on black needs black on
// black): all 64 combinations, light grey on black taking pair 0 (made that
// combination by assume_default_colors) and black on black its number, so
// that terminals with 64 pairs suffice.
short eight_colour_pair(int fg, int bg) {
    int index = bg * 8 + fg;
    constexpr int LIGHT_GREY_ON_BLACK = 7;
    if (index == LIGHT_GREY_ON_BLACK) return 0;
    if (index == 0) return LIGHT_GREY_ON_BLACK;
    return static_cast<short>(index);
}

short curses_colour(int colour) {
    return static_cast<short>(CURSES_COLOUR[colour & ~DOS_BRIGHT] + ((colour & DOS_BRIGHT) != 0 ? 8 : 0));
}

void set_up_sixteen_colours() {
    colour_mode = ColourMode::SIXTEEN;
    use_default_colors();
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg)
            if (fg != bg) init_pair(sixteen_colour_pair(fg, bg), curses_colour(fg), curses_colour(bg));
    init_pair(BACKGROUND_PAIR, COLOR_WHITE, COLOR_BLACK);
    bkgdset(' ' | COLOR_PAIR(BACKGROUND_PAIR));
}

void set_up_eight_colours() {
    colour_mode = ColourMode::EIGHT;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg) {
            short pair = eight_colour_pair(fg, bg);
            if (pair != 0) init_pair(pair, curses_colour(fg), curses_colour(bg));
        }
}

// The user asks for no colours with a non-empty NO_COLOR (no-color.org).
bool colours_refused() {
    const char* no_color = std::getenv("NO_COLOR");
    return no_color != nullptr && no_color[0] != '\0';
}

}  // namespace

// The colour mode the terminal allows and the user wants; the screen starts
// blank in the grid's light grey on black.
void set_up_colours() {
    colour_mode = ColourMode::NONE;
    if (!colours_refused() && has_colors() && start_color() == OK) {
        if (COLORS >= 16 && COLOR_PAIRS > BACKGROUND_PAIR)
            set_up_sixteen_colours();
        else if (COLOR_PAIRS >= 8 * 8)
            set_up_eight_colours();
    }
    erase();
}

// A hidden cell becomes the background's usual blank (light grey, or black
// on light grey), so that ncurses can clear such runs instead of writing them
// and hidden text does not become visible without colours.
Cell visible_form(const Cell& cell) {
    if (cell.fg != cell.bg) return cell;
    return Cell{' ', cell.bg == DOS_LIGHT_GREY ? DOS_BLACK : DOS_LIGHT_GREY, cell.bg};
}

// Without colours, a cell shows as the screen declared its colours
// (platform/monochrome.h): reversed, bold too where declared, or plain.
attr_t monochrome_attributes(const Cell& cell) {
    const Monochrome look = monochrome_of(cell.fg, cell.bg);
    if (look.show == MonoShow::PLAIN) return A_NORMAL;
    return A_REVERSE | (look.bold ? A_BOLD : A_NORMAL);
}

bool without_colours() { return colour_mode == ColourMode::NONE; }

namespace {

// Text set apart by its text colour: its blanks belong to it only between text.
bool reversed_text(const Cell& cell) { return monochrome_of(cell.fg, cell.bg).show == MonoShow::REVERSED_TEXT; }

}  // namespace

void monochrome_row_attributes(const Cell (&row)[SCREEN_COLUMNS], attr_t (&attrs)[SCREEN_COLUMNS]) {
    Cell shown[SCREEN_COLUMNS];
    for (int c = 0; c < SCREEN_COLUMNS; ++c) {
        shown[c] = visible_form(row[c]);
        attrs[c] = monochrome_attributes(shown[c]);
    }
    auto text_blank = [&](int c) { return reversed_text(shown[c]) && shown[c].ch == ' '; };
    for (int c = 0; c < SCREEN_COLUMNS;) {
        if (!text_blank(c)) {
            ++c;
            continue;
        }
        int end = c;  // one behind the run of red blanks
        while (end < SCREEN_COLUMNS && text_blank(end)) ++end;
        const bool text_before = c > 0 && reversed_text(shown[c - 1]);
        const bool text_after = end < SCREEN_COLUMNS && reversed_text(shown[end]);
        if (!text_before || !text_after)
            for (int i = c; i < end; ++i) attrs[i] = A_NORMAL;
        c = end;
    }
}

// The attributes that show a cell's colours: in 8 colours bright text is
// bold; without colours the presenter takes them row by row from
// monochrome_row_attributes.
void cell_attributes(const Cell& cell, attr_t* attrs, short* pair) {
    int fg = cell.fg;
    *attrs = A_NORMAL;
    *pair = 0;
    switch (colour_mode) {
        case ColourMode::SIXTEEN: *pair = sixteen_colour_pair(fg, cell.bg); break;
        case ColourMode::EIGHT:
            *pair = eight_colour_pair(fg & ~DOS_BRIGHT, cell.bg);
            if ((fg & DOS_BRIGHT) != 0) *attrs |= A_BOLD;
            break;
        case ColourMode::NONE: break;  // by rows: monochrome_row_attributes
    }
}
