// Every fixed position, colour, field width and fixed text of the TIRK
// screen, in one constant record. Rows and columns are 1-based on the 80x25
// screen.
#pragma once

#include <cstdint>

#include "platform/monochrome.h"

struct ScreenPos {
    int16_t row;
    int16_t column;
};

struct ScreenBox {
    int16_t row;
    int16_t column;
    int16_t height;  // inner height for a frame, whole height for a window
    int16_t width;   // inner width for a frame, whole width for a window
};

struct FrameChars {
    unsigned char top_left, top_right, bottom_right, bottom_left, vertical, horizontal;
};

// A field label of the left panel and the text drawn there.
struct Label {
    ScreenPos pos;
    const char* text;
};

constexpr int LABEL_COUNT = 15;

// Each colour role with how it shows on a terminal without colours (_mono):
// what colour sets apart stays apart there, and nothing else is marked.
struct ScreenLayout {
    int16_t normal_fg, normal_bg;            // general text, frame, values in fields
    Monochrome normal_mono;
    int16_t label_fg, label_bg;              // field labels
    Monochrome label_mono;
    int16_t title_fg, title_bg;              // title bar
    Monochrome title_mono;
    int16_t msgline_fg, msgline_bg;          // message line and yes/no questions
    Monochrome msgline_mono;
    int16_t message_normal_fg;               // text of a message of kind MSG_NORMAL, on msgline_bg
    Monochrome message_normal_mono;
    int16_t message_red_fg;                  // ... of kind MSG_RED
    Monochrome message_red_mono;
    int16_t message_magenta_fg;              // ... of kind MSG_MAGENTA
    Monochrome message_magenta_mono;
    int16_t menu_fg, menu_bg;                // menu items
    Monochrome menu_mono;
    int16_t menu_hilite_fg, menu_hilite_bg;  // highlighted menu item
    Monochrome menu_hilite_mono;
    int16_t page_fg, page_bg;                // page window and its frame
    Monochrome page_mono;
    int16_t entry_fg;                        // text being typed, and what an editor works on, on normal_bg
    Monochrome entry_mono;
    int16_t name_edit_fg;                    // name label and name while the file name is typed, on menu_bg
    Monochrome name_edit_mono;
    FrameChars frame_chars;

    int16_t title_row;                       // the title bar
    int16_t title_centre;                    // column the title is centred on
    int16_t title_length;                    // length used to centre the title
    int16_t blank_row;                       // the empty row between the panel and the message line
    ScreenPos msgline_pos;                   // start of the message line blanking
    int16_t msgline_width;                   // columns the blanking covers
    ScreenPos message_pos;                   // where messages and questions are written
    int16_t message_width;                   // field a message is written in, blank-padded

    ScreenPos main_menu_pos;                 // top left of the main menu panel
    ScreenPos sub_menu_pos;                  // top left of every sub-menu panel
    ScreenPos name_label_pos;                // name line under the sub-menu panel
    const char* name_label;                  // its label, blanks over the name's place

    ScreenBox main_frame;                    // frame of the left panel
    ScreenBox page_window;                   // page window for help and listings
    int16_t page_prompt_row;                 // interior row of the page prompts
    int16_t page_lines;                      // lines of a page of help or file names
    int16_t page_column;                     // interior column those lines start in

    ScreenPos point_label_pos;
    ScreenPos x_label_pos;
    ScreenPos y_label_pos;
    ScreenPos z_label_pos;
    ScreenPos plane_label_pos;
    ScreenPos plane_text_pos;
    ScreenPos base_number_pos;
    ScreenPos base_height_pos;
    ScreenPos roof_volume_pos;
    ScreenPos room_volume_pos;
    ScreenPos total_volume_pos;
    int16_t volume_width;                    // characters of a roof or room volume that fits its field
    int16_t total_volume_width;              // ... of a total volume

    // The fifteen labels in the order they are drawn.
    Label labels[LABEL_COUNT];
};

extern const ScreenLayout layout;

// Tells the grid how each colour role shows without colours.
void declare_monochrome_roles();

// Where the value of a field is written: the label's row, its column plus
// the field's offset.
inline ScreenPos field_pos(ScreenPos label, int column_offset) {
    return ScreenPos{label.row, static_cast<int16_t>(label.column + column_offset)};
}

// Offsets of the value fields from their labels.
constexpr int POINT_NUMBER_OFFSET = 9;
constexpr int COORDINATE_OFFSET = 3;
constexpr int PLANE_NUMBER_OFFSET = 12;
constexpr int BASE_FIELD_OFFSET = 26;
constexpr int NAME_OFFSET = 7;  // from the name label

// Widths of the typed fields.
constexpr int NAME_WIDTH = 8;   // a data set's name

inline constexpr char TITLE_TEXT[] = "D A C H V O L U M E N  -  B E R E C H N U N G";

static_assert(sizeof TITLE_TEXT - 1 == 45);
