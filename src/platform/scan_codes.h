// The scan codes of the PC keyboard's extended keys: the byte that follows
// the zero byte in the keyboard byte stream. The terminal key table writes
// them, the key decoding reads them and the tests type them.
#pragma once

constexpr unsigned char SCAN_CTRL_SPACE = 3;      // as the PC keyboard gives it
constexpr unsigned char SCAN_BACK_TAB = 15;       // Shift+Tab
constexpr unsigned char SCAN_F1 = 59;             // to F10 = 68
constexpr unsigned char SCAN_F10 = 68;
constexpr unsigned char SCAN_HOME = 71;
constexpr unsigned char SCAN_UP = 72;
constexpr unsigned char SCAN_PAGE_UP = 73;
constexpr unsigned char SCAN_LEFT = 75;
constexpr unsigned char SCAN_KEYPAD_CENTRE = 76;  // the keypad's 5 without Num Lock
constexpr unsigned char SCAN_RIGHT = 77;
constexpr unsigned char SCAN_END = 79;
constexpr unsigned char SCAN_DOWN = 80;
constexpr unsigned char SCAN_PAGE_DOWN = 81;
constexpr unsigned char SCAN_INSERT = 82;
constexpr unsigned char SCAN_DELETE = 83;
constexpr unsigned char SCAN_SHIFT_F1 = 84;       // to Shift+F10 = 93
constexpr unsigned char SCAN_CTRL_F1 = 94;        // to Ctrl+F10 = 103
constexpr unsigned char SCAN_ALT_F1 = 104;        // to Alt+F10 = 113
constexpr unsigned char SCAN_ALT_1 = 120;         // Alt+1 to Alt+9, then Alt+0 = 129
constexpr unsigned char SCAN_ALT_MINUS = 130;
constexpr unsigned char SCAN_ALT_EQUALS = 131;
constexpr unsigned char SCAN_F11 = 133;           // F11, F12
constexpr unsigned char SCAN_SHIFT_F11 = 135;     // Shift+F11, Shift+F12
constexpr unsigned char SCAN_CTRL_F11 = 137;      // Ctrl+F11, Ctrl+F12
constexpr unsigned char SCAN_ALT_F11 = 139;       // Alt+F11, Alt+F12
