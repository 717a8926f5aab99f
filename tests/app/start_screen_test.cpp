// The fixed screen as the user sees it right after start.
#include <gtest/gtest.h>

#include "support/tirk_harness.h"

namespace {

constexpr Colours TITLE{0, 3};
constexpr Colours LABEL{7, 0};

TEST(StartScreen, ShowsTitleFrameLabelsMenuAndBanner) {
    run_tirk_with(Keys());
    EXPECT_EQ(screen_text(1, 17, 45), "D A C H V O L U M E N  -  B E R E C H N U N G") << screen_dump();
    EXPECT_TRUE(range_has_colours(1, 1, 80, TITLE));
    EXPECT_EQ(screen_text(3, 1, 54), "┌" + [] { std::string s; for (int i = 0; i < 52; ++i) s += "─"; return s; }() + "┐");
    EXPECT_EQ(screen_text(23, 1, 1), "└");
    EXPECT_EQ(screen_text(23, 54, 1), "┘");
    EXPECT_EQ(screen_text(12, 4, 35), "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m");
    EXPECT_TRUE(range_has_colours(12, 4, 35, LABEL));
    EXPECT_EQ(screen_text(21, 38, 14), "________.__ m3");
    EXPECT_EQ(screen_text(3, 57, 24), " ECKPUNKT            F1 ");
    EXPECT_TRUE(range_has_colours(3, 57, 24, (Colours{15, 4})));
    EXPECT_TRUE(range_has_colours(4, 57, 24, (Colours{0, 3})));
    EXPECT_EQ(screen_text(25, 3, 75),
              "TIRK Version 1.0 Dach                               (c) 1991 Hartl Software");
}

}  // namespace
