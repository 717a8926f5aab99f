// What save_data_file writes: the data file format, byte for byte.
#include <gtest/gtest.h>

#include "screens/data_file.h"
#include "support/storage_test_support.h"

namespace {

TEST(DataFileWriter, WritesHeaderSectionsPointLinesAndPlaneTextsWithCrLf) {
    std::string dir = fresh_data_dir();
    // A coordinate goes out in hundredths, left-aligned in a column of seven: 1.5 becomes "150"
    // and four blanks. The third point uses both ends of the 16-bit range. "-32768" takes six
    // characters, so even the longest value leaves a blank before the next column.
    set_data_set({{1.5, -2.25, 3}, {0.5, 0, -1.25}, {-327.68, 327.67, 0.01}}, {"1,2,3", "3,2,1"});
    save_data_file("HAUS");
    EXPECT_EQ(read_file(dir + "HAUS.DAT"), crlf_lines({
                                                "TIRK Datensatz Version 1.0",
                                                "POINT",
                                                "150    -225   300    ",
                                                "50     0      -125   ",
                                                "-32768 32767  1      ",
                                                "exit",
                                                "PLANE",
                                                "1,2,3",
                                                "3,2,1",
                                                "exit",
                                            }));
    EXPECT_EQ(message_line(), "");
    // The exact set of names also catches a helper or temporary file left beside the data file.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"HAUS.DAT"}));
}

struct ColumnCase {
    double metres;
    int hundredths;
};

// Lets GoogleTest name the failing case by its metres instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ColumnCase& c) { return out << c.metres << " m"; }

class CoordinateColumn : public testing::TestWithParam<ColumnCase> {};

// Digits beyond the hundredths are cut toward zero; values that are whole
// hundredths keep them although x * 100 lies just below in binary.
TEST_P(CoordinateColumn, CutsBeyondHundredthsButKeepsWholeHundredths) {
    // 12345 is none of the expected results, so a function that returns true without storing
    // anything fails here.
    int16_t hundredths = 12345;
    ASSERT_TRUE(coordinate_to_column(GetParam().metres, &hundredths));
    EXPECT_EQ(hundredths, GetParam().hundredths);
}

// The last two values show that the range is judged after the cut: 327.679 is 32767.9 hundredths
// and becomes 32767, which still fits. 327.68 is exactly 32768 and belongs to the refused values
// below.
INSTANTIATE_TEST_SUITE_P(Examples, CoordinateColumn,
                         testing::Values(ColumnCase{2.257, 225}, ColumnCase{-0.019, -1}, ColumnCase{0.29, 29},
                                         ColumnCase{1.13, 113}, ColumnCase{2.01, 201}, ColumnCase{-0.29, -29},
                                         ColumnCase{0.009, 0}, ColumnCase{-0.009, 0}, ColumnCase{0.0, 0},
                                         ColumnCase{327.67, 32767}, ColumnCase{-327.68, -32768},
                                         ColumnCase{327.679, 32767}, ColumnCase{-327.689, -32768}));

TEST(CoordinateColumnRange, RefusesWhatSixteenBitsCannotHold) {
    // The first two miss the range by one hundredth, at 32768 and -32769. 1e300 has to be refused
    // while it is still a double, because converting it to an integer type that cannot hold it is
    // undefined in C++.
    for (double metres : {327.68, -327.69, 9999.99, -9999.99, 1e300, -1e300}) {
        int16_t hundredths = 7;
        EXPECT_FALSE(coordinate_to_column(metres, &hundredths)) << metres;
        // On refusal the caller's variable keeps its old value.
        EXPECT_EQ(hundredths, 7);
    }
}

TEST(DataFileWriter, WritesTruncatedHundredthsThatReadBackCut) {
    std::string dir = fresh_data_dir();
    set_data_set({{2.257, -0.019, 0.29}}, {"1"});
    save_data_file("CUT");
    EXPECT_EQ(read_file(dir + "CUT.DAT"),
              crlf_lines({"TIRK Datensatz Version 1.0", "POINT", "225    -1     29     ", "exit", "PLANE", "1", "exit"}));
    load_data_file("CUT");
    // EXPECT_EQ compares doubles exactly, so loading 225 has to give the very double that the
    // literal 2.25 stands for, not just a near one.
    EXPECT_EQ(state.roof.points[1]->x, 2.25);
    EXPECT_EQ(state.roof.points[1]->y, -0.01);
    EXPECT_EQ(state.roof.points[1]->z, 0.29);
}

TEST(DataFileWriter, PlaneTextsOfFortyEightCharactersRoundTrip) {
    // Nineteen numbers with 30 digits and 18 commas give the 48 characters. Point 20 stands first,
    // which is why the data set below needs 20 points.
    const std::string longest = "20,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19";
    ASSERT_EQ(longest.size(), 48u);
    std::string dir = fresh_data_dir();
    std::vector<Point> points(20, Point{1, 2, 3});
    set_data_set(points, {longest, "1,2,3"});
    save_data_file("LANG");
    // Replaces both records in memory, so the checks after loading can pass only on what came from
    // the file.
    set_data_set({{0, 0, 0}}, {""});
    load_data_file("LANG");
    ASSERT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), longest);
    EXPECT_EQ(state.roof.planes[1]->point_list[0], 20);
    EXPECT_EQ(state.roof.planes[1]->point_list[18], 19);
    // The list counts from 0 and a 0 follows the last number: nineteen numbers fill entries 0 to
    // 18.
    EXPECT_EQ(state.roof.planes[1]->point_list[19], 0);
    EXPECT_NE(read_file(dir + "LANG.DAT").find(longest + "\r\n1,2,3\r\nexit\r\n"), std::string::npos);
}

TEST(DataFileWriter, ReplacesAnExistingFileWithoutAsking) {
    std::string dir = fresh_data_dir();
    write_file(dir + "ALT.DAT", "whatever was here before, longer than the new file will be ......\r\n");
    set_data_set({{1, 1, 1}}, {"1"});
    save_data_file("ALT");
    EXPECT_EQ(read_file(dir + "ALT.DAT"),
              crlf_lines({"TIRK Datensatz Version 1.0", "POINT", "100    100    100    ", "exit", "PLANE", "1", "exit"}));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.DAT"}));
}

TEST(DataFileWriter, LeavesMemoryAndCurrentRecordsAsTheyWere) {
    fresh_data_dir();
    set_data_set({{1, 2, 3}, {4, 5, 6}}, {"1,2", "2,1"});
    // Both positions differ from 1, so a writer that walks through the records and leaves the
    // position at the first one is noticed.
    state.current_point = 2;
    state.current_plane = 2;
    save_data_file("SAME");
    EXPECT_EQ(state.current_point, 2);
    EXPECT_EQ(state.current_plane, 2);
    EXPECT_EQ(state.roof.points[2]->z, 6);
    EXPECT_STREQ(state.roof.planes[2]->plane_text, "2,1");
}

}  // namespace
