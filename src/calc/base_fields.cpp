// The fields are typed in the entry colour and shown in the normal colours.
#include "calc/base_fields.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/program_state.h"
#include "core/text.h"
#include "platform/text_screen.h"
#include "core/commands.h"
#include "ui/keys.h"
#include "ui/message_line.h"
#include "ui/number_entry.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

constexpr int16_t PLANE_FIELD_LAST = 2;  // three digits, indices 0 to 2

ScreenPos base_plane_field() { return field_pos(layout.base_number_pos, BASE_FIELD_OFFSET); }
ScreenPos base_height_field() { return field_pos(layout.base_height_pos, BASE_FIELD_OFFSET); }

void write_typed(ScreenPos field, const char* text) {
    put_text(field.row, field.column, layout.entry_fg, layout.normal_bg, text);
}

// Keeps the formatted value as the field's text, writes it over the blanked
// field and then shows the pending message.
template <int N>
void show_stored(ScreenPos field, char (&field_text)[N], const char* formatted) {
    // Blanks cover the field's whole capacity, so that no underscore or left-aligned digit of the
    // typing stays visible beside the formatted value.
    char blanks[N];
    std::memset(blanks, ' ', N - 1);
    blanks[N - 1] = '\0';
    copy_text(field_text, formatted);
    put_text(field.row, field.column, layout.normal_fg, layout.normal_bg, blanks);
    set_text_position(field.row, field.column);
    write_text(field_text);
    show_message(MSG_NORMAL, state.message_text);
}

// The position is the index of the last typed digit, -1 for none, and the underscore marks the
// next cell. Typing 4 into an empty field gives position 0 and "4_ "; a fourth digit is ignored.
void type_plane_digit(int16_t* position) {
    if (*position >= PLANE_FIELD_LAST) return;
    ++*position;
    state.base_plane_text[*position] = static_cast<char>(state.last_key);
    if (*position < PLANE_FIELD_LAST) state.base_plane_text[*position + 1] = '_';
}

void erase_plane_digit(int16_t* position) {
    if (*position < 0) return;
    // A full field has no underscore behind its last digit; index 3 is the terminator and must
    // stay. Erasing in "12_" at position 1 leaves "1_ " at position 0.
    if (*position < PLANE_FIELD_LAST) state.base_plane_text[*position + 1] = ' ';
    state.base_plane_text[*position] = '_';
    --*position;
}

}  // namespace

void enter_base_plane() {
    // The loop tests the last command before reading one, so a leftover Enter would end the entry
    // at once.
    state.last_command = CMD_NONE;
    int16_t position = -1;
    copy_text(state.base_plane_text, "_  ");
    while (state.last_command != CMD_ENTER) {
        write_typed(base_plane_field(), state.base_plane_text);
        read_command();
        if (state.last_command == CMD_DIGIT)
            type_plane_digit(&position);
        else if (state.last_command == CMD_BACKSPACE)
            erase_plane_digit(&position);
    }
    // Conversion stops at the underscore: "12_" gives 12, and an empty field gives 0. Three digits
    // fit int16_t.
    state.base_plane = static_cast<int16_t>(std::strtol(state.base_plane_text, nullptr, 10));
    show_base_plane();
}

void show_base_plane() {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", state.base_plane);
    show_stored(base_plane_field(), state.base_plane_text, text);
}

void enter_base_height() {
    state.last_command = CMD_NONE;
    NumberEntry entry;
    number_entry_begin_empty(&entry);
    while (state.last_command != CMD_ENTER) {
        // The field is redrawn from the entry before each key, and the value is taken only after
        // Enter.
        copy_text(state.base_height_text, entry.text);
        write_typed(base_height_field(), state.base_height_text);
        read_command();
        number_entry_key(&entry);
    }
    state.base_height = number_entry_value(&entry);
    show_base_height();
}

void show_base_height() {
    char text[32];
    std::snprintf(text, sizeof text, "%7.2lf", state.base_height);
    show_stored(base_height_field(), state.base_height_text, text);
}
