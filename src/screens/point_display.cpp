/*
 * Formats the current point's number and coordinates into the left panel. The coordinate texts
 * stay in the program state, so that one can be drawn again in another colour without being
 * formatted anew.
 */
#include "screens/point_display.h"

#include <cstdio>

#include "ui/program_state.h"
#include "platform/text_screen.h"
#include "ui/entry_field.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

// Blanks over a coordinate's field.
constexpr char BLANK_COORDINATE[] = "       ";
static_assert(sizeof BLANK_COORDINATE - 1 == DECIMAL_FIELD_WIDTH);

void write_at(ScreenPos pos, const char* text) {
    set_text_position(pos.row, pos.column);
    write_text(text);
}

}  // namespace

ScreenPos coordinate_label_pos(int coordinate) {
    const ScreenPos labels[3] = {layout.x_label_pos, layout.y_label_pos, layout.z_label_pos};
    // Coordinates count from 1 and the array from 0: coordinate 2 takes labels[1], the Y label.
    // Callers must stay within 1 to 3.
    return labels[coordinate - 1];
}

ScreenPos coordinate_pos(int coordinate) { return field_pos(coordinate_label_pos(coordinate), COORDINATE_OFFSET); }

void show_point() {
    if (state.current_point == 0) {
        show_message(MSG_NORMAL, "Keine Eckpunkte vorhanden!");
        return;
    }
    use_normal_colours();
    char number[8];
    std::snprintf(number, sizeof number, "%3d", state.current_point);
    write_at(field_pos(layout.point_label_pos, POINT_NUMBER_OFFSET), number);

    const Point& point = *state.roof.points[state.current_point];
    const double values[3] = {point.x, point.y, point.z};
    for (int i = 0; i < 3; ++i) {
        // The width of 7 is a minimum: 3.5 becomes three blanks and 3.50, while 12345.67 takes
        // eight characters.
        std::snprintf(state.coordinate_text[i], sizeof state.coordinate_text[i], "%7.2lf", values[i]);
        write_at(coordinate_pos(i + 1), BLANK_COORDINATE);
        write_at(coordinate_pos(i + 1), state.coordinate_text[i]);
    }
    show_message(MSG_NORMAL, state.message_text);
}
