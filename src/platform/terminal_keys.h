// The keys of the terminal turned into the keyboard byte stream of TIRK:
// an ordinary key is its code page 437 byte, an extended key a zero byte and
// the scan code the PC keyboard gives that key. The presenter recognises the
// keys; these functions only translate, so that the table can be checked
// without a terminal. Each stores 0, 1 or 2 bytes and returns their number;
// 0 means the key has no form the program knows and is dropped.
#pragma once

enum class TerminalKey {
    UP,
    DOWN,
    LEFT,
    RIGHT,
    PAGE_UP,
    PAGE_DOWN,
    HOME,
    END,
    INSERT,
    DELETE,
    BACKSPACE,
    ENTER,          // the keypad's Enter
    BACK_TAB,       // Shift+Tab
    KEYPAD_CENTRE,  // the 5 of the keypad without Num Lock
};

// A typed character (a Unicode code point): umlauts and ß become their code
// page 437 bytes, Delete (127) and Backspace become 8.
int dos_bytes_for_character(char32_t ch, unsigned char bytes[2]);

// A cursor, editing or keypad key.
int dos_bytes_for_key(TerminalKey key, unsigned char bytes[2]);

// Function key `number` in the terminal's numbering: 1 to 12 alone, 13 to 24
// with Shift, 25 to 36 with Ctrl, 37 to 48 with Ctrl+Shift (taken as Ctrl),
// 49 to 60 with Alt, 61 to 63 with Alt+Shift (taken as Alt).
int dos_bytes_for_function_key(int number, unsigned char bytes[2]);

// A character typed with Alt (the terminal sends Esc before it): letters and
// the digit row have scan codes; everything else is dropped.
int dos_bytes_for_alt_character(char32_t ch, unsigned char bytes[2]);

// A cursor or editing key pressed together with Shift, Alt or Ctrl, the
// modifiers given as the terminal encodes them: 1 + (1 for Shift, 2 for Alt,
// 4 for Ctrl). Shift leaves the key as it is; Ctrl and Alt give their own
// scan codes; without one the key is dropped.
int dos_bytes_for_modified_key(TerminalKey key, int modifiers, unsigned char bytes[2]);

// A key by the name the terminal description gives it: "kUP5" is Ctrl+Up,
// "kLFT3" Alt+Left (the digit is the modifiers as above).
int dos_bytes_for_key_name(const char* name, unsigned char bytes[2]);

// A key as the escape sequence it sends, given without the leading Esc
// ("[A", "[1;5C", "[3~", "OP", "[15;2~"), for sequences that the terminal
// description does not name.
int dos_bytes_for_escape_sequence(const char* sequence, unsigned char bytes[2]);

// Where the rest of a key comes from: `next` stores the next character that
// arrived with it and returns true, or returns false when none did.
struct KeyCharacters {
    bool (*next)(void* context, char32_t* ch);
    void* context;
};

// An escape sequence whose introducer ('[' or 'O') came right after Esc:
// reads the rest of it from `rest` up to its final character (or as much as
// arrived), then gives the key it stands for, if any.
int dos_bytes_for_sequence_after_escape(char32_t introducer, KeyCharacters rest, unsigned char bytes[2]);
