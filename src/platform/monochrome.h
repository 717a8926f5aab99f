// How the cells of the grid show on a terminal without colours. The grid
// knows colours only; what sets a pair of colours apart without them is
// declared by the screen that uses the pair (its colour roles), and the
// presenter shows what was declared.
#pragma once

#include <cstdint>

enum class MonoShow : uint8_t {
    PLAIN,          // normal video
    REVERSED,       // reversed video, blanks included
    REVERSED_TEXT,  // reversed where there is text; a run of blanks only between such text
};

struct Monochrome {
    MonoShow show;
    bool bold;  // bold as well as reversed
};

constexpr Monochrome MONO_PLAIN{MonoShow::PLAIN, false};

// Declares how cells in text colour `fg` (0 to 15) on background `bg`
// (0 to 7) show without colours. A pair never declared is plain.
void declare_monochrome(int fg, int bg, Monochrome look);
Monochrome monochrome_of(int fg, int bg);
