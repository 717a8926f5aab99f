// When the data set in memory counts as changed against what was last saved
// or loaded: saving and loading.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/data_file.h"
#include "support/storage_test_support.h"
#include "support/failing_allocation.h"

namespace {

// Saves and loads data files and checks whether state.data_changed then tells if memory and file
// differ. The save test fills memory, sets the flag and saves. The load tests write a file, put a
// data set in memory, preset the flag and load; an accepted file may leave the flag false only if
// the tables hold just what it says. A refused file must not touch the flag at all.
const std::string HEADER = "TIRK Datensatz Version 1.0";

TEST(ChangedBySaving, ASaveClearsItAndAFailedSaveKeepsIt) {
    std::string dir = fresh_data_dir();
    set_data_set({{1, 2, 3}, {4, 5, 6}}, {"1,2"});
    // Set by hand, so that a false value below can only come from the save.
    state.data_changed = true;
    save_data_file("GUT");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"GUT.DAT"}));
    EXPECT_FALSE(state.data_changed);

    state.data_changed = true;
    // The data directory does not exist, so no file can be created. The flag is set again after
    // this restart and the new data set, directly before the save.
    start_fresh("/nonexistent/");
    set_data_set({{1, 2, 3}}, {"1"});
    state.data_changed = true;
    save_data_file("WEG");
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    EXPECT_TRUE(state.data_changed);

    set_data_set({{1, 2, 400}}, {"1"});
    state.data_changed = true;
    save_data_file("WEIT");
    EXPECT_TRUE(state.data_changed);
}

// The sizes before the load matter because a load overwrites entries from 1 on and leaves those
// behind them standing. Two point lines loaded over five points leave points 3 to 5, which the
// file does not have.
struct LoadChange {
    const char* title;
    std::string file;   // the contents of T.DAT
    int points_before;  // points and planes in memory before the load
    int planes_before;
    bool changed;       // afterwards, whatever it was before
};
std::ostream& operator<<(std::ostream& out, const LoadChange& c) { return out << c.title; }

std::string point_lines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += std::to_string(i) + "      0      0      \r\n";
    return lines;
}

// The text 1 is already in normal form and point 1 is there, so only the number of lines can make
// a difference.
std::string plane_lines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) lines += "1\r\n";
    return lines;
}

// One plane line naming point 1 `count` times: "1,1,...,1".
std::string plane_of_ones(int count) {
    // The first 1 is fixed and the loop adds the rest: a count of 30 gives 30 digits and 29
    // commas, 59 characters, more than the 48 that are kept.
    std::string line = "1";
    for (int i = 1; i < count; ++i) line += ",1";
    return line + "\r\n";
}

// Both parts must bring their own line ends, or the exit behind them would join their last line.
std::string data_file(const std::string& points, const std::string& planes) {
    return HEADER + "\r\nPOINT\r\n" + points + "exit\r\nPLANE\r\n" + planes + "exit\r\n";
}

// A true in the last column means that something was left over, cut, clamped or rewritten. For
// example 99999 is beyond 32767 and P1P2P3 is stored as 1,2,3, so neither stands in memory as in
// the file. Text that is no number counts as a plain 0. The pairs 99 and 100, 299 and 300 fix the
// table limits from both sides. HEADER has to be defined above, since these rows use it while they
// are built at program start.
const LoadChange LOAD_CASES[] = {
    {"a file as TIRK writes it, into a data set as big", data_file(point_lines(3), "1,2,3\r\n3,2\r\n"), 3, 2, false},
    {"a file that grows the tables to its size", data_file(point_lines(3), "1,2,3\r\n3,2\r\n"), 1, 1, false},
    {"a file into a data set with more points", data_file(point_lines(2), "1,2\r\n"), 5, 1, true},
    {"a file into a data set with more planes", data_file(point_lines(2), "1,2\r\n"), 2, 3, true},
    {"an empty file keeps the tables", "", 1, 1, true},
    {"a file of the header only", HEADER + "\r\n", 1, 1, true},
    {"a plane naming a point the file lacks", data_file(point_lines(3), "1,2,9\r\n"), 1, 1, true},
    {"a plane text not in its normal form", data_file(point_lines(3), "P1P2P3\r\n"), 1, 1, true},
    {"a plane line of more than 48 characters", data_file(point_lines(1), plane_of_ones(30)), 1, 1,
     true},
    {"a column beyond 16 bits", data_file("99999  0      0      \r\n", "1\r\n"), 1, 1, true},
    {"a column that is no number, read as 0", data_file("abc    0      0      \r\n", "1\r\n"), 1, 1, false},
    {"point lines beyond the 99th", data_file(point_lines(100), "1\r\n"), 1, 1, true},
    {"exactly 99 point lines", data_file(point_lines(99), "1\r\n"), 1, 1, false},
    {"plane lines beyond the 299th", data_file(point_lines(1), plane_lines(300)), 1, 1, true},
    {"exactly 299 plane lines", data_file(point_lines(1), plane_lines(299)), 1, 1, false},
};

class ChangedByLoading : public testing::TestWithParam<LoadChange> {};

TEST_P(ChangedByLoading, TellsWhetherTheTablesHoldExactlyTheFile) {
    const LoadChange& c = GetParam();
    // Both start values are needed: a row expecting true shows with false that the load sets the
    // flag, and a row expecting false shows with true that it clears it.
    for (bool before : {false, true}) {
        std::string dir = fresh_data_dir();
        write_file(dir + "T.DAT", c.file);
        // No file in the table holds the point (7, 7, 7), so points left over from before never
        // match by chance.
        set_data_set(std::vector<Point>(c.points_before, Point{7, 7, 7}),
                     std::vector<std::string>(c.planes_before, "1"));
        state.data_changed = before;
        load_data_file("T");
        // A refused file would leave the flag alone, and one of the two passes would then succeed
        // for the wrong reason.
        ASSERT_NE(message_line(), "Keine Datei vorhanden.");
        EXPECT_EQ(state.data_changed, c.changed) << "changed before: " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ChangedByLoading, testing::ValuesIn(LOAD_CASES));

TEST(ChangedByLoading, AFileSavedByTirkLoadsBackUnchanged) {
    std::string dir = fresh_data_dir();
    // 327.67 and -327.68 are the ends of the 16-bit range in hundredths. 0.29 * 100 is slightly
    // below 29 in a double, so cutting instead of rounding would store 28.
    set_data_set({{1.5, -2.25, 3}, {0.29, 0, 327.67}, {-327.68, 1, 0}}, {"1,2,3", "3,2", ""});
    save_data_file("RUND");
    start_fresh(dir);
    // One point and one plane in memory make the load grow both tables to three.
    set_data_set({{0, 0, 0}}, {""});
    state.data_changed = true;
    load_data_file("RUND");
    EXPECT_EQ(state.roof.point_count, 3);
    EXPECT_FALSE(state.data_changed);
}

TEST(ChangedByLoading, AFileThatLoadsNothingLeavesItAsItWas) {
    std::string dir = fresh_data_dir();
    // The section below the foreign header is well formed, so only the header can be the reason
    // for the refusal.
    write_file(dir + "FREMD.DAT", crlf_lines({"Anderes Programm", "POINT", "100    100    100", "exit"}));
    for (bool before : {false, true}) {
        for (const char* name : {"FREMD", "FEHLT"}) {
            set_data_set({{1, 2, 3}}, {"1"});
            state.data_changed = before;
            load_data_file(name);
            EXPECT_EQ(message_line(), "Keine Datei vorhanden.") << name;
            EXPECT_EQ(state.data_changed, before) << name;
        }
    }
}

TEST(ChangedByLoading, ALineThatFindsNoMemoryLeavesItChanged) {
    std::string dir = fresh_data_dir();
    write_file(dir + "T.DAT", data_file(point_lines(2), "1\r\n"));
    set_data_set({{0, 0, 0}}, {""});
    state.data_changed = false;
    {
        // Memory holds one point and the file two, so the second needs a new entry and gets none.
        // The block ends before the checks, which may allocate again.
        FailingAllocation no_memory;
        load_data_file("T");
    }
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_TRUE(state.data_changed);
}

}  // namespace
