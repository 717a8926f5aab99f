// A terminal without colours (vt100) and a user who asks for none
// (NO_COLOR=1): in the real terminal, the highlighted item is the only
// reversed item of the menu, the question and the entry field are reversed,
// title, menu items, messages and page window are in normal video.
#include <gtest/gtest.h>

#include "e2e/support/tirk_steps.h"

namespace {

// Rows and columns count from 1. The items take rows 3 to 10, and one cell per row, at column 58
// inside the item text, stands for the whole item.
constexpr int MENU_ROW = 3;
constexpr int MENU_ITEMS = 8;
constexpr int MENU_TEXT_COLUMN = 58;

struct MonochromeTerminal {
    const char* name;
    std::vector<std::string> env;
};

// GoogleTest prints the parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const MonochromeTerminal& t) { return out << t.name; }

const MonochromeTerminal TERMINALS[] = {
    {"vt100", {"TERM=vt100"}},
    {"no_color", {"NO_COLOR=1"}},
};

// The rows of the main menu whose item text is shown reversed.
std::vector<int> reversed_menu_rows(const ScreenImage& screen) {
    // The rows come out in ascending order, so comparing the result with {3} checks two things at
    // once: the first item is reversed and the other seven are not.
    std::vector<int> rows;
    for (int row = MENU_ROW; row < MENU_ROW + MENU_ITEMS; ++row)
        if (screen.cell(row, MENU_TEXT_COLUMN).reverse) rows.push_back(row);
    return rows;
}

// Both ends are included: row 25, column 3, length 48 covers columns 3 to 50, exactly the length
// of the question asked before quitting. With `reversed` false, a single reversed cell fails the
// range.
bool range_reversed(const ScreenImage& screen, int row, int column, int length, bool reversed) {
    for (int c = column; c < column + length; ++c)
        if (screen.cell(row, c).reverse != reversed) return false;
    return true;
}

// Esc in a sub-menu, and the wait until its panel is gone (colours cannot
// tell it here).
void leave_sub_menu_by(TerminalSession& term, const std::string& first_item) {
    // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper: the
    // calling test goes on.
    term.send_keys({"Escape"});
    ASSERT_TRUE(term.wait_for_text_gone(first_item, 12));
}

class Monochrome : public testing::TestWithParam<MonochromeTerminal> {};

TEST_P(Monochrome, OnlyWhatColourSetsApartIsReversed) {
    ScratchDir dir("monochrome");
    // A copy, because GetParam() returns a const reference and TIRK_TEXT has to be appended for
    // this run's own directory.
    std::vector<std::string> env = GetParam().env;
    env.push_back("TIRK_TEXT=" + dir.path + "/");
    TerminalSession term;
    ASSERT_TRUE(term.start(TIRK_BINARY, env));
    // Waiting on the state of the cells, not on a text, makes sure the highlight is drawn before
    // the single capture below is examined.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return reversed_menu_rows(s) == std::vector<int>{3}; },
                                "the first item highlighted, and only it reversed"));
    // One capture serves all checks up to the colour loop, so they judge the same moment of the
    // screen.
    ScreenImage screen = term.capture();
    EXPECT_TRUE(screen.cell(MENU_ROW, MENU_TEXT_COLUMN).bold) << "the highlight is also bold";
    EXPECT_TRUE(range_reversed(screen, 1, 17, 45, false)) << "title\n" << screen.dump();
    EXPECT_TRUE(range_reversed(screen, 25, 1, 80, false)) << "the banner's message line, its margins included";
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            // A cell without colours has -1 in both fg and bg. ASSERT stops at the first coloured
            // cell; EXPECT could report up to 2000 of them.
            const ScreenCell& cell = screen.cell(row, column);
            ASSERT_TRUE(cell.fg == -1 && cell.bg == -1) << "a colour at " << row << "," << column;
        }

    term.send_keys({"Down"});
    // Row 4 alone in the list also proves that row 3 went back to normal video.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return reversed_menu_rows(s) == std::vector<int>{4}; },
                                "the highlight moved to the second item, the first in normal video"));

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("Eckpunkt; Zahl eingeben", 25));
    EXPECT_TRUE(range_reversed(term.capture(), 25, 1, 80, false)) << "a message and the blanks around it";
    term.send_text("12");
    // The digits must stand in columns 7 and 8 before their video is checked, or the capture could
    // come too early.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return s.text(5, 7, 2) == "12"; }, "the typed number"));
    EXPECT_TRUE(range_reversed(term.capture(), 5, 7, 2, true)) << "the entry field while typing\n" << term.dump();
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text("  12.00", 5));
    // The formatted number "  12.00" is seven characters wide, so columns 7 to 13 are checked,
    // more than the two typed digits.
    EXPECT_TRUE(range_reversed(term.capture(), 5, 7, 7, false)) << "the field after the entry";
    leave_sub_menu_by(term, "PUNKT");

    term.send_keys({"F7"});
    ASSERT_TRUE(term.wait_for_text(" WICHTIGER HINWEIS   F1 ", 12));
    // The sub-menu's first item is in row 12, its neighbour in row 13; checking both shows that
    // the reversal marks the highlight and not the whole panel.
    EXPECT_TRUE(term.capture().cell(12, MENU_TEXT_COLUMN).reverse) << "the sub-menu's highlight";
    EXPECT_FALSE(term.capture().cell(13, MENU_TEXT_COLUMN).reverse) << "another item of the sub-menu";
    leave_sub_menu_by(term, "WICHTIGER HINWEIS");

    term.send_keys({"F8"});
    ASSERT_TRUE(term.wait_for_text("Wollen Sie das Programm wirklich beenden? (J/N):", 25));
    EXPECT_TRUE(range_reversed(term.capture(), 25, 3, 48, true)) << "the question\n" << term.dump();
    term.send_text("N");
    // Only the count is compared, so the wait holds whichever item carries the highlight after the
    // answer N.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return reversed_menu_rows(s).size() == 1; },
                                "the main menu again"));
    quit_tirk(term);
}

// The generator turns each name into the test's suffix, as in
// Terminals/Monochrome.OnlyWhatColourSetsApartIsReversed/vt100. GoogleTest takes only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Terminals, Monochrome, testing::ValuesIn(TERMINALS),
                         [](const auto& info) { return std::string(info.param.name); });

// NO_COLOR asks for no colours only when it holds something.
TEST(MonochromeEmptyNoColor, KeepsTheColours) {
    ScratchDir dir("monochrome");
    TerminalSession term;
    ASSERT_TRUE(term.start(TIRK_BINARY, {"NO_COLOR=", "TIRK_TEXT=" + dir.path + "/"}));
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return dos_colours_of(s.cell(3, MENU_TEXT_COLUMN)) ==
                                                                  DosColours{15, 4}; },
                                "the highlighted item in its colours"));
    // An item without the highlight and, at column 20, a cell of the title share one pair of
    // colours, different from the highlight's 15 on 4.
    EXPECT_EQ(term.dos_colours(4, MENU_TEXT_COLUMN), (DosColours{0, 3}));
    EXPECT_EQ(term.dos_colours(1, 20), (DosColours{0, 3}));
    quit_tirk(term);
}

}  // namespace
