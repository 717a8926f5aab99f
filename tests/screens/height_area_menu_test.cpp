// The height and area menu with its two entry fields, reached from the main
// menu with F3.
#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"
#include "screens/edited_tables.h"
#include "support/tirk_harness.h"
#include "ui/commands.h"
#include "app/screen_redraw.h"
#include "ui/screen.h"

namespace {

// The first number is the text colour, the second the background: light green while typing, light
// grey once stored.
constexpr Colours TYPING{10, 0};
constexpr Colours STORED{7, 0};
constexpr int FIELD_ROW_PLANE = 11;
constexpr int FIELD_ROW_HEIGHT = 12;
constexpr int FIELD_COLUMN = 30;

// The message field of the message line: 70 characters from column 3.
std::string message_line() { return screen_text(25, 3, 70); }
// Counts in screen cells, since an umlaut takes two bytes in UTF-8 but one cell. The text must not
// exceed 70 characters: the difference is unsigned and would wrap to a huge length.
std::string padded(const std::string& text) { return text + std::string(70 - to_cp437(text).size(), ' '); }

// Adds typed keys to a key sequence: '\b' stands for Backspace, 'E' for Esc
// and 'F' for F8, every other character for its own key.
Keys typed(Keys k, const std::string& keys) {
    // Goes byte by byte, so the string must be plain ASCII; an umlaut would be split into two
    // keys. The capitals E and F cannot be typed as letters here.
    for (char c : keys) {
        if (c == '\b')
            k.backspace();
        else if (c == 'E')
            k.esc();
        else if (c == 'F')
            k.f(8);
        else
            k.text(std::string(1, c));
    }
    return k;
}

struct EntryCase {
    const char* keys;
    const char* shown;  // the stored value as the field shows it
};
// GoogleTest calls this to print a parameter, so a failure shows the typed keys.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << '"' << c.keys << '"'; }

class HeightEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(HeightEntry, StoresAndShowsTheTypedHeight) {
    run_tirk_with(typed(Keys().f(3).f(2), GetParam().keys).enter());
    EXPECT_EQ(screen_text(FIELD_ROW_HEIGHT, FIELD_COLUMN, 7), GetParam().shown) << screen_dump();
    EXPECT_TRUE(range_has_colours(FIELD_ROW_HEIGHT, FIELD_COLUMN, 7, STORED));
    EXPECT_EQ(screen_text(FIELD_ROW_HEIGHT, 4, 26), "DACH-GRUNDFLÄCHE: HÖHE Z: ");
    // No base plane has been named yet.
    EXPECT_EQ(message_line(), padded("Dachgrundfläche: Falsche Dachnummer."));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeightEntry,
    testing::Values(EntryCase{"12,5", "  12.50"}, EntryCase{"12.5", "  12.50"}, EntryCase{"", "   0.00"},
                    EntryCase{".5", "   0.50"}, EntryCase{"12345", "1234.00"}, EntryCase{"1,2,5", "   1.25"},
                    EntryCase{"1.234", "   1.23"}, EntryCase{"9999.99", "9999.99"},
                    EntryCase{"12.\b345", "1234.00"}, EntryCase{"12.\b3.45", " 123.45"},
                    EntryCase{"\b\b5", "   5.00"}, EntryCase{"123\b\b4", "  14.00"},
                    EntryCase{"1EF2", "  12.00"}, EntryCase{"1x2", "  12.00"}));

class HeightEntryTyping : public testing::TestWithParam<EntryCase> {};

// While the entry runs the field shows the characters and the underscore.
TEST_P(HeightEntryTyping, ShowsTheTypedTextInLightGreen) {
    run_tirk_with(typed(Keys().f(3).f(2), GetParam().keys));
    EXPECT_EQ(screen_text(FIELD_ROW_HEIGHT, FIELD_COLUMN, 7), GetParam().shown) << screen_dump();
    EXPECT_TRUE(range_has_colours(FIELD_ROW_HEIGHT, FIELD_COLUMN, 7, TYPING));
    // The complaint about the missing base plane comes only after Enter.
    EXPECT_EQ(message_line(), padded(""));
}

// The text stands at the left with the underscore behind it, whereas the stored value is
// right-aligned. 1234.56 fills all seven cells and leaves no room for the underscore.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeightEntryTyping,
    testing::Values(EntryCase{"", "_      "}, EntryCase{"1", "1_     "}, EntryCase{"12,5", "12.5_  "},
                    EntryCase{"1234", "1234_  "}, EntryCase{"1234.56", "1234.56"}, EntryCase{".", "._     "},
                    EntryCase{"12.\b", "12_    "}, EntryCase{"1\b", "_      "}, EntryCase{"E", "_      "}));

class BasePlaneEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(BasePlaneEntry, KeepsAtMostThreeDigits) {
    run_tirk_with(typed(Keys().f(3).f(1), GetParam().keys).enter());
    EXPECT_EQ(screen_text(FIELD_ROW_PLANE, FIELD_COLUMN, 3), GetParam().shown) << screen_dump();
    EXPECT_TRUE(range_has_colours(FIELD_ROW_PLANE, FIELD_COLUMN, 3, STORED));
    // stoi skips the leading blanks of the right-aligned field, so "  7" compares as 7.
    EXPECT_EQ(state.base_plane, std::stoi(GetParam().shown));
}

// A fourth digit is dropped, and a Backspace on an empty field does nothing: 123 with four
// Backspaces and then 45 gives 45. Esc, the comma and F8 are ignored, so 4E,F2 gives 42.
INSTANTIATE_TEST_SUITE_P(Keys, BasePlaneEntry,
                         testing::Values(EntryCase{"", "  0"}, EntryCase{"1", "  1"}, EntryCase{"1234", "123"},
                                         EntryCase{"\b7", "  7"}, EntryCase{"12\b3", " 13"},
                                         EntryCase{"123\b\b\b\b45", " 45"}, EntryCase{"4E,F2", " 42"},
                                         EntryCase{"007", "  7"}));

class BasePlaneTyping : public testing::TestWithParam<EntryCase> {};

TEST_P(BasePlaneTyping, ShowsTheTypedDigitsInLightGreen) {
    run_tirk_with(typed(Keys().f(3).f(1), GetParam().keys));
    EXPECT_EQ(screen_text(FIELD_ROW_PLANE, FIELD_COLUMN, 3), GetParam().shown) << screen_dump();
    EXPECT_TRUE(range_has_colours(FIELD_ROW_PLANE, FIELD_COLUMN, 3, TYPING));
}

// Three digits fill the field and hide the underscore; one Backspace brings it back, as in 12_.
INSTANTIATE_TEST_SUITE_P(Keys, BasePlaneTyping,
                         testing::Values(EntryCase{"", "_  "}, EntryCase{"1", "1_ "}, EntryCase{"12", "12_"},
                                         EntryCase{"123", "123"}, EntryCase{"123\b", "12_"},
                                         EntryCase{"123\b\b", "1_ "}, EntryCase{"1\b", "_  "}));

TEST(HeightAreaMenu, OpensFromTheMainMenuWithItsSixItems) {
    run_tirk_with(Keys().f(3));
    EXPECT_EQ(message_line(), padded("Geben Sie zuerst die Nummer der Dachbodenebene ein."));
    const char* items[] = {" GRUNDFLÄCHE NUMMER  F1 ", " GRUNDFLÄCHE HÖHE    F2 ", " ÄNDERUNG DACHHÖHE   F3 ",
                           " DACHFLÄCHE NUMMER   F4 ", " HILFE               F7 ", " HAUPTMENÜ     <ESC> F8 "};
    // The six items stand on rows 12 to 17, in the same 24 columns as the panel of the file menu.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(screen_text(12 + i, 57, 24), items[i]) << screen_dump();
    EXPECT_TRUE(range_has_colours(12, 57, 24, (Colours{15, 4})));
}

TEST(HeightAreaMenu, AnswersTheKeysItDoesNotServe) {
    struct Case {
        Keys keys;
        const char* message;
    };
    // An empty message means that the key is ignored, but it still clears the prompt that the menu
    // shows on opening. Digits, the comma and the cursor keys fall under this, while a letter is
    // refused aloud.
    const Case cases[] = {
        {Keys().f(3).f(3), "Funktion in TIRK Version 1.0 nicht möglich."},
        {Keys().f(3).f(4), "Funktion in TIRK Version 1.0 nicht möglich."},
        {Keys().f(3).f(5), "Unzulässige Eingabe."},
        {Keys().f(3).f(6), "Unzulässige Eingabe."},
        {Keys().f(3).text("x"), "Unzulässige Eingabe."},
        {Keys().f(3).text("7"), ""},
        {Keys().f(3).left(), ""},
        {Keys().f(3).text(","), ""},
        {Keys().f(3).f(7), "Keine Hilfe verfügbar."},
    };
    for (const Case& c : cases) {
        run_tirk_with(c.keys);
        EXPECT_EQ(message_line(), padded(c.message)) << screen_dump();
        // Still in the sub-menu: its panel stands at rows 12 to 17.
        EXPECT_EQ(screen_text(17, 57, 24), " HAUPTMENÜ     <ESC> F8 ");
    }
}

TEST(HeightAreaMenu, EscAndF8ReturnToTheMainMenu) {
    // Copies each sequence, because the elements of the braced list are const and f(4) extends the
    // sequence.
    for (Keys keys : {Keys().f(3).esc(), Keys().f(3).f(8)}) {
        // Back in the main menu, F4 computes the volume.
        run_tirk_with(keys.f(4));
        // The highlight counts from 0, so 3 stands for F4. The sub-menu has an F4 of its own,
        // which would have answered that the function is not possible.
        EXPECT_EQ(state.menu_highlight[MEMORY_MAIN], 3) << "F4 was read by the main menu";
        EXPECT_EQ(message_line(), padded("Es sind keine Punkte vorhanden!"));
        // The sub-menu panel is blanked.
        EXPECT_TRUE(range_has_colours(12, 57, 24, (Colours{0, 0})));
    }
}

TEST(HeightAreaMenu, EnterChoosesTheHighlightedItem) {
    // Down moves the highlight from the first item to the second, the height, and Enter then works
    // like F2.
    run_tirk_with(Keys().f(3).down().enter().text("3").enter());
    EXPECT_DOUBLE_EQ(state.base_height, 3.0);
    // A new run starts with the first item highlighted, so Enter alone opens the entry of the
    // plane number.
    run_tirk_with(Keys().f(3).enter().text("1").enter());
    EXPECT_EQ(state.base_plane, 1);
    // Plane 1 has no points: a base without area, no room volume.
    EXPECT_EQ(state.room_volume, 0.0);
}

TEST(BaseFields, RedrawShowsTheStoredValuesAndThePendingMessage) {
    start_fresh();
    draw_main_screen();
    // Creates a first point and a first plane, so that the redraw has a current record of both
    // kinds to show.
    next_point();
    next_plane();
    // Set directly, without the entry fields, so the values can reach the screen only if the
    // redraw reads them from the state.
    state.base_plane = 7;
    state.base_height = 2.5;
    copy_text(state.message_text, "Erste Ebene.");
    redraw_screen();
    // The label takes 26 cells from column 4, which puts the three cells of the number at column
    // 30, where the entry field also writes.
    EXPECT_EQ(screen_text(FIELD_ROW_PLANE, 4, 29), "DACH-GRUNDFLÄCHE: Nummer:   7") << screen_dump();
    EXPECT_EQ(screen_text(FIELD_ROW_HEIGHT, 4, 35), "DACH-GRUNDFLÄCHE: HÖHE Z:    2.50 m");
    EXPECT_TRUE(range_has_colours(FIELD_ROW_PLANE, FIELD_COLUMN, 3, STORED));
    EXPECT_EQ(message_line(), padded("Erste Ebene."));
}

}  // namespace
