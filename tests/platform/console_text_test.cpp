// The texts of the command-line forms: the program's own in the locale's
// character set, and names read from files or typed in a form that cannot
// steer the terminal.
#include <gtest/gtest.h>

#include <string>

#include "platform/console_text.h"
#include "support/console_locale.h"

namespace {

struct NameCase {
    std::string bytes;
    std::string shown;
};


TEST(VisibleName, ControlCharactersAndBackslashesAreEscapedInAUtf8Locale) {
    ConsoleLocale utf8;
    ASSERT_TRUE(utf8.available());
    const NameCase cases[] = {
        {"data/EINFACH.DAT", "data/EINFACH.DAT"},
        {"HÜTTE.DAT", "HÜTTE.DAT"},
        {"a\033]0;Titel\007.DAT", "a\\033]0;Titel\\007.DAT"},       // would set the window title
        {"A.DAT: DACH\nB.DAT", "A.DAT: DACH\\012B.DAT"},           // would forge a result line
        {"\r\t\x7f", "\\015\\011\\177"},
        {"a\\b", "a\\\\b"},                                         // the escape itself stays readable
        {"\xc2\x9b" "2J", "\\302\\2332J"},                          // CSI as a C1 control in UTF-8
        {"\xff\xfe.DAT", "\\377\\376.DAT"},                         // no UTF-8
        {"T\xc3", "T\\303"},                                        // cut off in the middle of a character
        {std::string("N\0L", 3), "N\\000L"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(visible_name(c.bytes), c.shown) << c.shown;
}

TEST(VisibleName, TheCLocaleShowsOnlyAscii) {
    ConsoleLocale plain("C");
    ASSERT_TRUE(plain.available());
    EXPECT_EQ(visible_name("HÜTTE\033"), "H\\303\\234TTE\\033");
    EXPECT_EQ(visible_name("A B~"), "A B~");
}

TEST(ConsoleText, ProgramTextsFollowTheLocale) {
    {
        ConsoleLocale utf8;
        ASSERT_TRUE(utf8.available());
        EXPECT_EQ(console_text("größer × Fläche"), "größer × Fläche");
    }
    ConsoleLocale plain("C");
    ASSERT_TRUE(plain.available());
    // As the screen shows them where the locale has no umlauts: the plain
    // letter of the glyph, '?' for what code page 437 has not either.
    EXPECT_EQ(console_text("Rückgabewert: Fläche Ä Ö Ü"), "Ruckgabewert: Flache A O U");
    EXPECT_EQ(console_text("80 × 25"), "80 x 25");
    EXPECT_EQ(console_text("½ €"), "? ?") << "code page 437 has ½ but no plain form of it; no € at all";
    EXPECT_EQ(console_text("ab\xff" "c"), "ab?c") << "a byte that is no UTF-8";
}

// A text typed on the command line: read into UTF-8 and counted in
// characters, refused where the locale cannot read it or where it holds
// what would steer the terminal or turn the direction of writing.
TEST(TypedText, IsReadInTheLocaleAndRefusedWhereItCannotBeShown) {
    ConsoleLocale utf8;
    ASSERT_TRUE(utf8.available());
    const struct {
        std::string bytes;
        TypedText::Verdict verdict;
        int characters;
    } cases[] = {
        {"Müller – 500 €", TypedText::READ, 14},
        {"", TypedText::READ, 0},
        {"\xf0\x9f\x8f\xa0 Haus", TypedText::READ, 6},  // a character beyond the first 65536
        {"a\tb", TypedText::CONTROL, 0},
        {"\033[2J", TypedText::CONTROL, 0},
        {"x\x7f", TypedText::CONTROL, 0},
        {"\xc2\x85", TypedText::CONTROL, 0},          // NEL, a C1 control
        {"a\u2028b", TypedText::CONTROL, 0},           // line separator
        {"\u202Eaus", TypedText::CONTROL, 0},          // right-to-left override
        {"\u2067x\u2069", TypedText::CONTROL, 0},     // an isolate
        {std::string("a\0b", 3), TypedText::CONTROL, 0},
        {"M\xfcller", TypedText::UNREADABLE, 0},       // Latin-1, no UTF-8
        {"T\xc3", TypedText::UNREADABLE, 0},           // cut off
        {"\xed\xa0\x80", TypedText::UNREADABLE, 0},  // a surrogate half
    };
    for (const auto& c : cases) {
        const TypedText typed = read_typed_text(c.bytes);
        EXPECT_EQ(typed.verdict, c.verdict) << visible_name(c.bytes);
        EXPECT_EQ(typed.characters, c.characters) << visible_name(c.bytes);
        EXPECT_EQ(typed.utf8, c.verdict == TypedText::READ ? c.bytes : "") << visible_name(c.bytes);
    }
}

}  // namespace
