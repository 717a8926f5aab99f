/*
 * Turns characters, key names and escape sequences from the terminal into DOS keyboard bytes, all
 * stored through two small helpers. An escape sequence is first collected up to its final
 * character, then parsed into a key or a function key number plus modifiers, and handed to the
 * plain, modified or function key translation; a key name joins at the modified step. Modifiers
 * travel in the terminal's form, 1 plus a set of bits, so 1 means none. Nothing is kept between
 * calls, and a result of 0 leaves the caller's bytes untouched.
 */
#include "platform/terminal_keys.h"

#include <cstring>

#include "platform/cp437.h"
#include "platform/scan_codes.h"

namespace {

int extended(unsigned char scan_code, unsigned char bytes[2]) {
    bytes[0] = 0;
    bytes[1] = scan_code;
    return 2;
}

int ordinary(unsigned char byte, unsigned char bytes[2]) {
    bytes[0] = byte;
    return 1;
}

// The scan codes of the letter keys, by letter: the rows Q to P, A to L and
// Z to M of the keyboard.
constexpr unsigned char LETTER_SCAN_CODES[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A to M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N to Z
};

}  // namespace

int dos_bytes_for_character(char32_t ch, unsigned char bytes[2]) {
    // As an ordinary byte, 0 would look like the start of an extended key. Terminals send it for
    // Ctrl+Space, so it gets that key's scan code.
    if (ch == 0) return extended(SCAN_CTRL_SPACE, bytes);
    // Has to come before the test for ASCII below, which would pass 127 through unchanged.
    if (ch == 127) return ordinary(8, bytes);
    if (ch < 128) return ordinary(static_cast<unsigned char>(ch), bytes);
    int byte = unicode_to_cp437(ch);
    // A negative result means the code page has no such character, so the key is dropped.
    if (byte < 0) return 0;
    return ordinary(static_cast<unsigned char>(byte), bytes);
}

int dos_bytes_for_key(TerminalKey key, unsigned char bytes[2]) {
    switch (key) {
        case TerminalKey::UP: return extended(SCAN_UP, bytes);
        case TerminalKey::DOWN: return extended(SCAN_DOWN, bytes);
        case TerminalKey::LEFT: return extended(SCAN_LEFT, bytes);
        case TerminalKey::RIGHT: return extended(SCAN_RIGHT, bytes);
        case TerminalKey::PAGE_UP: return extended(SCAN_PAGE_UP, bytes);
        case TerminalKey::PAGE_DOWN: return extended(SCAN_PAGE_DOWN, bytes);
        case TerminalKey::HOME: return extended(SCAN_HOME, bytes);
        case TerminalKey::END: return extended(SCAN_END, bytes);
        case TerminalKey::INSERT: return extended(SCAN_INSERT, bytes);
        case TerminalKey::DELETE: return extended(SCAN_DELETE, bytes);
        case TerminalKey::KEYPAD_CENTRE: return extended(SCAN_KEYPAD_CENTRE, bytes);
        case TerminalKey::BACK_TAB: return extended(SCAN_BACK_TAB, bytes);
        case TerminalKey::BACKSPACE: return ordinary(8, bytes);
        case TerminalKey::ENTER: return ordinary(13, bytes);
    }
    // Every enumerator returns above, so only a value outside the enum gets here. Without a
    // default case the compiler can warn about a key added later.
    return 0;
}

int dos_bytes_for_function_key(int number, unsigned char bytes[2]) {
    // The upper limit also keeps the table lookups in range: 63 gives group 62 / 12 = 5, the last
    // entry.
    if (number < 1 || number > 63) return 0;
    int group = (number - 1) / 12;  // 0 alone, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt, 5 Alt+Shift
    int key = (number - 1) % 12;    // 0 for F1 to 11 for F12
    // F1 to F10 have consecutive scan codes, F11 and F12 a separate pair, hence two tables of
    // first codes. Number 36 is group 2, key 11, so it becomes SCAN_CTRL_F11 + 1.
    static constexpr unsigned char FIRST_OF_TEN[6] = {SCAN_F1, SCAN_SHIFT_F1, SCAN_CTRL_F1,
                                                      SCAN_CTRL_F1, SCAN_ALT_F1, SCAN_ALT_F1};
    static constexpr unsigned char ELEVENTH[6] = {SCAN_F11, SCAN_SHIFT_F11, SCAN_CTRL_F11,
                                                  SCAN_CTRL_F11, SCAN_ALT_F11, SCAN_ALT_F11};
    if (key < 10) return extended(static_cast<unsigned char>(FIRST_OF_TEN[group] + key), bytes);
    return extended(static_cast<unsigned char>(ELEVENTH[group] + key - 10), bytes);
}

int dos_bytes_for_alt_character(char32_t ch, unsigned char bytes[2]) {
    // Scan codes follow the keyboard rows, not the alphabet, so letters need the table. Both cases
    // give the same code: 'b' and 'B' are index 1, code 48.
    if (ch >= 'a' && ch <= 'z') return extended(LETTER_SCAN_CODES[ch - 'a'], bytes);
    if (ch >= 'A' && ch <= 'Z') return extended(LETTER_SCAN_CODES[ch - 'A'], bytes);
    if (ch >= '1' && ch <= '9') return extended(static_cast<unsigned char>(SCAN_ALT_1 + (ch - '1')), bytes);
    // The 0 key sits to the right of 9, so its code is the tenth of the row, not the one before
    // SCAN_ALT_1.
    if (ch == '0') return extended(SCAN_ALT_1 + 9, bytes);
    if (ch == '-') return extended(SCAN_ALT_MINUS, bytes);
    if (ch == '=') return extended(SCAN_ALT_EQUALS, bytes);
    return 0;
}

namespace {

// The modifier bits as they stand once 1 has been subtracted from the terminal's value.
constexpr int SHIFT = 1, ALT = 2, CTRL = 4;

struct ModifiedCodes {
    TerminalKey key;
    unsigned char with_ctrl, with_alt;
};

// A key not listed here, such as KEYPAD_CENTRE, is dropped when Ctrl or Alt is held.
constexpr ModifiedCodes MODIFIED_CODES[] = {
    {TerminalKey::UP, 141, 152},       {TerminalKey::DOWN, 145, 160},
    {TerminalKey::LEFT, 115, 155},     {TerminalKey::RIGHT, 116, 157},
    {TerminalKey::HOME, 119, 151},     {TerminalKey::END, 117, 159},
    {TerminalKey::PAGE_UP, 132, 153},  {TerminalKey::PAGE_DOWN, 118, 161},
    {TerminalKey::INSERT, 146, 162},   {TerminalKey::DELETE, 147, 163},
};

// Function key numbers of the terminal for F1 to F12 with these modifiers.
int function_key_number(int key, int modifiers) {
    // Modifiers 6 give flags 5, Ctrl and Shift, so group 3 and F1 becomes 37. Ctrl is tested
    // first, so Ctrl+Alt counts as Ctrl. F4 with Alt+Shift gives 4 + 60 = 64, which
    // dos_bytes_for_function_key drops.
    int flags = modifiers - 1;
    int group = 0;
    if ((flags & CTRL) != 0)
        group = (flags & SHIFT) != 0 ? 3 : 2;
    else if ((flags & ALT) != 0)
        group = (flags & SHIFT) != 0 ? 5 : 4;
    else if ((flags & SHIFT) != 0)
        group = 1;
    return key + 12 * group;
}

struct NamedKey {
    const char* name;
    TerminalKey key;
};

// No name is the beginning of another, so the first prefix that matches settles the key whatever
// the order.
constexpr NamedKey KEY_NAMES[] = {
    {"kUP", TerminalKey::UP},     {"kDN", TerminalKey::DOWN},      {"kLFT", TerminalKey::LEFT},
    {"kRIT", TerminalKey::RIGHT}, {"kHOM", TerminalKey::HOME},     {"kEND", TerminalKey::END},
    {"kPRV", TerminalKey::PAGE_UP}, {"kNXT", TerminalKey::PAGE_DOWN}, {"kIC", TerminalKey::INSERT},
    {"kDC", TerminalKey::DELETE},
};

// The key of a CSI or SS3 sequence's final character.
bool key_of_final(char final, TerminalKey* key) {
    switch (final) {
        case 'A': *key = TerminalKey::UP; return true;
        case 'B': *key = TerminalKey::DOWN; return true;
        case 'C': *key = TerminalKey::RIGHT; return true;
        case 'D': *key = TerminalKey::LEFT; return true;
        case 'H': *key = TerminalKey::HOME; return true;
        case 'F': *key = TerminalKey::END; return true;
        case 'E': *key = TerminalKey::KEYPAD_CENTRE; return true;
        default: return false;
    }
}

// The key of a "CSI number ~" sequence, or a function key number 1 to 12.
bool key_of_tilde_number(int number, TerminalKey* key, int* function_key) {
    *function_key = 0;
    // Terminals disagree about Home and End, so both numbers of each are accepted.
    switch (number) {
        case 1: case 7: *key = TerminalKey::HOME; return true;
        case 2: *key = TerminalKey::INSERT; return true;
        case 3: *key = TerminalKey::DELETE; return true;
        case 4: case 8: *key = TerminalKey::END; return true;
        case 5: *key = TerminalKey::PAGE_UP; return true;
        case 6: *key = TerminalKey::PAGE_DOWN; return true;
        default: break;
    }
    // The numbers have gaps at 16 and 22, so the position in the table gives the key: 17 is at
    // index 5 and means F6.
    static constexpr int FUNCTION_KEY_CODES[12] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    for (int i = 0; i < 12; ++i)
        if (FUNCTION_KEY_CODES[i] == number) *function_key = i + 1;
    return *function_key != 0;
}

// A function key number other than 0 takes precedence, and `key` is then ignored.
int key_with_modifiers(TerminalKey key, int function_key, int modifiers, unsigned char bytes[2]) {
    if (function_key != 0) return dos_bytes_for_function_key(function_key_number(function_key, modifiers), bytes);
    if (modifiers <= 1) return dos_bytes_for_key(key, bytes);
    return dos_bytes_for_modified_key(key, modifiers, bytes);
}

}  // namespace

int dos_bytes_for_modified_key(TerminalKey key, int modifiers, unsigned char bytes[2]) {
    int flags = modifiers - 1;
    // Modifiers 1 and 2, nothing or Shift alone, give the plain key. With both Ctrl and Alt the
    // Ctrl code wins: Up with modifiers 7 has flags 6 and yields 141.
    if (flags <= 0 || flags == SHIFT) return dos_bytes_for_key(key, bytes);
    for (const ModifiedCodes& codes : MODIFIED_CODES)
        if (codes.key == key) return extended((flags & CTRL) != 0 ? codes.with_ctrl : codes.with_alt, bytes);
    return 0;
}

int dos_bytes_for_key_name(const char* name, unsigned char bytes[2]) {
    for (const NamedKey& named : KEY_NAMES) {
        std::size_t length = std::strlen(named.name);
        if (std::strncmp(name, named.name, length) != 0) continue;
        const char* rest = name + length;
        // Exactly one digit from 2 to 8 must follow the prefix. A bare "kUP" fails at its
        // terminating zero, before rest[1] would be read.
        if (rest[0] < '2' || rest[0] > '8' || rest[1] != '\0') return 0;
        return dos_bytes_for_modified_key(named.key, rest[0] - '0', bytes);
    }
    return 0;
}

int dos_bytes_for_escape_sequence(const char* sequence, unsigned char bytes[2]) {
    std::size_t length = std::strlen(sequence);
    if (length < 2 || (sequence[0] != '[' && sequence[0] != 'O')) return 0;
    char final = sequence[length - 1];
    // The Linux console's F1 to F5: "[[A" to "[[E".
    if (sequence[0] == '[' && sequence[1] == '[' && length == 3 && final >= 'A' && final <= 'E')
        return dos_bytes_for_function_key(final - 'A' + 1, bytes);
    // Parameters: the key's number, then the modifiers ("1;5" or "5" after O).
    int numbers[2] = {0, 0};
    int count = 0;
    for (const char* p = sequence + 1; p < sequence + length - 1; ++p) {
        if (*p == ';') {
            // A second semicolon is refused, which also keeps the index into `numbers` at 0 or 1.
            if (++count > 1) return 0;
        } else if (*p >= '0' && *p <= '9') {
            numbers[count] = numbers[count] * 10 + (*p - '0');
            // Checked after each digit, so a long run of digits cannot overflow.
            if (numbers[count] > 99) return 0;
        } else {
            return 0;
        }
    }
    // "[1;5C" takes the 5 after the semicolon; "O5P" has one number, and after O that is the
    // modifiers, so it becomes Ctrl+F1. A lone number after '[' names the key instead, as in
    // "[3~".
    int modifiers = count == 1 ? numbers[1] : (sequence[0] == 'O' ? numbers[0] : 0);
    if (modifiers == 0) modifiers = 1;
    // 8 is 1 plus all three bits, the highest value the flags can express.
    if (modifiers > 8) return 0;
    // Only a starting value; it is either replaced below or ignored because function_key is set.
    TerminalKey key = TerminalKey::UP;
    int function_key = 0;
    if (final == '~') {
        if (!key_of_tilde_number(numbers[0], &key, &function_key)) return 0;
    } else if (final >= 'P' && final <= 'S') {
        function_key = final - 'P' + 1;
    } else if (final == 'Z') {
        return dos_bytes_for_key(TerminalKey::BACK_TAB, bytes);
    } else if (!key_of_final(final, &key)) {
        return 0;
    }
    return key_with_modifiers(key, function_key, modifiers, bytes);
}

int dos_bytes_for_sequence_after_escape(char32_t introducer, KeyCharacters rest, unsigned char bytes[2]) {
    char sequence[16];
    std::size_t length = 0;
    sequence[length++] = static_cast<char>(introducer);
    char32_t c;
    // Parameter characters continue the sequence, anything else ends it; so
    // do the digit of a modified SS3 key and the second '[' of the Linux
    // console's F1 to F5.
    while (length + 1 < sizeof sequence && rest.next(rest.context, &c)) {
        sequence[length++] = static_cast<char>(c);
        bool parameter = c >= 0x20 && c <= 0x3F;
        bool first_after_o = introducer == 'O' && length == 2 && c >= '0' && c <= '9';
        if (!parameter && !first_after_o && !(introducer == '[' && length == 2 && c == '[')) break;
        if (c > 0x7E) break;
    }
    // If the characters ran out early, the text ends in a digit or semicolon, or is the introducer
    // alone, and the parser returns 0 for it.
    sequence[length] = '\0';
    return dos_bytes_for_escape_sequence(sequence, bytes);
}
