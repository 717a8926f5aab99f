// The entry fields on their own: what a digit field shows after each run of
// keys and the value it gives, and how a text field is shown while typed.
#include <gtest/gtest.h>

#include <string>

#include "support/tirk_harness.h"
#include "ui/entry_field.h"

namespace {

constexpr char BACKSPACE = 8;

// Hands each character to the field as the key decoding would.
void type_into(DigitField* field, const std::string& keys) {
    // The field receives decoded keys, not raw characters. The cast keeps codes above 127 from
    // turning negative.
    for (char c : keys) {
        KeyPress press = NO_KEY_PRESS;
        press.command = decode_ordinary_key(static_cast<unsigned char>(c), &press.key);
        digit_field_key(field, press);
    }
}

struct DigitCase {
    const char* title;
    bool plane_number;  // the three-digit field; otherwise the decimal field
    std::string keys;
    std::string shown;
    // Also holds the plane number, which the test narrows to int16_t before comparing.
    double value;
};

// GoogleTest prints the parameter of a failed case with this operator, so the title appears
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DigitCase& c) { return out << c.title; }

// The decimal field shows seven characters and the plane number three: the typed text, the cursor
// mark "_" while there is room, then blanks. "1234.56" fills all seven, so its mark is gone. In
// "1,2,3" the second comma is dropped and the 3 becomes the second decimal, giving 1.23. In
// "12,\b345" the erased mark makes 3 and 4 whole digits again, and the 5 is refused as a fifth.
const DigitCase DIGIT_CASES[] = {
    {"decimal: empty", false, "", "_      ", 0.0},
    {"decimal: four digits, a fifth refused", false, "12345", "1234_  ", 1234.0},
    {"decimal: comma kept as full stop, two decimals", false, "1234,567", "1234.56", 1234.56},
    {"decimal: full stop after one digit", false, "7.25", "7.25_  ", 7.25},
    {"decimal: a second mark refused", false, "1,2,3", "1.23_  ", 1.23},
    {"decimal: mark first", false, ",5", ".5_    ", 0.5},
    {"decimal: erasing the mark allows four digits again", false, "12,\b345", "1234_  ", 1234.0},
    {"decimal: Backspace on empty", false, "\b\b1", "1_     ", 1.0},
    {"decimal: letters ignored", false, "1a2", "12_    ", 12.0},
    {"plane number: three digits, a fourth refused", true, "1234", "123", 123.0},
    {"plane number: no decimal mark", true, "1,2", "12_", 12.0},
    {"plane number: Backspace", true, "123\b", "12_", 12.0},
    {"plane number: empty", true, "", "_  ", 0.0},
};

class DigitFields : public testing::TestWithParam<DigitCase> {};

TEST_P(DigitFields, ShowTheTypedTextAndGiveItsValue) {
    const DigitCase& c = GetParam();
    start_fresh();
    DigitField field;
    if (c.plane_number)
        begin_plane_number_field(&field);
    else
        begin_decimal_field(&field);
    std::string keys = c.keys;
    for (char& k : keys)
        if (k == '\b') k = BACKSPACE;
    type_into(&field, keys);
    EXPECT_EQ(field.text, c.shown);
    if (c.plane_number)
        EXPECT_EQ(plane_number_value(&field), static_cast<int16_t>(c.value));
    else
        EXPECT_DOUBLE_EQ(decimal_field_value(&field), c.value);
}

INSTANTIATE_TEST_SUITE_P(Keys, DigitFields, testing::ValuesIn(DIGIT_CASES));

// The starting digit counts towards the four before the mark: 9 and then 999 fill them, and ",9"
// adds one decimal, which leaves one place for the cursor mark.
TEST(DigitFields, ADecimalFieldStartedByADigitHoldsIt) {
    start_fresh();
    DigitField field;
    begin_decimal_field_with(&field, '9');
    EXPECT_STREQ(field.text, "9_     ");
    type_into(&field, "999,9");
    EXPECT_STREQ(field.text, "9999.9_");
    EXPECT_DOUBLE_EQ(decimal_field_value(&field), 9999.9);
}

// A TextField needs a function that accepts or refuses keys; the drawing test types none, so this
// one takes everything.
bool any_key(const char*, std::size_t, Command) { return true; }

struct ShownCase {
    std::string text;
    int16_t width;
    std::string shown;
};

// The shown text is the typed text, "_" and a blank, cut off at the width. Seven letters in a
// width of 8 leave room for the mark but not the blank, eight leave room for neither, and a ninth
// letter is itself cut off.
TEST(TextFields, ShowTheCursorMarkAndABlankAsFarAsTheWidthReaches) {
    const ShownCase cases[] = {
        {"", 8, "_ "},     {"AB", 8, "AB_ "}, {"ABCDEFG", 8, "ABCDEFG_"},
        {"ABCDEFGH", 8, "ABCDEFGH"}, {"ABCDEFGHI", 8, "ABCDEFGH"}, {"AB", 3, "AB_"},
    };
    for (const ShownCase& c : cases) {
        char text[16];
        std::snprintf(text, sizeof text, "%s", c.text.c_str());
        char shown[SHOWN_TEXT_SIZE];
        text_field_shown(TextField{text, c.width, any_key}, shown);
        EXPECT_EQ(std::string(shown), c.shown) << c.text << " in " << c.width;
    }
}

TEST(TextFields, TakeAcceptedKeysUpToTheWidthAndEraseWithBackspace) {
    start_fresh();
    // Three characters, the width of the field, and the terminating zero.
    char text[4] = "";
    const TextField field{text, 3, [](const char*, std::size_t, Command command) { return command == CMD_CHAR; }};
    KeyPress press = NO_KEY_PRESS;
    // The c and the d would be accepted as characters, but the width of 3 is already used up by
    // "ab+".
    for (char c : std::string("ab+cd")) {
        press.command = decode_ordinary_key(static_cast<unsigned char>(c), &press.key);
        text_field_key(field, press);
    }
    EXPECT_STREQ(text, "ab+");
    text_field_key(field, KeyPress{CMD_BACKSPACE, KEY_BYTE_BACKSPACE});
    EXPECT_STREQ(text, "ab");
    // Backspace has just made room, so only the accept function can refuse this key: a digit
    // decodes to CMD_DIGIT, not CMD_CHAR.
    press.command = decode_ordinary_key('1', &press.key);
    text_field_key(field, press);
    EXPECT_STREQ(text, "ab") << "a key the field does not accept";
}

}  // namespace
