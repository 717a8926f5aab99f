/*
 * Edits a decimal number inside a fixed seven-character text that holds the typed characters, the
 * cursor mark and the blanks together. A begin function must set up the entry first;
 * number_entry_key then acts on the key found in state, and number_entry_value parses the text
 * itself.
 */
#include "ui/number_entry.h"

#include <cstdlib>
#include <cstring>

#include "core/program_state.h"
#include "core/commands.h"

namespace {

constexpr int16_t LAST_INDEX = NUMBER_ENTRY_WIDTH - 1;
// Index 3 is the fourth digit.
constexpr int16_t DIGITS_BEFORE_MARK_LIMIT = 3;

void put_character(NumberEntry* entry, char c) {
    if (entry->position >= entry->digit_limit) return;
    ++entry->position;
    entry->text[entry->position] = c;
    // A full field such as "1234.56" has no place left for the cursor mark.
    if (entry->position < LAST_INDEX) entry->text[entry->position + 1] = '_';
}

void erase_last(NumberEntry* entry) {
    if (entry->position < 0) return;
    // Has to look at the character before the underscore replaces it.
    if (entry->text[entry->position] == '.') {
        entry->decimal_typed = false;
        entry->digit_limit = DIGITS_BEFORE_MARK_LIMIT;
    }
    if (entry->position < LAST_INDEX) entry->text[entry->position + 1] = ' ';
    entry->text[entry->position] = '_';
    --entry->position;
}

}  // namespace

void number_entry_begin_empty(NumberEntry* entry) {
    std::memcpy(entry->text, "_      ", sizeof entry->text);
    entry->position = -1;
    entry->decimal_typed = false;
    entry->digit_limit = DIGITS_BEFORE_MARK_LIMIT;
}

void number_entry_begin_with(NumberEntry* entry, char digit) {
    std::memcpy(entry->text, " _     ", sizeof entry->text);
    entry->text[0] = digit;
    entry->position = 0;
    entry->decimal_typed = false;
    entry->digit_limit = DIGITS_BEFORE_MARK_LIMIT;
}

void number_entry_key(NumberEntry* entry) {
    switch (state.last_command) {
        case CMD_DIGIT: put_character(entry, static_cast<char>(state.last_key)); break;
        case CMD_DECIMAL:
            if (entry->decimal_typed) break;
            entry->decimal_typed = true;
            // After "12" the position is 1 and the limit becomes 4: the mark at 2, digits at 3 and
            // 4. The limit is raised first, since after four digits put_character would refuse the
            // mark.
            entry->digit_limit = static_cast<int16_t>(entry->position + 3);
            put_character(entry, '.');
            break;
        case CMD_BACKSPACE: erase_last(entry); break;
        default: break;
    }
}

// strtod stops at the underscore: "12.5_  " gives 12.5.
double number_entry_value(const NumberEntry* entry) { return std::strtod(entry->text, nullptr); }
