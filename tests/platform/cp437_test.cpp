// The code page 437 table: every character of the upper half has one
// Unicode form and comes back from it; the literal suffix converts as the
// table says; whole texts convert both ways.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace {

TEST(Cp437, UpperHalfRoundTripsThroughUnicode) {
    std::set<char32_t> seen;
    for (int byte = 128; byte < 256; ++byte) {
        char32_t ch = cp437_to_unicode(static_cast<unsigned char>(byte));
        EXPECT_GE(ch, 0xA0u) << byte;
        EXPECT_EQ(unicode_to_cp437(ch), byte) << "U+" << std::hex << static_cast<unsigned>(ch);
        seen.insert(ch);
    }
    EXPECT_EQ(seen.size(), 128u) << "two bytes share a character";
}

TEST(Cp437, AsciiIsItselfAndControlBytesShowTheirGlyphs) {
    for (int byte = 32; byte < 127; ++byte) {
        EXPECT_EQ(cp437_to_unicode(static_cast<unsigned char>(byte)), static_cast<char32_t>(byte));
        EXPECT_EQ(unicode_to_cp437(static_cast<char32_t>(byte)), byte);
    }
    EXPECT_EQ(cp437_to_unicode(0), U' ');
    EXPECT_EQ(cp437_to_unicode(1), U'\u263A');
    EXPECT_EQ(cp437_to_unicode(24), U'\u2191');
    EXPECT_EQ(cp437_to_unicode(127), U'\u2302');
}

TEST(Cp437, KnowsTheGermanLettersAndTheFrameCharacters) {
    struct Case {
        char32_t ch;
        int byte;
    };
    const Case cases[] = {
        {U'ä', 132}, {U'ö', 148}, {U'ü', 129}, {U'Ä', 142}, {U'Ö', 153}, {U'Ü', 154}, {U'ß', 225},
        {U'┌', 218}, {U'┐', 191}, {U'┘', 217}, {U'└', 192}, {U'│', 179}, {U'─', 196}, {U'°', 248},
        {U'€', -1},  {U'ł', -1},  {U'\u263A', -1},  // no code page 437 form (or only a glyph of a control byte)
    };
    for (const Case& c : cases)
        EXPECT_EQ(unicode_to_cp437(c.ch), c.byte) << "U+" << std::hex << static_cast<unsigned>(c.ch);
}

TEST(Cp437, LiteralSuffixConvertsAtCompileTime) {
    const char* text = "Unzulässige Eingabe."_cp;
    ASSERT_EQ(std::strlen(text), 20u);
    EXPECT_EQ(static_cast<unsigned char>(text[5]), 132);
    EXPECT_STREQ("DACH-GRUNDFLÄCHE"_cp, "DACH-GRUNDFL\x8E" "CHE");
    EXPECT_STREQ("HÖHE ß"_cp, "H\x99HE \xE1");
}

// Byte 127 is shown as a house glyph that typing gives back as no byte.
TEST(Cp437Text, EveryByteFromSpaceUpButDeleteComesBackFromItsUtf8Form) {
    std::string all;
    for (int byte = 32; byte < 256; ++byte)
        if (byte != 127) all.push_back(static_cast<char>(byte));
    const std::string utf8 = cp437_to_utf8(all);
    EXPECT_EQ(utf8_to_cp437(utf8), all);
    EXPECT_EQ(cp437_to_utf8("H\x99HE \xE1"), "HÖHE ß");
    EXPECT_EQ(cp437_to_utf8("\xC4\xCD"), "─═") << "three-byte forms";
}

TEST(Cp437Text, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(utf8_to_cp437("a€b"), "a?b");
    EXPECT_EQ(utf8_to_cp437(cp437_to_utf8("\x7F")), "?");
    EXPECT_EQ(utf8_to_cp437("x\xF0\x9F\x98\x80"), "x?") << "a four-byte character without a form";
    EXPECT_EQ(utf8_to_cp437("x\xC0\xAFy"), "x??y") << "an overlong form, byte by byte";
    EXPECT_EQ(utf8_to_cp437("ok\xC3"), "ok?") << "a sequence cut off at the end";
}

}  // namespace
