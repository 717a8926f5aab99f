// The block check of screen rows itself: it passes on the rows as they
// stand and fails, naming the row, on one that differs.
#include <gtest/gtest.h>

#include "platform/text_screen.h"
#include "support/screen_rows.h"
#include "support/tirk_harness.h"

namespace {

TEST(RowsShow, PassesOnTheRowsAsTheyStandAndNamesTheOneThatDiffers) {
    start_fresh();
    set_text_position(2, 5);
    write_text("AB");
    set_text_position(3, 5);
    write_text("\x8e" "C");  // Ä in code page 437
    EXPECT_TRUE(rows_show(2, 5, {"AB", "ÄC"}));
    EXPECT_TRUE(rows_show(2, 4, {" AB ", " ÄC "}));
    const testing::AssertionResult differs = rows_show(2, 5, {"AB", "ÄD"});
    EXPECT_FALSE(differs);
    const std::string report = differs.message();
    EXPECT_NE(report.find(" ≠  3 expected |ÄD|"), std::string::npos) << report;
    EXPECT_NE(report.find("shown    |ÄC|"), std::string::npos) << report;
    EXPECT_EQ(report.find(" ≠  2"), std::string::npos) << report;
}

}  // namespace
