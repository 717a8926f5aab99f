// The fixed screen as the user sees it right after start.
#include <gtest/gtest.h>

#include "support/tirk_harness.h"
#include "support/screen_rows.h"

namespace {

// A Colours pair is foreground, then background, in the 16-colour PC text palette: 0, 3 is black
// on cyan and 7, 0 light grey on black.
constexpr Colours TITLE{0, 3};
constexpr Colours LABEL{7, 0};

// The empty key sequence means nothing is typed, so every check below sees the screen exactly as
// start-up draws it.
TEST(StartScreen, ShowsTitleFrameLabelsMenuAndBanner) {
    run_tirk_with(Keys());
    EXPECT_EQ(screen_text(1, 17, 45), "D A C H V O L U M E N  -  B E R E C H N U N G") << screen_dump();
    EXPECT_TRUE(range_has_colours(1, 1, 80, TITLE));
    // The left frame is 54 cells wide: one corner, 52 line characters, one corner. The line
    // character takes several bytes in UTF-8, so the string is built by appending in a loop and
    // not with the fill constructor, which repeats a single char.
    EXPECT_EQ(screen_text(3, 1, 54), "┌" + [] { std::string s; for (int i = 0; i < 52; ++i) s += "─"; return s; }() + "┐");
    EXPECT_EQ(screen_text(23, 1, 1), "└");
    EXPECT_EQ(screen_text(23, 54, 1), "┘");
    EXPECT_EQ(screen_text(12, 4, 35), "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m");
    EXPECT_TRUE(range_has_colours(12, 4, 35, LABEL));
    EXPECT_EQ(screen_text(21, 38, 14), "________.__ m3");
    EXPECT_EQ(screen_text(3, 57, 24), " ECKPUNKT            F1 ");
    EXPECT_TRUE(rows_show(3, 57,
                          {" ECKPUNKT            F1 ", " DACHEBENE           F2 ", " HÖHE / FLÄCHE       F3 ",
                           " VOLUMEN             F4 ", " LISTE DATEN ...     F5 ", " LADEN / SPEICHERN   F6 ",
                           " HILFE / INFORMATION F7 ", " ENDE          <ESC> F8 "}));
    // The left panel, row by row inside the frame: labels, point 1 and plane 1.
    const std::string blank(48, ' ');
    // The twelve rows are screen rows 4 to 15, each compared over the 48 cells from column 4 to
    // 51, so stray characters in the blank rows are caught too.
    EXPECT_TRUE(rows_show(4, 4,
                          {"ECKPUNKT:  1",
                           "X:    0.00 m      Y:    0.00 m      Z:    0.00 m",
                           "============      ============      ============",
                           blank,
                           "DACH-EBENE:   1",
                           "________________________________________________",
                           blank,
                           "DACH-GRUNDFLÄCHE: Nummer: ___",
                           "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m",
                           "ADDIERE ZUR DACH-HÖHE: Z: ____.__ m",
                           blank,
                           "DACH-EBENE: Nummer: ___   FLÄCHE: _______.__ m2"}));
    // The first menu item carries the highlight, white on red; the item below it has the plain
    // menu colours, the same pair as the title bar.
    EXPECT_TRUE(range_has_colours(3, 57, 24, (Colours{15, 4})));
    EXPECT_TRUE(range_has_colours(4, 57, 24, (Colours{0, 3})));
    EXPECT_EQ(screen_text(25, 3, 75),
              "TIRK Version 1.0 Dach                               (c) 1991 Hartl Software");
}

}  // namespace
