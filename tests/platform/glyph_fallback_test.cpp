// What a terminal without Unicode shows for each code page 437 byte.
#include <gtest/gtest.h>

#include "platform/glyph_fallback.h"

namespace {

// The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would never
// end.
TEST(GlyphFallback, EveryByteHasAPrintableAsciiForm) {
    for (int byte = 0; byte < 256; ++byte) {
        char plain = cp437_plain_form(static_cast<unsigned char>(byte));
        // The range 32 to 126 leaves out control characters and 127. The cast to int makes a
        // failure print the number and not a raw control character.
        EXPECT_TRUE(plain >= 32 && plain < 127) << "byte " << byte << " gives " << static_cast<int>(plain);
    }
    for (int byte = 32; byte < 127; ++byte) EXPECT_EQ(cp437_plain_form(static_cast<unsigned char>(byte)), byte);
}

// Signs that are not letters follow the same rule: the superscript two (253) becomes '2', and the
// no-break space (255) and byte 0 both become a blank.
TEST(GlyphFallback, LettersLoseOnlyTheirAccents) {
    struct Case {
        unsigned char byte;
        char plain;
    };
    const Case cases[] = {{132, 'a'}, {148, 'o'}, {129, 'u'}, {142, 'A'}, {153, 'O'}, {154, 'U'}, {225, 's'},
                          {130, 'e'}, {164, 'n'}, {128, 'C'}, {253, '2'}, {248, 'o'}, {255, ' '}, {0, ' '}};
    for (const Case& c : cases) EXPECT_EQ(cp437_plain_form(c.byte), c.plain) << static_cast<int>(c.byte);
}

// Double frames share their letter with single ones but may differ in plain form: 196 and 205 both
// give 'q', yet '-' and '='.
TEST(GlyphFallback, FramesUseTheLineDrawingSetOrPlusMinusBar) {
    struct Case {
        unsigned char byte;
        char letter;
        char plain;
    };
    const Case cases[] = {
        {218, 'l', '+'}, {191, 'k', '+'}, {217, 'j', '+'}, {192, 'm', '+'}, {179, 'x', '|'}, {196, 'q', '-'},
        {201, 'l', '+'}, {205, 'q', '='}, {186, 'x', '|'}, {197, 'n', '+'}, {195, 't', '+'}, {180, 'u', '+'},
        {194, 'w', '+'}, {193, 'v', '+'}, {219, '0', '#'}, {177, 'a', '#'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp437_line_drawing_letter(c.byte), c.letter) << static_cast<int>(c.byte);
        EXPECT_EQ(cp437_plain_form(c.byte), c.plain) << static_cast<int>(c.byte);
    }
    // A result of 0 means that the byte has no line-drawing letter.
    for (int letter_free : {65, 32, 132, 225})  // A, blank, ä, ß
        EXPECT_EQ(cp437_line_drawing_letter(static_cast<unsigned char>(letter_free)), 0) << letter_free;
}

}  // namespace
