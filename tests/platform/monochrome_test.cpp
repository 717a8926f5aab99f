// A terminal without colours: the cells that colour sets apart are reversed,
// the others are in normal video, so that the highlighted menu item is the
// only reversed item of a menu.
#include <gtest/gtest.h>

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

}  // namespace
