// The fields are typed in the entry colour and shown in the normal colours.
#include "screens/base_fields.h"

#include <cstdio>
#include <cstring>

#include "ui/program_state.h"
#include "platform/text.h"
#include "platform/text_screen.h"
#include "ui/commands.h"
#include "ui/keys.h"
#include "ui/message_line.h"
#include "ui/entry_field.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

ScreenPos base_plane_field() { return field_pos(layout.base_number_pos, BASE_FIELD_OFFSET); }
ScreenPos base_height_field() { return field_pos(layout.base_height_pos, BASE_FIELD_OFFSET); }

// Keeps the formatted value as the field's text, writes it over the blanked
// field and then shows the pending message.
template <int N>
void show_stored(ScreenPos field, char (&field_text)[N], const char* formatted) {
    char blanks[N];
    std::memset(blanks, ' ', N - 1);
    blanks[N - 1] = '\0';
    copy_text(field_text, formatted);
    put_text(field.row, field.column, layout.normal_fg, layout.normal_bg, blanks);
    set_text_position(field.row, field.column);
    write_text(field_text);
    show_message(MSG_NORMAL, state.message_text);
}

// Runs a field up to Enter; its text as typed stays in the state record.
template <int N>
void run_base_field(DigitField* field, ScreenPos pos, char (&typed)[N]) {
    auto draw = [&] {
        copy_text(typed, field->text);
        draw_entry_text(pos, typed);
    };
    run_entry(EntryEnd::ENTER, draw, [&](KeyPress press) { digit_field_key(field, press); });
}

}  // namespace

void enter_base_plane() {
    DigitField field;
    begin_plane_number_field(&field);
    run_base_field(&field, base_plane_field(), state.base_plane_text);
    state.base_plane = plane_number_value(&field);
    show_base_plane();
}

void show_base_plane() {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", state.base_plane);
    show_stored(base_plane_field(), state.base_plane_text, text);
}

void enter_base_height() {
    DigitField field;
    begin_decimal_field(&field);
    run_base_field(&field, base_height_field(), state.base_height_text);
    state.base_height = decimal_field_value(&field);
    show_base_height();
}

void show_base_height() {
    char text[32];
    std::snprintf(text, sizeof text, "%7.2lf", state.base_height);
    show_stored(base_height_field(), state.base_height_text, text);
}
