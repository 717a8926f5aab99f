// How load_data_file reads a data file: the header, the two section flags,
// the columns, and files that TIRK never wrote.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "screens/data_file.h"
#include "support/storage_test_support.h"

namespace {

// Writes a data file byte by byte as a row describes it, loads it over a known data set and
// compares the tables, the message and the selected entries. The rows of READER_CASES cover files
// that are accepted or fail at the header, and single tests look closer at the last point, the
// order of reading and the screen. The rows of REFUSED_FILES cover names that must not lead to a
// readable file. Since a load overwrites entries in place, the data set in memory beforehand is
// part of the expected result.
const std::string HEADER = "TIRK Datensatz Version 1.0";

struct ReaderCase {
    const char* title;
    std::string file;                   // the contents of T.DAT
    int points_before;                  // point i in memory is (100 + i, 0, 0)
    int planes_before;                  // every plane in memory is "1"
    // False means the message Keine Datei vorhanden. and tables left as they were, so the expected
    // counts then repeat the ones before.
    bool accepted;
    int point_count;                    // expected afterwards
    int plane_count;
    // May be shorter than point_count; the entries behind it are not compared.
    std::vector<Point> first_points;    // expected points 1, 2, ...
    std::vector<std::string> first_planes;
};

std::ostream& operator<<(std::ostream& out, const ReaderCase& c) { return out << c.title; }

std::string point_lines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += std::to_string(i) + "      0      0     \r\n";
    return lines;
}

// A literal with the NUL bytes inside it.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    // N counts the closing NUL of the literal, hence N - 1. The explicit length keeps the NULs
    // inside, where a plain conversion would stop at the first one.
    return std::string(literal, N - 1);
}

// The values 101, 102 and so on occur in no file of the table, which makes a point that survived
// the load easy to tell from a loaded one.
std::vector<Point> points_before(int count) {
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i) points.push_back(Point{100.0 + i, 0, 0});
    return points;
}

// Section flags count only where they are expected. In the row with PLANE before exit, the POINT
// section is still open, so PLANE is read as a point without numbers, (0, 0, 0), and the 1 as
// (0.01, 0, 0); the first exit closes the section, the second is a stray line, and three points
// result. In the row with the long columns, the tail 99 of the overlong number spills into the
// second column as 0.99, and the 7 moves to the third as 0.07.
const ReaderCase READER_CASES[] = {
    {"another header", crlf_lines({"TIRK Datensatz Version 1.1", "POINT", "100    100    100", "exit"}), 1, 1, false,
     1, 1, {{101, 0, 0}}, {"1"}},
    {"header in other case", crlf_lines({"tirk datensatz version 1.0", "POINT", "100    100    100", "exit"}), 1, 1,
     false, 1, 1, {{101, 0, 0}}, {"1"}},
    {"no header at all", crlf_lines({"POINT", "100    100    100", "exit", "PLANE", "1", "exit"}), 1, 1, false, 1,
     1, {{101, 0, 0}}, {"1"}},
    {"header with a blank behind it", crlf_lines({HEADER + " ", "POINT", "100    100    100", "exit"}), 1, 1, false,
     1, 1, {{101, 0, 0}}, {"1"}},
    {"empty file", "", 2, 1, true, 2, 1, {{101, 0, 0}, {102, 0, 0}}, {"1"}},
    {"header only", crlf_lines({HEADER}), 1, 1, true, 1, 1, {{101, 0, 0}}, {"1"}},
    {"stray lines between and behind the sections",
     crlf_lines({HEADER, "Kommentar 5 5 5", "POINT", "150    -225   300", "exit", "700    700    700", "PLANE", "1",
                 "exit", "900    900    900", "2,1"}),
     1, 1, true, 1, 1, {{1.5, -2.25, 3}}, {"1"}},
    {"PLANE without exit before it is a point line",
     crlf_lines({HEADER, "POINT", "100    200    300", "PLANE", "1", "exit", "exit"}), 1, 1, true, 3, 1,
     {{1, 2, 3}, {0, 0, 0}, {0.01, 0, 0}}, {"1"}},
    {"120 point lines leave 99 points, the last holding line 120", HEADER + "\r\nPOINT\r\n" + point_lines(120) +
     "exit\r\n", 1, 1, true, 99, 1, {{0.01, 0, 0}, {0.02, 0, 0}}, {"1"}},
    {"line ends of LF alone", HEADER + "\nPOINT\n150    -225   300    \nexit\nPLANE\n1\nexit\n", 1, 1, true, 1, 1,
     {{1.5, -2.25, 3}}, {"1"}},
    {"a smaller file into a bigger data set",
     crlf_lines({HEADER, "POINT", "1      2      3", "4      5      6", "exit", "PLANE", "2,1", "exit"}), 5, 3, true,
     5, 3, {{0.01, 0.02, 0.03}, {0.04, 0.05, 0.06}, {103, 0, 0}, {104, 0, 0}, {105, 0, 0}}, {"2,1", "1", "1"}},
    {"six points into one", HEADER + "\r\nPOINT\r\n" + point_lines(6) + "exit\r\n", 1, 1, true, 6, 1,
     {{0.01, 0, 0}, {0.02, 0, 0}, {0.03, 0, 0}, {0.04, 0, 0}, {0.05, 0, 0}, {0.06, 0, 0}}, {"1"}},
    {"short point lines: a missing column is 0", crlf_lines({HEADER, "POINT", "5", "150    -2", "", "exit"}), 1, 1,
     true, 3, 1, {{0.05, 0, 0}, {1.5, -0.02, 0}, {0, 0, 0}}, {"1"}},
    {"columns over 8 characters, signs and tabs",
     crlf_lines({HEADER, "POINT", "-99999999     7", "\t+12\t  -7    x", "exit"}), 1, 1, true, 2, 1,
     {{-327.68, 0.99, 0.07}, {0.12, -0.07, 0}}, {"1"}},
    {"numbers beyond 16 bits are held at the limits", crlf_lines({HEADER, "POINT", "99999  -99999 32768", "exit"}),
     1, 1, true, 1, 1, {{327.67, -327.68, 327.67}}, {"1"}},
    {"plane lines are cut to 48 characters", crlf_lines({HEADER, "PLANE", [] {
         // Builds 60 characters of ones and commas and a final 2. The cut at 48 keeps 24 ones with
         // their commas, and the normal form drops the last comma. Two points are in memory, so
         // the 2 is missing because of the cut and not for want of a point.
         std::string ones;
         for (int i = 0; i < 30; ++i) ones += "1,";
         return ones + "2";
     }(), "exit"}),
     2, 1, true, 2, 1, {{101, 0, 0}, {102, 0, 0}}, {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}},
    {"a line of more than 299 characters stays one line",
     crlf_lines({HEADER, "POINT", "100    200    300" + std::string(400, ' ') + "900    900    900", "exit",
                 "PLANE", "1" + std::string(999, ' ') + "2", "exit"}),
     2, 1, true, 2, 1, {{1, 2, 3}, {102, 0, 0}}, {"1"}},
    {"NUL and other binary bytes",
     HEADER + "\r\nPOINT\r\n" + bytes("150\0   -225\x01  300\xff") + "\r\nexit\r\nPLANE\r\n" +
         bytes("1,\0\x02\xfe" "2") + "\r\nexit\r\n",
     2, 1, true, 2, 1, {{1.5, -2.25, 3}, {102, 0, 0}}, {"1,2"}},
    {"a last line without line end", HEADER + "\r\nPOINT\r\n100    100    100\r\nexit", 1, 1, true, 1, 1,
     {{1, 1, 1}}, {"1"}},
};

class DataFileReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(DataFileReader, FollowsTheRules) {
    const ReaderCase& c = GetParam();
    std::string dir = fresh_data_dir();
    set_data_set(points_before(c.points_before), std::vector<std::string>(c.planes_before, "1"));
    // These five values are no part of the file; the checks at the end show that a load leaves
    // them alone.
    state.base_plane = 2;
    state.base_height = 2.5;
    state.roof_volume = 10;
    state.room_volume = 20;
    state.total_volume = 30;
    write_file(dir + "T.DAT", c.file);

    load_data_file("T");

    EXPECT_EQ(message_line() == "Keine Datei vorhanden.", !c.accepted) << message_line();
    // An accepted file selects entry 1 in both tables, even an empty file; a refused one leaves
    // the 0 from before.
    EXPECT_EQ(state.current_point, c.accepted ? 1 : 0);
    EXPECT_EQ(state.current_plane, c.accepted ? 1 : 0);
    // Stops here on a wrong count, because the loops below follow pointers of entries that might
    // not exist.
    ASSERT_EQ(state.roof.point_count, c.point_count);
    ASSERT_EQ(state.roof.plane_count, c.plane_count);
    for (std::size_t i = 0; i < c.first_points.size(); ++i) {
        // The tables count from 1, the expected vectors from 0.
        const Point& point = *state.roof.points[i + 1];
        // Compared exactly: 225 hundredths must become the same double as the literal 2.25, not
        // just one close to it.
        EXPECT_EQ(point.x, c.first_points[i].x) << "point " << i + 1;
        EXPECT_EQ(point.y, c.first_points[i].y) << "point " << i + 1;
        EXPECT_EQ(point.z, c.first_points[i].z) << "point " << i + 1;
    }
    for (std::size_t i = 0; i < c.first_planes.size(); ++i)
        EXPECT_EQ(std::string(state.roof.planes[i + 1]->plane_text), c.first_planes[i]) << "plane " << i + 1;
    EXPECT_EQ(state.base_plane, 2);
    EXPECT_EQ(state.base_height, 2.5);
    EXPECT_EQ(state.roof_volume, 10);
    EXPECT_EQ(state.room_volume, 20);
    EXPECT_EQ(state.total_volume, 30);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DataFileReader, testing::ValuesIn(READER_CASES));

TEST(DataFileReader, PointOneHundredTwentyEndsInPointNinetyNine) {
    std::string dir = fresh_data_dir();
    set_data_set({{0, 0, 0}}, {"1"});
    write_file(dir + "T.DAT", HEADER + "\r\nPOINT\r\n" + point_lines(120) + "exit\r\n");
    load_data_file("T");
    EXPECT_EQ(state.roof.points[98]->x, 0.98);
    EXPECT_EQ(state.roof.points[99]->x, 1.2);
}

TEST(DataFileReader, PlaneLinesAreParsedAgainstThePointsThatStandWhenTheyAreRead) {
    std::string dir = fresh_data_dir();
    set_data_set({{0, 0, 0}}, {"1"});
    // The plane line uses a colon and a small p as separators. It names point 3, but one point in
    // memory and two in the file make only two, so the list ends after 1 and 2 and the message
    // names P3.
    write_file(dir + "T.DAT", crlf_lines({HEADER, "POINT", "0 0 0", "0 0 0", "exit", "PLANE", "1:2p3", "exit"}));
    load_data_file("T");
    EXPECT_EQ(state.roof.planes[1]->point_list[0], 1);
    EXPECT_EQ(state.roof.planes[1]->point_list[1], 2);
    EXPECT_EQ(state.roof.planes[1]->point_list[2], 0);
    EXPECT_EQ(message_line(), " P3 : Punkt existiert nicht!");

    // Points that the file does not overwrite still count.
    set_data_set(std::vector<Point>(5, Point{0, 0, 0}), {"1"});
    // The same file again, now over five points: it replaces two of them, point 3 still stands,
    // and the plane line is taken whole.
    load_data_file("T");
    EXPECT_STREQ(state.roof.planes[1]->plane_text, "1,2,3");
    EXPECT_EQ(state.roof.planes[1]->point_list[2], 3);
}

TEST(DataFileReader, ShowsPointOneAndPlaneOneAfterLoading) {
    std::string dir = fresh_data_dir();
    set_data_set({{0, 0, 0}, {0, 0, 0}}, {"1", "2"});
    // Both selections start at 2, so the display of entry 1 has to come from the load.
    state.current_point = 2;
    state.current_plane = 2;
    // The file brings only point 1; the plane may still name 2, because that point remains from
    // memory. On the screen 30000 hundredths appear as 300.00.
    write_file(dir + "T.DAT", crlf_lines({HEADER, "POINT", "150    -225   30000", "exit", "PLANE", "2,1", "exit"}));
    load_data_file("T");
    EXPECT_EQ(screen_text(4, 13, 3), "  1");
    EXPECT_EQ(screen_text(5, 7, 7), "   1.50");
    EXPECT_EQ(screen_text(5, 25, 7), "  -2.25");
    EXPECT_EQ(screen_text(5, 43, 7), " 300.00");
    EXPECT_EQ(screen_text(9, 4, 10), "2,1_______");
}

// A row's prepare gets the fresh data directory and puts there what the name will meet. It is a
// plain function pointer, so the lambdas in the table cannot capture anything.
struct RefusedFile {
    const char* title;
    const char* name;                   // the data-set name asked for
    void (*prepare)(const std::string& dir);
};

std::ostream& operator<<(std::ostream& out, const RefusedFile& c) { return out << c.title; }

// Opening a pipe for reading normally waits for a writer, so a loader that does not rule it out
// would hang here instead of failing. For the two names with a path, a well-formed file lies
// exactly where the name leads; the refusal must therefore come from the name and not from a
// missing file.
const RefusedFile REFUSED_FILES[] = {
    {"a missing file", "FEHLT", [](const std::string&) {}},
    {"a directory", "ORDNER", [](const std::string& dir) { mkdir((dir + "ORDNER.DAT").c_str(), 0755); }},
    {"a pipe that no one writes", "ROHR", [](const std::string& dir) { mkfifo((dir + "ROHR.DAT").c_str(), 0644); }},
    {"a name leading into another directory", "SUB/A",
     [](const std::string& dir) {
         mkdir((dir + "SUB").c_str(), 0755);
         write_file(dir + "SUB/A.DAT", crlf_lines({HEADER, "POINT", "900    900    900", "exit"}));
     }},
    {"a name leading out of the data directory", "../A", [](const std::string& dir) {
         // The test makes this subdirectory the data directory, so that ../A leads to the file
         // written next to it.
         mkdir((dir + "SUB").c_str(), 0755);
         write_file(dir + "A.DAT", crlf_lines({HEADER, "POINT", "900    900    900", "exit"}));
     }},
};

class RefusedDataFile : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedDataFile, LoadsNothingAndSaysNoFile) {
    std::string dir = fresh_data_dir();
    GetParam().prepare(dir);
    // The data directory of the last case is the subdirectory, whose parent holds A.DAT.
    if (std::string(GetParam().name) == "../A") start_fresh(dir + "SUB/");
    // Filled only after a possible restart, so that the row with ../A starts from the same data
    // set as the others.
    set_data_set({{1, 2, 3}}, {"1"});
    load_data_file(GetParam().name);
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    EXPECT_EQ(state.current_point, 0);
    EXPECT_EQ(state.current_plane, 0);
    EXPECT_EQ(state.roof.point_count, 1);
    // The files behind the two path names hold 900, so an x of 9 here would show that one of them
    // was loaded.
    EXPECT_EQ(state.roof.points[1]->x, 1);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedDataFile, testing::ValuesIn(REFUSED_FILES));

}  // namespace
