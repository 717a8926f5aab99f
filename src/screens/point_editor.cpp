// The point editor: its menu loop, the active coordinate and the entry of
// one coordinate.
#include "screens/point_editor.h"

#include <cstdio>

#include "ui/program_state.h"
#include "screens/help_viewer.h"
#include "ui/empty_field.h"
#include "ui/entry_field.h"
#include "screens/plane_display.h"
#include "screens/point_display.h"
#include "screens/edited_tables.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "ui/commands.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

constexpr int16_t COORDINATE_X = 1;
constexpr int16_t COORDINATE_Z = 3;

void show_point_hint() {
    char hint[MESSAGE_TEXT_SIZE];
    std::snprintf(hint, sizeof hint, "%3d. Eckpunkt; Zahl eingeben ; mit Pfeiltasten <- -> zu X, Y und Z",
                  state.current_point);
    show_message(MSG_NORMAL, hint);
}

// From Z the next coordinate is X again, and from X the previous one Z.
void next_coordinate() {
    if (state.active_coordinate >= COORDINATE_Z)
        state.active_coordinate = COORDINATE_X;
    else
        ++state.active_coordinate;
}

void previous_coordinate() {
    if (state.active_coordinate <= COORDINATE_X)
        state.active_coordinate = COORDINATE_Z;
    else
        --state.active_coordinate;
}

double& coordinate_of(Point* point, int16_t coordinate) {
    if (coordinate == COORDINATE_X) return point->x;
    if (coordinate == COORDINATE_Z) return point->z;
    return point->y;
}

// Reads one number into the active coordinate's field, from the digit that
// started it up to Enter; nothing else ends it.
double read_number(char first_digit) {
    DigitField field;
    begin_decimal_field_with(&field, first_digit);
    const ScreenPos pos = coordinate_pos(state.active_coordinate);
    run_entry(EntryEnd::ENTER, [&] { draw_entry_text(pos, field.text); },
              [&](KeyPress press) { digit_field_key(&field, press); });
    return decimal_field_value(&field);
}

// Without a current point (its allocation failed) a typed number has nowhere
// to go: it is dropped and its field shown empty again.
void clear_dropped_number() {
    draw_empty_field(coordinate_label_pos(state.active_coordinate), COORDINATE_OFFSET, DECIMAL_FIELD_WIDTH);
}

// Draws the point number and the active coordinate in the entry colour.
void highlight_point() {
    if (state.current_point == 0) return;  // nothing to highlight; show_point has said so
    char number[8];
    std::snprintf(number, sizeof number, "%3d", state.current_point);
    ScreenPos number_pos = field_pos(layout.point_label_pos, POINT_NUMBER_OFFSET);
    put_text(number_pos.row, number_pos.column, layout.entry_fg, layout.normal_bg, number);
    ScreenPos value_pos = coordinate_pos(state.active_coordinate);
    put_text(value_pos.row, value_pos.column, layout.entry_fg, layout.normal_bg,
             state.coordinate_text[state.active_coordinate - 1]);
}

// A value typed over the same value leaves the data set as it was.
void store_coordinate(double& coordinate, double value) {
    if (coordinate != value) state.data_changed = true;
    coordinate = value;
}

void edit_from_first_coordinate() {
    state.active_coordinate = COORDINATE_X;
    edit_coordinate(NO_KEY_PRESS);
}

void delete_one_point() {
    delete_point();
    if (state.current_point == 0) next_point();  // a point always exists
    edit_from_first_coordinate();
}

void delete_everything() {
    if (!ask_yes_no("Wollen Sie alle Eckpunkte und Ebenen löschen? (J/N):"_cp)) return;
    delete_all_points();
    next_point();
    edit_from_first_coordinate();
    delete_all_planes();
    next_plane();
    forget_base_and_volumes();
    use_normal_colours();
    show_plane();
    show_message(MSG_NORMAL, "Alle Punkte und Ebenen gelöscht."_cp);
}

// The keys of the coordinate entry, which choose no item of the menu.
bool is_coordinate_key(Command command) {
    return command == CMD_LEFT || command == CMD_RIGHT || command == CMD_BACKSPACE || command == CMD_DIGIT ||
           command == CMD_DECIMAL;
}

}  // namespace

void point_editor() {
    state.active_coordinate = COORDINATE_X;
    show_point();
    edit_coordinate(NO_KEY_PRESS);
    show_point_hint();
    for (;;) {
        const MenuChoice choice = run_menu(layout.sub_menu_pos, point_menu_table);
        switch (choice.action) {
            case NEXT_POINT:
                next_point();
                edit_from_first_coordinate();
                break;
            case PREVIOUS_POINT:
                previous_point();
                edit_from_first_coordinate();
                break;
            case DELETE_POINT: delete_one_point(); break;
            case DELETE_ALL: delete_everything(); break;
            case SHOW_HELP: show_help_page(choice.help_section); break;
            case MAIN_MENU:
                show_point();
                return;
            case NO_ACTION:
                if (is_coordinate_key(choice.press.command)) {
                    edit_coordinate(choice.press);
                    break;
                }
                [[fallthrough]];
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

void edit_coordinate(KeyPress press) {
    Point* point = state.roof.points[state.current_point];
    switch (press.command) {
        case CMD_LEFT: previous_coordinate(); break;
        case CMD_RIGHT: next_coordinate(); break;
        case CMD_DIGIT: {
            double value = read_number(static_cast<char>(press.key));
            if (point != nullptr)
                store_coordinate(coordinate_of(point, state.active_coordinate), value);
            else
                clear_dropped_number();
            next_coordinate();
            break;
        }
        default: break;  // a decimal mark or Backspace alone starts no entry
    }
    show_point();
    highlight_point();
}
