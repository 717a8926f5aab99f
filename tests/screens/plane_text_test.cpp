// Parsing a plane text into its point list and normal form, and showing the
// current plane.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/model_fixtures.h"
#include "screens/plane_display.h"

namespace {

// Calls the parse and the display of a plane directly, without keys or editor. The parse turns a
// plane's text into a list of point numbers ended by 0, rewrites the text in normal form and
// leaves any complaint in `state.message_text`; of the shared state it needs just the point count.
// The display tests fill the tables first and then read back what show_plane drew.
struct ParseCase {
    const char* text;
    int point_count;
    const char* normal_form;
    std::vector<int> list;
    const char* message;  // empty: none left
};
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" with " << c.point_count << " points";
}

class ParsePlaneText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePlaneText, GivesListNormalFormAndMessage) {
    const ParseCase& c = GetParam();
    start_fresh();
    state.roof.point_count = static_cast<int16_t>(c.point_count);  // the parse reads nothing else
    Plane plane{};
    // Numbers of an earlier parse are not kept.
    for (int i = 0; i < 10; ++i) plane.point_list[i] = 9;
    copy_text(plane.plane_text, PLANE_TEXT_MAX + 1, c.text);

    parse_plane_text(&plane);

    EXPECT_EQ(std::string(plane.plane_text), c.normal_form);
    EXPECT_EQ(point_list_of(plane), c.list);
    // Read from the pending text and not from the screen, since the parse itself draws nothing.
    EXPECT_EQ(pending_message(), c.message);
}

const std::string TWENTY_DIGITS = "12345678901234567890";

// A number ends at a comma or a P; other characters are skipped, so "1.2.3" reads as 123. Zeros
// are dropped: "3,2,1,0,2" gives "3,2,1,2". The first number above the point count stops the parse
// and keeps what came before, comma included: "1,5,2" with 3 points leaves "1,". 65537 must be
// refused at full size, because cut to 16 bits it would be 1, a valid point.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePlaneText,
    ::testing::Values(
        ParseCase{"P1P2P3", 3, "1,2,3", {1, 2, 3}, ""},
        ParseCase{"p1p2p3", 3, "1,2,3", {1, 2, 3}, ""},
        ParseCase{"1,2,3", 3, "1,2,3", {1, 2, 3}, ""},
        // A full stop is no separator in a stored text (typed, it arrives as a comma).
        ParseCase{"1.2.3", 3, "", {}, " P123 : Punkt existiert nicht!"},
        ParseCase{"1.2.3", 99, "", {}, " P123 : Punkt existiert nicht!"},
        ParseCase{"1,5,2", 3, "1,", {1}, " P5 : Punkt existiert nicht!"},
        ParseCase{"12,5", 10, "", {}, " P12 : Punkt existiert nicht!"},
        ParseCase{"007", 7, "007", {7}, ""},
        ParseCase{"0", 3, "", {}, ""},
        ParseCase{"", 3, "", {}, ""},
        ParseCase{"1 2", 12, "12", {12}, ""},
        ParseCase{"1,,2", 3, "1,2", {1, 2}, ""},
        ParseCase{"1,,2\r\n", 3, "1,2", {1, 2}, ""},
        ParseCase{"P1P2:", 3, "1,2", {1, 2}, ""},
        ParseCase{"P1P2:\r\n", 3, "1,2", {1, 2}, ""},
        ParseCase{",1,", 3, "1", {1}, ""},
        ParseCase{"1,1,2,1", 2, "1,1,2,1", {1, 1, 2, 1}, ""},
        ParseCase{"3,2,1,0,2", 3, "3,2,1,2", {3, 2, 1, 2}, ""},
        ParseCase{"1,2,3,4", 3, "1,2,3,", {1, 2, 3}, " P4 : Punkt existiert nicht!"},
        ParseCase{"P1xP2", 2, "1,2", {1, 2}, ""},
        ParseCase{"32767", 99, "", {}, " P32767 : Punkt existiert nicht!"},
        ParseCase{"1,32768,2", 99, "1,", {1}, " P32768 : Punkt existiert nicht!"},
        ParseCase{"1,65537", 99, "1,", {1}, " P65537 : Punkt existiert nicht!"},
        ParseCase{"1,9999999999999999999", 99, "1,", {1}, " P9999999999999999999 : Punkt existiert nicht!"},
        ParseCase{"05", 3, "", {}, " P5 : Punkt existiert nicht!"},
        // More than 19 digits: refused, the message names the digits as they stand.
        ParseCase{"12345678901234567890", 99, "", {}, " P12345678901234567890 : Punkt existiert nicht!"},
        ParseCase{"2,00000000000000000001", 99, "2,", {2}, " P00000000000000000001 : Punkt existiert nicht!"},
        ParseCase{"0000000000000000001", 99, "0000000000000000001", {1}, ""}));

TEST(ParsePlaneText, TakesAFullTextOf48Characters) {
    start_fresh();
    state.roof.point_count = 99;
    Plane plane{};
    std::string text = repeated("12,", 16);  // 48 characters, the last one a comma
    copy_text(plane.plane_text, text.c_str());
    // Makes sure that the copy did not shorten the text, or the full length would not be tested at
    // all.
    ASSERT_EQ(std::string(plane.plane_text).size(), 48u);
    parse_plane_text(&plane);
    EXPECT_EQ(std::string(plane.plane_text), text.substr(0, 47));
    EXPECT_EQ(point_list_of(plane), std::vector<int>(16, 12));

    // The other extreme: one number of 47 digits, ended by the P. The message has to carry all of
    // them, and the list left from the first parse must not bring back any text.
    copy_text(plane.plane_text, repeated("1", 47).append("P").c_str());
    parse_plane_text(&plane);
    EXPECT_EQ(std::string(plane.plane_text), "");
    EXPECT_EQ(pending_message(), " P" + repeated("1", 47) + " : Punkt existiert nicht!");
}

TEST(ParsePlaneText, TakesAsManyNumbersAsAFullTextHolds) {
    start_fresh();
    state.roof.point_count = 9;
    // A loaded text is at most 48 characters, so at most 24 numbers; the
    // list has room for far more.
    Plane plane{};
    // "P1" is the shortest way to write a number in a full text. The normal form needs 24 digits
    // and 23 commas, 47 characters, so it still fits.
    copy_text(plane.plane_text, repeated("P1", 24).c_str());
    parse_plane_text(&plane);
    EXPECT_EQ(point_list_of(plane), std::vector<int>(24, 1));
    EXPECT_EQ(plane.point_list[24], 0);
}

// Twelve planes give a number of two digits, which shows the alignment to the right in three
// columns.
TEST(ShowPlane, WritesNumberAndTextPaddedWithUnderscores) {
    start_with(3, 12);
    state.current_plane = 12;
    copy_text(state.roof.planes[12]->plane_text, "1,2,3");
    copy_text(state.message_text, "Hinweis");
    // show_plane draws in the colours set by its caller; these two calls select the ones called
    // ENTRY.
    set_text_colour(10);
    set_background_colour(0);
    show_plane();
    EXPECT_EQ(screen_text(8, 16, 3), " 12");
    // Five characters and 43 underscores fill the 48 columns, and the blank behind them shows that
    // the padding stops there.
    EXPECT_EQ(screen_text(9, 4, 49), "1,2,3" + repeated("_", 43) + " ");
    EXPECT_TRUE(range_has_colours(8, 16, 3, ENTRY));
    EXPECT_TRUE(range_has_colours(9, 4, 48, ENTRY));
    EXPECT_EQ(message_line(), "Hinweis");
}

// The three underscores come from the fixed screen drawn by start_with and must not be overwritten
// when there is no plane.
TEST(ShowPlane, WithoutACurrentPlaneOnlySaysSo) {
    start_with(0, 0);
    show_plane();
    EXPECT_EQ(screen_text(8, 4, 15), "DACH-EBENE: ___");
    EXPECT_EQ(message_line(), "Keine Ebenen vorhanden!");
}

}  // namespace
