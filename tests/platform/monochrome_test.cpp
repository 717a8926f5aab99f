// A terminal without colours: the cells that colour sets apart are reversed,
// the others are in normal video, so that the highlighted menu item is the
// only reversed item of a menu.
#include <gtest/gtest.h>

#include <vector>

#include "platform/monochrome.h"
#include "platform/terminal_colours.h"
#include "ui/screen_layout.h"

namespace {

struct MonochromeCase {
    const char* what;
    int fg, bg;
    attr_t expected;
};

Cell cell_of(int fg, int bg) { return Cell{'X', static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)}; }

TEST(Monochrome, SetsApartWhatColourSetsApart) {
    declare_monochrome_roles();
    const MonochromeCase cases[] = {
        {"highlighted menu item", layout.menu_hilite_fg, layout.menu_hilite_bg, A_REVERSE | A_BOLD},
        {"entry text while typing", layout.entry_fg, layout.normal_bg, A_REVERSE | A_BOLD},
        {"yes/no question", layout.msgline_fg, layout.msgline_bg, A_REVERSE},
        {"file name while edited", 4, layout.menu_bg, A_REVERSE},
        {"red message", 4, layout.msgline_bg, A_REVERSE},
        {"message", 0, layout.msgline_bg, A_NORMAL},
        {"magenta message", 5, layout.msgline_bg, A_NORMAL},
        {"menu item", layout.menu_fg, layout.menu_bg, A_NORMAL},
        {"title", layout.title_fg, layout.title_bg, A_NORMAL},
        {"page window", layout.page_fg, layout.page_bg, A_NORMAL},
        {"panel text", layout.normal_fg, layout.normal_bg, A_NORMAL},
        {"field label", layout.label_fg, layout.label_bg, A_NORMAL},
        {"blanked menu area", 0, 0, A_NORMAL},
    };
    for (const MonochromeCase& c : cases)
        EXPECT_EQ(monochrome_attributes(cell_of(c.fg, c.bg)), c.expected) << c.what;
}

// A row of blanks in the given colours with `text` written from `column`.
struct Row {
    Cell cells[SCREEN_COLUMNS];
    Row(int fg, int bg) {
        for (Cell& cell : cells) cell = Cell{' ', static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)};
    }
    Row& text(int column, const char* text, int fg, int bg) {
        for (int c = column; *text != '\0'; ++c, ++text)
            cells[c - 1] = Cell{static_cast<unsigned char>(*text), static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)};
        return *this;
    }
};

// The 1-based columns shown reversed.
std::vector<int> reversed_columns(const Row& row) {
    attr_t attrs[SCREEN_COLUMNS];
    monochrome_row_attributes(row.cells, attrs);
    std::vector<int> columns;
    for (int c = 0; c < SCREEN_COLUMNS; ++c)
        if ((attrs[c] & A_REVERSE) != 0) columns.push_back(c + 1);
    return columns;
}

std::vector<int> columns_from(int first, int last) {
    std::vector<int> columns;
    for (int c = first; c <= last; ++c) columns.push_back(c);
    return columns;
}

TEST(MonochromeRow, RedBlanksAreReversedOnlyBetweenRedText) {
    declare_monochrome_roles();
    const int fg = layout.msgline_fg, bg = layout.msgline_bg;
    // The message line blanked in red on cyan, then a message in black.
    EXPECT_EQ(reversed_columns(Row(fg, bg).text(3, "Erste Ebene.", 0, bg)), std::vector<int>{})
        << "the blanked margins around an ordinary message";
    // A question: its words and the blanks between them, not the rest.
    EXPECT_EQ(reversed_columns(Row(fg, bg).text(3, "Ja oder nein?", fg, bg)), columns_from(3, 15));
    // Red text on a red background is the highlight: reversed with its blanks.
    EXPECT_EQ(reversed_columns(Row(0, 0).text(57, " ENDE  ", 15, 4)), columns_from(57, 63));
    // Entry fields keep their blanks reversed, so that their width shows.
    EXPECT_EQ(reversed_columns(Row(7, 0).text(7, "1_     ", layout.entry_fg, 0)), columns_from(7, 13));
}

// Each role's look is declared beside its colours: every role shows as its
// own declaration says, so that no two roles of the same colours disagree,
// and a role given other colours takes its look along.
TEST(Monochrome, EveryRoleShowsAsItsDeclarationSays) {
    declare_monochrome_roles();
    const struct {
        const char* role;
        int fg, bg;
        Monochrome look;
    } roles[] = {
        {"normal", layout.normal_fg, layout.normal_bg, layout.normal_mono},
        {"label", layout.label_fg, layout.label_bg, layout.label_mono},
        {"title", layout.title_fg, layout.title_bg, layout.title_mono},
        {"message line", layout.msgline_fg, layout.msgline_bg, layout.msgline_mono},
        {"message", layout.message_normal_fg, layout.msgline_bg, layout.message_normal_mono},
        {"red message", layout.message_red_fg, layout.msgline_bg, layout.message_red_mono},
        {"magenta message", layout.message_magenta_fg, layout.msgline_bg, layout.message_magenta_mono},
        {"menu item", layout.menu_fg, layout.menu_bg, layout.menu_mono},
        {"highlighted item", layout.menu_hilite_fg, layout.menu_hilite_bg, layout.menu_hilite_mono},
        {"page window", layout.page_fg, layout.page_bg, layout.page_mono},
        {"entry", layout.entry_fg, layout.normal_bg, layout.entry_mono},
        {"name while edited", layout.name_edit_fg, layout.menu_bg, layout.name_edit_mono},
    };
    for (const auto& r : roles) {
        const Monochrome shown = monochrome_of(r.fg, r.bg);
        EXPECT_EQ(shown.show, r.look.show) << r.role;
        EXPECT_EQ(shown.bold, r.look.bold) << r.role;
    }
    // What no role declares stays plain, whatever its colours.
    EXPECT_EQ(monochrome_attributes(cell_of(4, 0)), A_NORMAL);
    EXPECT_EQ(monochrome_attributes(cell_of(12, 1)), A_NORMAL);
}

}  // namespace
