/*
 * Holds the one constant record of positions, colours and label texts that the drawing code reads,
 * and registers how each colour role looks on a screen without colours. Positions that serve both
 * a label and the field written over it are named once and used twice in the record, so that the
 * two cannot drift apart. Colours and monochrome looks sit side by side there, and
 * declare_monochrome_roles passes them on as pairs of text and background colour.
 */
#include "ui/screen_layout.h"

#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "roof/roof_volume.h"

namespace {
// Without colours the highlighted menu item and the entry fields while
// typing are reversed and bold, blanks included, so that their width shows;
// the question, a red message and the name while it is edited are reversed
// where they hold text, and plain in the blanks around it.
constexpr Monochrome SET_APART_MONO{MonoShow::REVERSED, true};
constexpr Monochrome QUESTION_MONO{MonoShow::REVERSED_TEXT, false};

// Labels whose fields are written by position as well.
constexpr ScreenPos point_label_pos{4, 4};
// The three coordinates stand 18 columns apart: a label such as "X: ____.__ m" is 12 characters
// wide and 6 blanks follow. The row of equal signs beneath repeats this spacing in its text, so
// moving a coordinate means changing that label too. The number itself begins 3 columns right of
// the position, behind "X: ".
constexpr ScreenPos x_label_pos{5, 4};
constexpr ScreenPos y_label_pos{5, 22};
constexpr ScreenPos z_label_pos{5, 40};
constexpr ScreenPos plane_label_pos{8, 4};
constexpr ScreenPos plane_text_pos{9, 4};
constexpr ScreenPos base_number_pos{11, 4};
constexpr ScreenPos base_height_pos{12, 4};
// Columns 4, 21 and 38 put each volume under its word in the heading of row 20, where a 12-letter
// word and the 5 characters around the sign make 17 columns.
constexpr ScreenPos roof_volume_pos{21, 4};
constexpr ScreenPos room_volume_pos{21, 21};
constexpr ScreenPos total_volume_pos{21, 38};
}  // namespace

// Designated initialisers have to keep the order in which the record declares its members. The
// rows on the right depend on each other: the main menu's eight items fill rows 3 to 10, a
// six-item sub-menu from row 12 ends at row 17, and the name label follows on row 18, so a seventh
// sub-menu item would overwrite it. The total volume is 11 characters wide, the length of the
// underscores and the point in its label.
const ScreenLayout layout = {
    .normal_fg = DOS_LIGHT_GREY, .normal_bg = DOS_BLACK, .normal_mono = MONO_PLAIN,
    .label_fg = DOS_LIGHT_GREY, .label_bg = DOS_BLACK, .label_mono = MONO_PLAIN,
    .title_fg = DOS_BLACK, .title_bg = DOS_CYAN, .title_mono = MONO_PLAIN,
    .msgline_fg = DOS_RED, .msgline_bg = DOS_CYAN, .msgline_mono = QUESTION_MONO,
    .message_normal_fg = DOS_BLACK, .message_normal_mono = MONO_PLAIN,
    .message_red_fg = DOS_RED, .message_red_mono = QUESTION_MONO,
    .message_magenta_fg = DOS_MAGENTA, .message_magenta_mono = MONO_PLAIN,
    .menu_fg = DOS_BLACK, .menu_bg = DOS_CYAN, .menu_mono = MONO_PLAIN,
    .menu_hilite_fg = DOS_WHITE, .menu_hilite_bg = DOS_RED, .menu_hilite_mono = SET_APART_MONO,
    .page_fg = DOS_WHITE, .page_bg = DOS_BLUE, .page_mono = MONO_PLAIN,
    .entry_fg = DOS_LIGHT_GREEN, .entry_mono = SET_APART_MONO,
    .name_edit_fg = DOS_RED, .name_edit_mono = QUESTION_MONO,
    .frame_chars = {FRAME_TOP_LEFT, FRAME_TOP_RIGHT, FRAME_BOTTOM_RIGHT, FRAME_BOTTOM_LEFT,
                    FRAME_VERTICAL, FRAME_HORIZONTAL},

    .title_row = 1,
    .title_centre = 40,
    .title_length = 46,
    .blank_row = 24,
    .msgline_pos = {25, 1},
    .msgline_width = 78,
    .message_pos = {25, 3},
    .message_width = 70,

    .main_menu_pos = {3, 57},
    .sub_menu_pos = {12, 57},
    .name_label_pos = {18, 57},
    .name_label = " Name:                  ",

    .main_frame = {3, 1, 19, 52},
    .page_window = {3, 1, 20, 53},
    .page_prompt_row = 19,
    .page_lines = 18,
    .page_column = 2,

    .point_label_pos = point_label_pos,
    .x_label_pos = x_label_pos,
    .y_label_pos = y_label_pos,
    .z_label_pos = z_label_pos,
    .plane_label_pos = plane_label_pos,
    .plane_text_pos = plane_text_pos,
    .base_number_pos = base_number_pos,
    .base_height_pos = base_height_pos,
    .roof_volume_pos = roof_volume_pos,
    .room_volume_pos = room_volume_pos,
    .total_volume_pos = total_volume_pos,
    .volume_width = VOLUME_FIELD_WIDTH,
    .total_volume_width = 11,

    .labels = {
        {{6, 4}, "============      ============      ============"},
        {point_label_pos, "ECKPUNKT: __"},
        {x_label_pos, "X: ____.__ m"},
        {y_label_pos, "Y: ____.__ m"},
        {z_label_pos, "Z: ____.__ m"},
        {plane_label_pos, "DACH-EBENE: ___"},
        {plane_text_pos, "________________________________________________"},
        {base_number_pos, "DACH-GRUNDFLÄCHE: Nummer: ___"_cp},
        {base_height_pos, "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m"_cp},
        {{13, 4}, "ADDIERE ZUR DACH-HÖHE: Z: ____.__ m"_cp},
        {{15, 4}, "DACH-EBENE: Nummer: ___   FLÄCHE: _______.__ m2"_cp},
        {{20, 4}, "DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN"},
        {roof_volume_pos, "_______.__ m3"},
        {room_volume_pos, "_______.__ m3"},
        {total_volume_pos, "________.__ m3"},
    },
};

// Declared in the order of the record; the roles that share a pair of
// colours declare the same look (a test sees to that).
void declare_monochrome_roles() {
    // A look belongs to a colour pair, not to a role, so roles with equal colours must agree. Red
    // on cyan serves the question, the red message and the name being edited, all with
    // QUESTION_MONO; black on cyan serves the title, the normal message and the menu, all plain. A
    // role given new colours must not meet a pair that has another look.
    const ScreenLayout& l = layout;
    declare_monochrome(l.normal_fg, l.normal_bg, l.normal_mono);
    declare_monochrome(l.label_fg, l.label_bg, l.label_mono);
    declare_monochrome(l.title_fg, l.title_bg, l.title_mono);
    declare_monochrome(l.msgline_fg, l.msgline_bg, l.msgline_mono);
    // The message kinds have only a text colour of their own and stand on the message line's
    // background. In the same way the entry fields below use the normal background and the edited
    // name that of the menu.
    declare_monochrome(l.message_normal_fg, l.msgline_bg, l.message_normal_mono);
    declare_monochrome(l.message_red_fg, l.msgline_bg, l.message_red_mono);
    declare_monochrome(l.message_magenta_fg, l.msgline_bg, l.message_magenta_mono);
    declare_monochrome(l.menu_fg, l.menu_bg, l.menu_mono);
    declare_monochrome(l.menu_hilite_fg, l.menu_hilite_bg, l.menu_hilite_mono);
    declare_monochrome(l.page_fg, l.page_bg, l.page_mono);
    declare_monochrome(l.entry_fg, l.normal_bg, l.entry_mono);
    declare_monochrome(l.name_edit_fg, l.menu_bg, l.name_edit_mono);
}
