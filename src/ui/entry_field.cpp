/*
 * Holds the state of fields being typed into and applies one key press at a time. A digit field is
 * started by one of the begin functions, takes its keys, and is then read as a number; a text
 * field works on the caller's own string and asks its accepts function about each key. Neither
 * acts on Enter or Esc, so the caller tests for the end of the entry itself.
 */
#include "ui/entry_field.h"

#include <cstdlib>
#include <cstring>

#include "ui/commands.h"
#include "platform/text_screen.h"
#include "ui/screen.h"

namespace {

constexpr int16_t DIGITS_BEFORE_MARK_LIMIT = 3;  // index of the fourth digit

void begin_digits(DigitField* field, int16_t width, bool takes_decimal_mark) {
    std::memset(field->text, ' ', sizeof field->text);
    field->text[0] = '_';
    field->text[width] = '\0';
    field->width = width;
    // The position is the index of the last character typed, so -1 means none yet.
    field->position = -1;
    field->takes_decimal_mark = takes_decimal_mark;
    field->decimal_typed = false;
    // The last index that may be filled: four digits before a decimal mark, or the full width
    // where no mark is taken.
    field->digit_limit = takes_decimal_mark ? DIGITS_BEFORE_MARK_LIMIT : static_cast<int16_t>(width - 1);
}

int16_t last_index(const DigitField* field) { return static_cast<int16_t>(field->width - 1); }

void put_character(DigitField* field, char c) {
    if (field->position >= field->digit_limit) return;
    ++field->position;
    field->text[field->position] = c;
    // The cursor mark moves on only while a place is left, which keeps the NUL at text[width]
    // intact.
    if (field->position < last_index(field)) field->text[field->position + 1] = '_';
}

void erase_last(DigitField* field) {
    if (field->position < 0) return;
    // Taking back the mark brings back the limit of four digits and lets a mark be typed again.
    if (field->text[field->position] == '.') {
        field->decimal_typed = false;
        field->digit_limit = DIGITS_BEFORE_MARK_LIMIT;
    }
    // "12_" becomes "1_ ": the old cursor mark is blanked and the erased digit's place takes the
    // new one.
    if (field->position < last_index(field)) field->text[field->position + 1] = ' ';
    field->text[field->position] = '_';
    --field->position;
}

void type_decimal_mark(DigitField* field) {
    if (!field->takes_decimal_mark || field->decimal_typed) return;
    field->decimal_typed = true;
    // Room for the mark and two decimals: after "12" the position is 1 and the limit 4, enough for
    // "12.34". It must be raised before the mark is put, since after four digits the old limit
    // would refuse it.
    field->digit_limit = static_cast<int16_t>(field->position + 3);
    put_character(field, '.');
}

}  // namespace

bool ends_entry(EntryEnd end, Command command) {
    if (command == CMD_ENTER) return true;
    return end == EntryEnd::ENTER_OR_ESC && command == CMD_ESC;
}

void draw_entry_text(ScreenPos pos, const char* text) {
    put_text(pos.row, pos.column, layout.entry_fg, layout.normal_bg, text);
}

void begin_decimal_field(DigitField* field) { begin_digits(field, DECIMAL_FIELD_WIDTH, true); }

// Leaves the field as if the digit had been the first key typed into it.
void begin_decimal_field_with(DigitField* field, char digit) {
    begin_decimal_field(field);
    field->text[0] = digit;
    field->text[1] = '_';
    field->position = 0;
}

void begin_plane_number_field(DigitField* field) { begin_digits(field, PLANE_NUMBER_WIDTH, false); }

void digit_field_key(DigitField* field, KeyPress press) {
    switch (press.command) {
        case CMD_DIGIT: put_character(field, static_cast<char>(press.key)); break;
        case CMD_DECIMAL: type_decimal_mark(field); break;
        case CMD_BACKSPACE: erase_last(field); break;
        default: break;
    }
}

// Reading stops at the cursor mark or a blank, so "12_" gives 12 and an empty field 0.
double decimal_field_value(const DigitField* field) { return std::strtod(field->text, nullptr); }

int16_t plane_number_value(const DigitField* field) {
    return static_cast<int16_t>(std::strtol(field->text, nullptr, 10));
}

void text_field_key(const TextField& field, KeyPress press) {
    std::size_t length = std::strlen(field.text);
    if (press.command == CMD_BACKSPACE) {
        if (length > 0) field.text[length - 1] = '\0';
        return;
    }
    // The caller's buffer must hold width characters and the NUL; a full field ignores further
    // characters.
    if (length < static_cast<std::size_t>(field.width) && field.accepts(field.text, length, press.command)) {
        field.text[length] = static_cast<char>(press.key);
        field.text[length + 1] = '\0';
    }
}

void text_field_shown(const TextField& field, char (&shown)[SHOWN_TEXT_SIZE]) {
    // The text is cut to the field and the screen for showing only; the string itself stays as
    // typed.
    const std::size_t width = field.width < SCREEN_COLUMNS ? static_cast<std::size_t>(field.width) : SCREEN_COLUMNS;
    std::size_t length = std::strlen(field.text);
    if (length > width) length = width;
    std::memcpy(shown, field.text, length);
    if (length < width) shown[length++] = '_';
    if (length < width) shown[length++] = ' ';
    shown[length] = '\0';
}
