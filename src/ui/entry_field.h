// The entry fields of TIRK and the one loop that runs them: the digit fields
// (the decimal field of the coordinates and of the height, the three-digit
// base-plane number) and the text fields (the plane text, the file name).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/commands.h"
#include "platform/text_screen.h"
#include "ui/keys.h"
#include "ui/screen_layout.h"

// ---- The loop ----

// The keys that end an entry.
enum class EntryEnd {
    ENTER,         // nothing but Enter
    ENTER_OR_ESC,  // Enter confirms, Esc leaves
};

bool ends_entry(EntryEnd end, Command command);

// Runs one entry: draws the field, reads a key and hands it to the field,
// until a key ends the entry. Returns the ending key (the field has been
// handed it too, and ignores it).
template <typename Draw, typename TakeKey>
KeyPress run_entry(EntryEnd end, Draw draw, TakeKey take_key) {
    KeyPress press = NO_KEY_PRESS;
    while (!ends_entry(end, press.command)) {
        draw();
        press = read_command();
        take_key(press);
    }
    return press;
}

// Writes a field's text in the entry colour on the normal background.
void draw_entry_text(ScreenPos pos, const char* text);

// ---- Digit fields ----

constexpr int DECIMAL_FIELD_WIDTH = 7;
constexpr int PLANE_NUMBER_WIDTH = 3;

// Digits typed from the left, an underscore marking the next place. The
// decimal field takes at most four digits before the decimal mark, one mark
// (comma or full stop, kept as a full stop) and two digits after it; the
// plane number takes three digits.
struct DigitField {
    char text[DECIMAL_FIELD_WIDTH + 1];  // the characters as shown while typing
    int16_t width;                       // characters of the field
    int16_t position;                    // index of the last character typed; -1 when empty
    bool takes_decimal_mark;             // the decimal field; the plane number takes none
    bool decimal_typed;                  // a decimal mark has been typed
    int16_t digit_limit;                 // highest index a further character may take
};

// An empty decimal field: the cursor mark at the first place.
void begin_decimal_field(DigitField* field);
// A decimal field whose first character is the digit that started the entry.
void begin_decimal_field_with(DigitField* field, char digit);
// An empty base-plane number field.
void begin_plane_number_field(DigitField* field);
// Acts on the key: digits, the decimal mark where the field takes one, and
// Backspace; every other key is ignored.
void digit_field_key(DigitField* field, KeyPress press);
// The typed decimal number; an empty field gives 0.0.
double decimal_field_value(const DigitField* field);
// The typed whole number; an empty field gives 0.
int16_t plane_number_value(const DigitField* field);

// ---- Text fields ----

// A text typed at its end. It stays zero-terminated while it is typed.
struct TextField {
    char* text;     // the typed text; room for width characters and the terminator
    int16_t width;  // characters the field takes and shows, at most SCREEN_COLUMNS
    // Whether a key of this command may be typed behind the first `length`
    // characters of the text.
    bool (*accepts)(const char* text, std::size_t length, Command command);
};

// Backspace erases the last character; a key the field accepts is appended
// as its key value while the text is shorter than the width.
void text_field_key(const TextField& field, KeyPress press);
// Room for a text field as it is shown: a screen row and the terminator.
constexpr int SHOWN_TEXT_SIZE = SCREEN_COLUMNS + 1;
// The text as it is shown while it is typed: cut to the width, then the
// cursor mark and a blank as far as the width reaches.
void text_field_shown(const TextField& field, char (&shown)[SHOWN_TEXT_SIZE]);
