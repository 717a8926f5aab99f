// Command codes: what a key press means to the menus, editors and questions.
#pragma once

#include <cstdint>

// The 16-bit command code of a key press.
using Command = int16_t;

constexpr Command CMD_NONE = 0;
constexpr Command CMD_F1 = 1;
constexpr Command CMD_F2 = 2;
constexpr Command CMD_F3 = 3;
constexpr Command CMD_F4 = 4;
constexpr Command CMD_F5 = 5;
constexpr Command CMD_F6 = 6;
constexpr Command CMD_F7 = 7;
constexpr Command CMD_F8 = 8;
constexpr Command CMD_F9 = 9;
constexpr Command CMD_F10 = 10;
constexpr Command CMD_UP = 13;
constexpr Command CMD_DOWN = 14;
constexpr Command CMD_LEFT = 15;
constexpr Command CMD_RIGHT = 16;
constexpr Command CMD_ESC = 17;
constexpr Command CMD_BACKSPACE = 18;
constexpr Command CMD_ENTER = 19;
constexpr Command CMD_DIGIT = 20;
constexpr Command CMD_CHAR = 21;
constexpr Command CMD_DELETE = 22;
constexpr Command CMD_PAGE_UP = 23;
constexpr Command CMD_PAGE_DOWN = 24;
constexpr Command CMD_P = 25;
constexpr Command CMD_DECIMAL = 26;


// One key press as the program takes it: what it means, and the key itself,
// the character of an ordinary key or the scan code of an extended key.
struct KeyPress {
    Command command;
    int16_t key;
};

constexpr KeyPress NO_KEY_PRESS{CMD_NONE, 0};
