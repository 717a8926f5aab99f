#include "ui/screen_layout.h"

#include "platform/cp437.h"

namespace {
constexpr ScreenPos separator_pos{6, 4};
constexpr ScreenPos point_label_pos{4, 4};
constexpr ScreenPos x_label_pos{5, 4};
constexpr ScreenPos y_label_pos{5, 22};
constexpr ScreenPos z_label_pos{5, 40};
constexpr ScreenPos plane_label_pos{8, 4};
constexpr ScreenPos plane_text_pos{9, 4};
constexpr ScreenPos base_number_pos{11, 4};
constexpr ScreenPos base_height_pos{12, 4};
constexpr ScreenPos height_add_pos{13, 4};
constexpr ScreenPos plane_area_pos{15, 4};
constexpr ScreenPos volume_heading_pos{20, 4};
constexpr ScreenPos roof_volume_pos{21, 4};
constexpr ScreenPos room_volume_pos{21, 21};
constexpr ScreenPos total_volume_pos{21, 38};
}  // namespace

const ScreenLayout layout = {
    7, 0,    // normal
    7, 0,    // label
    0, 3,    // title
    4, 3,    // message line
    0, 3,    // menu
    15, 4,   // highlighted menu item
    15, 1,   // page window
    10,      // entry
    46,      // title_length
    0,       // menu_centred
    {218, 191, 217, 192, 179, 196},
    {25, 1},
    {25, 3},
    {18, 57},
    {3, 1, 19, 52},
    {3, 1, 20, 53},
    point_label_pos, x_label_pos, y_label_pos, z_label_pos, separator_pos,
    plane_label_pos, plane_text_pos, base_number_pos, base_height_pos,
    height_add_pos, plane_area_pos, volume_heading_pos,
    roof_volume_pos, room_volume_pos, total_volume_pos,
    {
        {separator_pos, "============      ============      ============"},
        {point_label_pos, "ECKPUNKT: __"},
        {x_label_pos, "X: ____.__ m"},
        {y_label_pos, "Y: ____.__ m"},
        {z_label_pos, "Z: ____.__ m"},
        {plane_label_pos, "DACH-EBENE: ___"},
        {plane_text_pos, "________________________________________________"},
        {base_number_pos, "DACH-GRUNDFLÄCHE: Nummer: ___"_cp},
        {base_height_pos, "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m"_cp},
        {height_add_pos, "ADDIERE ZUR DACH-HÖHE: Z: ____.__ m"_cp},
        {plane_area_pos, "DACH-EBENE: Nummer: ___   FLÄCHE: _______.__ m2"_cp},
        {volume_heading_pos, "DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN"},
        {roof_volume_pos, "_______.__ m3"},
        {room_volume_pos, "_______.__ m3"},
        {total_volume_pos, "________.__ m3"},
    },
};
