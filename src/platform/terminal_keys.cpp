#include "platform/terminal_keys.h"

#include "platform/cp437.h"

namespace {

// Scan codes of the PC keyboard's extended keys.
constexpr unsigned char SCAN_F1 = 59;            // to F10 = 68
constexpr unsigned char SCAN_SHIFT_F1 = 84;      // to Shift+F10 = 93
constexpr unsigned char SCAN_CTRL_F1 = 94;       // to Ctrl+F10 = 103
constexpr unsigned char SCAN_ALT_F1 = 104;       // to Alt+F10 = 113
constexpr unsigned char SCAN_F11 = 133;          // F11, F12
constexpr unsigned char SCAN_SHIFT_F11 = 135;    // Shift+F11, Shift+F12
constexpr unsigned char SCAN_CTRL_F11 = 137;     // Ctrl+F11, Ctrl+F12
constexpr unsigned char SCAN_ALT_F11 = 139;      // Alt+F11, Alt+F12
constexpr unsigned char SCAN_ALT_1 = 120;        // Alt+1 to Alt+9, then Alt+0 = 129
constexpr unsigned char SCAN_ALT_MINUS = 130;
constexpr unsigned char SCAN_ALT_EQUALS = 131;
constexpr unsigned char SCAN_BACK_TAB = 15;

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
    if (ch == 0) return extended(3, bytes);  // Ctrl+Space, as the PC keyboard gives it
    if (ch == 127) return ordinary(8, bytes);
    if (ch < 128) return ordinary(static_cast<unsigned char>(ch), bytes);
    int byte = unicode_to_cp437(ch);
    if (byte < 0) return 0;
    return ordinary(static_cast<unsigned char>(byte), bytes);
}

int dos_bytes_for_key(TerminalKey key, unsigned char bytes[2]) {
    switch (key) {
        case TerminalKey::UP: return extended(72, bytes);
        case TerminalKey::DOWN: return extended(80, bytes);
        case TerminalKey::LEFT: return extended(75, bytes);
        case TerminalKey::RIGHT: return extended(77, bytes);
        case TerminalKey::PAGE_UP: return extended(73, bytes);
        case TerminalKey::PAGE_DOWN: return extended(81, bytes);
        case TerminalKey::HOME: return extended(71, bytes);
        case TerminalKey::END: return extended(79, bytes);
        case TerminalKey::INSERT: return extended(82, bytes);
        case TerminalKey::DELETE: return extended(83, bytes);
        case TerminalKey::KEYPAD_CENTRE: return extended(76, bytes);
        case TerminalKey::BACK_TAB: return extended(SCAN_BACK_TAB, bytes);
        case TerminalKey::BACKSPACE: return ordinary(8, bytes);
        case TerminalKey::ENTER: return ordinary(13, bytes);
    }
    return 0;
}

int dos_bytes_for_function_key(int number, unsigned char bytes[2]) {
    if (number < 1 || number > 63) return 0;
    int group = (number - 1) / 12;  // 0 alone, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt, 5 Alt+Shift
    int key = (number - 1) % 12;    // 0 for F1 to 11 for F12
    static constexpr unsigned char FIRST_OF_TEN[6] = {SCAN_F1, SCAN_SHIFT_F1, SCAN_CTRL_F1,
                                                      SCAN_CTRL_F1, SCAN_ALT_F1, SCAN_ALT_F1};
    static constexpr unsigned char ELEVENTH[6] = {SCAN_F11, SCAN_SHIFT_F11, SCAN_CTRL_F11,
                                                  SCAN_CTRL_F11, SCAN_ALT_F11, SCAN_ALT_F11};
    if (key < 10) return extended(static_cast<unsigned char>(FIRST_OF_TEN[group] + key), bytes);
    return extended(static_cast<unsigned char>(ELEVENTH[group] + key - 10), bytes);
}

int dos_bytes_for_alt_character(char32_t ch, unsigned char bytes[2]) {
    if (ch >= 'a' && ch <= 'z') return extended(LETTER_SCAN_CODES[ch - 'a'], bytes);
    if (ch >= 'A' && ch <= 'Z') return extended(LETTER_SCAN_CODES[ch - 'A'], bytes);
    if (ch >= '1' && ch <= '9') return extended(static_cast<unsigned char>(SCAN_ALT_1 + (ch - '1')), bytes);
    if (ch == '0') return extended(SCAN_ALT_1 + 9, bytes);
    if (ch == '-') return extended(SCAN_ALT_MINUS, bytes);
    if (ch == '=') return extended(SCAN_ALT_EQUALS, bytes);
    return 0;
}
