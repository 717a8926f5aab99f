#include "ui/screen_layout.h"

#include "platform/cp437.h"
#include "platform/dos_codes.h"

namespace {
// Labels whose fields are written by position as well.
constexpr ScreenPos point_label_pos{4, 4};
constexpr ScreenPos x_label_pos{5, 4};
constexpr ScreenPos y_label_pos{5, 22};
constexpr ScreenPos z_label_pos{5, 40};
constexpr ScreenPos plane_label_pos{8, 4};
constexpr ScreenPos plane_text_pos{9, 4};
constexpr ScreenPos base_number_pos{11, 4};
constexpr ScreenPos base_height_pos{12, 4};
constexpr ScreenPos roof_volume_pos{21, 4};
constexpr ScreenPos room_volume_pos{21, 21};
constexpr ScreenPos total_volume_pos{21, 38};
}  // namespace

const ScreenLayout layout = {
    .normal_fg = DOS_LIGHT_GREY, .normal_bg = DOS_BLACK,
    .label_fg = DOS_LIGHT_GREY, .label_bg = DOS_BLACK,
    .title_fg = DOS_BLACK, .title_bg = DOS_CYAN,
    .msgline_fg = DOS_RED, .msgline_bg = DOS_CYAN,
    .message_normal_fg = DOS_BLACK,
    .message_red_fg = DOS_RED,
    .message_magenta_fg = DOS_MAGENTA,
    .menu_fg = DOS_BLACK, .menu_bg = DOS_CYAN,
    .menu_hilite_fg = DOS_WHITE, .menu_hilite_bg = DOS_RED,
    .page_fg = DOS_WHITE, .page_bg = DOS_BLUE,
    .entry_fg = DOS_LIGHT_GREEN,
    .name_edit_fg = DOS_RED,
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
    .volume_width = 10,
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
