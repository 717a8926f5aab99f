// How a terminal that cannot show Unicode shows the characters of code page
// 437: frame and block characters through the terminal's line-drawing set,
// everything else as the nearest plain ASCII character.
#pragma once

// The letter that selects the glyph in the VT100 line-drawing set ('l' is
// the top-left corner, 'q' the horizontal line, ...), or 0 when the set has
// no glyph for the byte. Double lines are shown as single lines.
char cp437_line_drawing_letter(unsigned char byte);

// A printable ASCII character close to the byte's glyph: the letter without
// its accent, '+' for a corner, '-' and '|' for lines, '#' for blocks.
char cp437_plain_form(unsigned char byte);
