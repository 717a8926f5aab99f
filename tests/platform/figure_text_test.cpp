// The one number format: half up at the printed decimal, after the noise
// of the floating point is taken away, so that a figure typed or computed
// as an exact half rounds as a roofer rounds it, not as its binary value
// happens to lie.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/figure_text.h"

namespace {

TEST(FigureText, HalvesRoundUpWhateverTheirBinaryValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.13"},     // exactly a half in binary
        {2.525, 2, "2.53"},     // stored a little below the half
        {15.025, 2, "15.03"},   // stored a little above it
        {0.1 + 0.2, 1, "0.3"},  // 0.30000000000000004
        {1.005, 2, "1.01"},     // 1.00499999999999989
        {-0.125, 2, "-0.13"},   // half away from zero
        {-0.001, 2, "0.00"},    // never "-0.00"
        {2.524999, 2, "2.52"},  // a real difference below the half stays
        {36.86989764584402, 1, "36.9"},
        {88.0, 2, "88.00"},
        {1234567.891, 2, "1234567.89"},
        {0.5, 0, "1"},
        {1.25, 1, "1.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(figure_text(c.value, c.decimals), c.text) << c.value;
    // The C library rounds the binary value: 2.52 and 0.12 where the figure
    // is 2.53 and 0.13; the panel of the full screen keeps that.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 2.525);
    EXPECT_STREQ(printed, "2.52");
    EXPECT_EQ(figure_text(NAN, 2), "-");
    EXPECT_EQ(figure_text(1e40, 1).substr(0, 5), "10000");
}

TEST(FigureText, SumsOfPrintedFiguresAddUp) {
    // Four hips of sqrt(41) = 6.403 m: printed 6.40 each, the sum 25.60.
    int64_t units = 0;
    for (int i = 0; i < 4; ++i) units += figure_units(std::sqrt(41.0), 2);
    EXPECT_EQ(units_text(units, 2), "25.60");
    EXPECT_EQ(figure_text(4 * std::sqrt(41.0), 2), "25.61");
    EXPECT_EQ(rounded_figure(2.525, 2), 2.53);
    EXPECT_EQ(figure_column(-0.125, 2, 8), "   -0.13");
    EXPECT_EQ(figure_column(1234567.891, 2, 5), "1234567.89");
}

TEST(FigureText, ADirectionThatRoundsToAFullTurnIsNorth) {
    EXPECT_EQ(bearing_text(359.6, 0), "0");
    EXPECT_EQ(bearing_text(359.4, 0), "359");
    EXPECT_EQ(bearing_text(359.96, 1), "0.0");
    EXPECT_EQ(bearing_text(180.0, 0), "180");
    EXPECT_EQ(bearing_text(0.0, 0), "0");
}

}  // namespace
