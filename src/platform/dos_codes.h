// The codes of the PC text screen and keyboard that TIRK keeps as they were:
// the 16 text colours, the bytes of the keys that have a control character,
// and the code page 437 characters of the single-line frame. The scan codes
// of the extended keys are in scan_codes.h.
#pragma once

#include <cstdint>

// The text colours; only the first eight can be backgrounds.
constexpr uint8_t DOS_BLACK = 0;
constexpr uint8_t DOS_BLUE = 1;
constexpr uint8_t DOS_GREEN = 2;
constexpr uint8_t DOS_CYAN = 3;
constexpr uint8_t DOS_RED = 4;
constexpr uint8_t DOS_MAGENTA = 5;
constexpr uint8_t DOS_BROWN = 6;
constexpr uint8_t DOS_LIGHT_GREY = 7;
constexpr uint8_t DOS_DARK_GREY = 8;
constexpr uint8_t DOS_LIGHT_BLUE = 9;
constexpr uint8_t DOS_LIGHT_GREEN = 10;
constexpr uint8_t DOS_LIGHT_CYAN = 11;
constexpr uint8_t DOS_LIGHT_RED = 12;
constexpr uint8_t DOS_LIGHT_MAGENTA = 13;
constexpr uint8_t DOS_YELLOW = 14;
constexpr uint8_t DOS_WHITE = 15;
// A bright colour is its dark form with this bit set.
constexpr uint8_t DOS_BRIGHT = 8;

// The bytes of the keys that type a control character.
constexpr unsigned char KEY_BYTE_BACKSPACE = 8;
constexpr unsigned char KEY_BYTE_ENTER = 13;
constexpr unsigned char KEY_BYTE_ESCAPE = 27;

// The single-line frame in code page 437.
constexpr unsigned char FRAME_TOP_LEFT = 218;      // ┌
constexpr unsigned char FRAME_TOP_RIGHT = 191;     // ┐
constexpr unsigned char FRAME_BOTTOM_RIGHT = 217;  // ┘
constexpr unsigned char FRAME_BOTTOM_LEFT = 192;   // └
constexpr unsigned char FRAME_VERTICAL = 179;      // │
constexpr unsigned char FRAME_HORIZONTAL = 196;    // ─
