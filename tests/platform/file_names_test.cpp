// Data-set names in code page 437 and file names in UTF-8: the umlauts and
// ß as Linux tools show them, both ways; names that are not UTF-8 or hold a
// character code page 437 has not are refused; nothing is written beyond
// the buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/file_names.h"

namespace {

struct NamePair {
    const char* cp437;
    const char* utf8;
};

const NamePair NAME_PAIRS[] = {
    {"DACH", "DACH"},
    {"H\x9ATTE", "H\xC3\x9CTTE"},             // HÜTTE
    {"STRA\xE1" "E", "STRA\xC3\x9F" "E"},      // STRAßE
    {"\x8E\x99\x9A\x84\x94\x81", "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC"},  // ÄÖÜäöü
    {"A B-1", "A B-1"},
    {"\xB3\xC4", "\xE2\x94\x82\xE2\x94\x80"},  // │─, three bytes each
    {"", ""},
};

TEST(FileNames, CodePage437NamesBecomeUtf8AndComeBack) {
    for (const NamePair& pair : NAME_PAIRS) {
        char utf8[64];
        ASSERT_TRUE(cp437_to_utf8_name(pair.cp437, utf8, sizeof utf8)) << pair.utf8;
        EXPECT_STREQ(utf8, pair.utf8);
        char cp437[64];
        ASSERT_TRUE(utf8_to_cp437_name(pair.utf8, cp437, sizeof cp437)) << pair.utf8;
        EXPECT_STREQ(cp437, pair.cp437);
    }
}

TEST(FileNames, EveryUpperHalfByteRoundTrips) {
    for (int byte = 128; byte < 256; ++byte) {
        const char name[] = {'A', static_cast<char>(byte), 'B', '\0'};
        char utf8[16];
        ASSERT_TRUE(cp437_to_utf8_name(name, utf8, sizeof utf8)) << byte;
        EXPECT_GT(std::strlen(utf8), 3u) << "byte " << byte << " must leave the ASCII range";
        char back[16];
        ASSERT_TRUE(utf8_to_cp437_name(utf8, back, sizeof back)) << byte;
        EXPECT_STREQ(back, name) << byte;
    }
}

TEST(FileNames, NamesThatAreNotUtf8OrNotCodePage437AreRefused) {
    const char* refused[] = {
        "T\x9AR",                  // a code page 437 byte, not UTF-8
        "T\xC3",                   // cut-off sequence at the end
        "T\xC3R",                  // lead byte without continuation
        "\x80X",                   // continuation byte without lead
        "\xC0\xAF",                // overlong '/'
        "\xE0\x80\xAF",            // overlong '/' in three bytes
        "\xED\xA0\x80",            // surrogate half
        "\xF4\x90\x80\x80",        // beyond U+10FFFF
        "\xFF",                    // never in UTF-8
        ("\xE2\x82\xAC" "URO"),    // € has no code page 437 form
        "\xF0\x9F\x98\x80",        // an emoji neither
        "\xE2\x98\xBA",            // ☺ is only the glyph of a control byte
    };
    for (const char* name : refused) {
        char out[16] = "stale";
        EXPECT_FALSE(utf8_to_cp437_name(name, out, sizeof out)) << name;
        EXPECT_STREQ(out, "") << name;
    }
}

TEST(FileNames, ABufferTooSmallIsRefusedWithoutOverrun) {
    struct Case {
        const char* cp437;
        std::size_t size;
        bool fits;
    };
    const Case cases[] = {
        {"H\x9ATTE", 7, true},   // 6 bytes and the terminator
        {"H\x9ATTE", 6, false},
        {"\xB3", 4, true},
        {"\xB3", 3, false},
        {"AB", 3, true},
        {"AB", 2, false},
        {"", 1, true},
    };
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(cp437_to_utf8_name(c.cp437, buffer, c.size), c.fits) << c.size;
        if (!c.fits) {
            EXPECT_EQ(buffer[0], '\0');
        }
        for (std::size_t i = c.size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "overrun at " << i;
    }
    char small[4];
    std::memset(small, '#', sizeof small);
    EXPECT_FALSE(utf8_to_cp437_name("ABCD", small, 4));
    EXPECT_STREQ(small, "");
    EXPECT_TRUE(utf8_to_cp437_name("ABC", small, 4));
    EXPECT_STREQ(small, "ABC");
}

}  // namespace
