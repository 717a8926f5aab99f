// The decimal entry field of the coordinates and of the height: at most four
// digits before the decimal mark, one mark (comma or full stop, kept as a
// full stop) and two digits after it, an underscore marking the next place.
#pragma once

#include <cstdint>

constexpr int NUMBER_ENTRY_WIDTH = 7;

struct NumberEntry {
    char text[NUMBER_ENTRY_WIDTH + 1];  // the characters as shown while typing
    int16_t position;                   // index of the last character typed; -1 when empty
    bool decimal_typed;                 // a decimal mark has been typed
    int16_t digit_limit;                // highest index a further character may take
};

// An empty field: the cursor mark at the first place.
void number_entry_begin_empty(NumberEntry* entry);
// A field whose first character is the digit that started the entry.
void number_entry_begin_with(NumberEntry* entry, char digit);
// Acts on the key in last_command and last_key: digits, the decimal mark and
// Backspace; every other key is ignored.
void number_entry_key(NumberEntry* entry);
// The typed number; an empty field gives 0.0.
double number_entry_value(const NumberEntry* entry);
