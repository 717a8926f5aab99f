// Saving never destroys what is on disk, keeps every typed coordinate, and
// stays inside the data directory.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "screens/data_file.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

constexpr int LOWEST_HUNDREDTHS = -32768;
constexpr int HIGHEST_HUNDREDTHS = 32767;

// A coordinate as the user types it, with two decimals.
std::string typed(int hundredths) {
    char text[16];
    int magnitude = std::abs(hundredths);
    // The sign is written apart from the digits because integer division drops it: -5 / 100 is 0,
    // which would print without a minus. With the magnitude, -5 becomes "-0.05" and -32768 becomes
    // "-327.68".
    std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return text;
}

// The value the entry field stores for that text.
double entered(int hundredths) { return std::strtod(typed(hundredths).c_str(), nullptr); }

// Runs through all 65536 column values. The comparison with column / 100.0 is exact on purpose:
// both the parsed text and the quotient are the double nearest to k / 100, so a correct round trip
// leaves no difference at all.
TEST(TwoDecimalCoordinates, EveryValueKeepsItsHundredthsThroughTheColumn) {
    int wrong = 0;
    int naive_wrong = 0;
    for (int k = LOWEST_HUNDREDTHS; k <= HIGHEST_HUNDREDTHS; ++k) {
        double metres = entered(k);
        int16_t column = 0;
        bool fits = coordinate_to_column(metres, &column);
        if (!fits || column != k || column / 100.0 != metres) {
            // Only the first five failures are printed, while the count goes on for the check
            // after the loop.
            if (wrong++ < 5) ADD_FAILURE() << typed(k) << " became " << column << (fits ? "" : " (refused)");
        }
        // Shows that the test has something to catch: 0.29 * 100.0 is slightly below 29 in binary
        // and truncates to 28.
        if (static_cast<int>(std::trunc(metres * 100.0)) != k) ++naive_wrong;
    }
    EXPECT_EQ(wrong, 0);
    // Plain truncation would have lost a centimetre on thousands of these.
    EXPECT_GT(naive_wrong, 1000);
}

// The values that plain truncation gets wrong, spread over the whole range.
std::vector<int> hard_values(std::size_t count) {
    std::vector<int> all;
    for (int k = LOWEST_HUNDREDTHS; k <= HIGHEST_HUNDREDTHS; ++k)
        if (static_cast<int>(std::trunc(entered(k) * 100.0)) != k) all.push_back(k);
    std::vector<int> chosen;
    // Spreads the picks evenly: 10 candidates and a count of 4 give the indices 0, 2, 5 and 7. The
    // index stays below the size, and a count above the size merely repeats values. The candidate
    // list must not be empty.
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(all[i * all.size() / count]);
    // Both ends of the range are forced in, whatever the spread picked. This needs a count of at
    // least 1, since front and back of an empty vector are undefined.
    chosen.front() = LOWEST_HUNDREDTHS;
    chosen.back() = HIGHEST_HUNDREDTHS;
    return chosen;
}

TEST(TwoDecimalCoordinates, WholeFilesGiveBackWhatWasTyped) {
    const int files = 3;
    std::vector<int> values = hard_values(files * MAX_POINTS * 3);
    std::string dir = fresh_data_dir();
    for (int f = 0; f < files; ++f) {
        std::vector<Point> points;
        for (int p = 0; p < MAX_POINTS; ++p) {
            // Each point takes three consecutive values, so file 1 starts at index MAX_POINTS * 3
            // and no value position is used twice.
            const int* v = &values[(f * MAX_POINTS + p) * 3];
            points.push_back(Point{entered(v[0]), entered(v[1]), entered(v[2])});
        }
        set_data_set(points, {"1,2,3"});
        save_data_file("RUND");
        // Puts a different data set in memory between saving and loading, so that coordinates left
        // over from before the save cannot pass for loaded ones.
        set_data_set({{0, 0, 0}}, {"1"});
        load_data_file("RUND");
        // Must stop the test on a mismatch, because the loop below dereferences every point up to
        // MAX_POINTS. The roof's points count from 1, the vector's from 0.
        ASSERT_EQ(state.roof.point_count, MAX_POINTS);
        for (int p = 0; p < MAX_POINTS; ++p) {
            const Point& got = *state.roof.points[p + 1];
            EXPECT_EQ(got.x, points[p].x) << typed(values[(f * MAX_POINTS + p) * 3]);
            EXPECT_EQ(got.y, points[p].y) << typed(values[(f * MAX_POINTS + p) * 3 + 1]);
            EXPECT_EQ(got.z, points[p].z) << typed(values[(f * MAX_POINTS + p) * 3 + 2]);
        }
    }
}

// Known bytes placed on disk before a save. Comparing the whole file with them afterwards reveals
// even a partial overwrite.
const std::string OLD_CONTENTS = crlf_lines({"TIRK Datensatz Version 1.0", "POINT", "1      1      1      ", "exit",
                                             "PLANE", "1", "exit"});

// Makes every write of a file beyond the given size fail, as a full disk
// does; this holds for root too.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object should live only around the save under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write returns an error instead, which the save can handle.
        previous_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_handler_);
    }

private:
    rlimit saved_;
    sighandler_t previous_handler_;
};

TEST(SafeSave, AFailedWriteLeavesTheOldFileAndSaysSo) {
    std::string dir = fresh_data_dir();
    write_file(dir + "ALT.DAT", OLD_CONTENTS);
    // A full set of points has to produce a file larger than the limit below, otherwise the save
    // would succeed and the test would prove nothing.
    set_data_set(std::vector<Point>(MAX_POINTS, Point{123.45, -67.89, 10}), {"1,2,3"});
    {
        FileSizeLimit limit(OLD_CONTENTS.size() * 2);
        save_data_file("ALT");
    }
    EXPECT_EQ(message_line(), "Schreibfehler: Datensatz nicht gespeichert; alte Datei unverändert.");
    EXPECT_EQ(read_file(dir + "ALT.DAT"), OLD_CONTENTS);
    // The listing would also show a temporary file left behind by the failed save.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.DAT"}));
}

TEST(SafeSave, AFileThatCannotBeCreatedSaysNoFile) {
    std::string dir = fresh_data_dir();
    // A data directory that is an ordinary file cannot take a file, whoever runs the test.
    write_file(dir + "DATEI", "unverändert");
    start_fresh(dir + "DATEI/");
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("A");
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    EXPECT_EQ(read_file(dir + "DATEI"), "unverändert");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"DATEI"}));
}

TEST(SafeSave, ADirectoryOfTheDataFileNameStaysAndLeavesNoTemporaryFile) {
    std::string dir = fresh_data_dir();
    mkdir((dir + "ORDNER.DAT").c_str(), 0755);
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("ORDNER");
    EXPECT_EQ(message_line(), "Keine gewöhnliche Datei unter diesem Namen: nicht gespeichert.");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "ORDNER.DAT"));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ORDNER.DAT"}));
}

// Runs a save in a child process as the unprivileged user "nobody" when the
// tests run as root, since root may write anywhere; true when the child saw
// the expected message.
bool save_as_ordinary_user(const char* name, const std::string& expected_message) {
    // Empties the stdio buffers first, since the child inherits a copy of them and could write
    // pending output a second time.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        // Privileges are given up in the child only, so the parent keeps its own. Exit code 2
        // stands for a failed switch, 1 for another message, 0 for the expected one; _exit keeps
        // the child from running the parent's exit handlers.
        if (!become_ordinary_user()) _exit(2);
        save_data_file(name);
        _exit(message_line() == expected_message ? 0 : 1);
    }
    int status = 0;
    // A failed fork returns -1 and is ruled out before waitpid; a child killed by a signal fails
    // WIFEXITED and counts as false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SafeSave, AReadOnlyDirectoryOrFileKeepsTheOldFile) {
    struct Case {
        const char* what;
        mode_t directory_mode, file_mode;
    };
    std::string open_dir = make_temp_dir();
    chmod(open_dir.c_str(), 0755);
    std::string reason = ordinary_user_unavailable([&] { return access(open_dir.c_str(), X_OK) == 0; });
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    // The second case matters for a save that replaces by renaming: a rename needs write
    // permission on the directory only, so a read-only file in an open directory would be replaced
    // unless its own mode is respected.
    for (const Case& c : {Case{"read-only directory", 0555, 0666}, Case{"read-only file", 0777, 0444}}) {
        std::string dir = fresh_data_dir();
        write_file(dir + "ALT.DAT", OLD_CONTENTS);
        chmod((dir + "ALT.DAT").c_str(), c.file_mode);
        chmod(dir.c_str(), c.directory_mode);
        set_data_set({{1, 2, 3}}, {"1"});
        EXPECT_TRUE(save_as_ordinary_user("ALT", "Keine Datei vorhanden.")) << c.what;
        // Removing entries needs write permission on the directory, so the mode is put back before
        // the checks.
        chmod(dir.c_str(), 0755);
        EXPECT_EQ(read_file(dir + "ALT.DAT"), OLD_CONTENTS) << c.what;
        EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.DAT"})) << c.what;
    }
}

TEST(SafeSave, AReplacedFileKeepsItsPermissions) {
    std::string dir = fresh_data_dir();
    write_file(dir + "PRIVAT.DAT", OLD_CONTENTS);
    chmod((dir + "PRIVAT.DAT").c_str(), 0600);
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("PRIVAT");
    struct stat info;
    ASSERT_EQ(stat((dir + "PRIVAT.DAT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    // Without this, a save that was refused would pass too, as the untouched file also keeps its
    // mode.
    EXPECT_NE(read_file(dir + "PRIVAT.DAT"), OLD_CONTENTS);
}

TEST(SafeSave, ALinkedDataFileGetsTheNewContentsAndStaysALink) {
    std::string dir = fresh_data_dir();
    std::string elsewhere = make_temp_dir();
    write_file(elsewhere + "ECHT.DAT", OLD_CONTENTS);
    ASSERT_EQ(symlink((elsewhere + "ECHT.DAT").c_str(), (dir + "LINK.DAT").c_str()), 0);
    // Plane entry 7 does not occur in the old contents, so finding it as a line of its own proves
    // that the link's target was rewritten.
    set_data_set({{1, 2, 3}}, {"7"});
    save_data_file("LINK");
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "LINK.DAT"));
    EXPECT_EQ(read_file(elsewhere + "ECHT.DAT"), read_file(dir + "LINK.DAT"));
    EXPECT_NE(read_file(elsewhere + "ECHT.DAT").find("\r\n7\r\n"), std::string::npos);
    EXPECT_EQ(directory_names(elsewhere), (std::set<std::string>{"ECHT.DAT"}));
}

TEST(SafeSave, TheNewFileGetsTheUsualPermissions) {
    std::string dir = fresh_data_dir();
    // Fixes the mask so that the expected mode does not depend on the caller's: 0666 without 022
    // is 0644. It is restored before the first assertion that could leave the test.
    mode_t previous = umask(022);
    set_data_set({{1, 2, 3}}, {"1"});
    save_data_file("RECHTE");
    umask(previous);
    struct stat info;
    ASSERT_EQ(stat((dir + "RECHTE.DAT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

struct OutOfRange {
    int point;       // 1-based
    double x, y, z;  // of that point; the others are fine
    const char* message;
};

class OutOfRangeCoordinate : public testing::TestWithParam<OutOfRange> {};

TEST_P(OutOfRangeCoordinate, RefusesTheSaveNamingThePoint) {
    std::string dir = fresh_data_dir();
    write_file(dir + "ALT.DAT", OLD_CONTENTS);
    // The other points sit exactly on the limits, which are still valid, so only the parameter's
    // point can cause the refusal.
    std::vector<Point> points(3, Point{-327.68, 327.67, 0});
    points[GetParam().point - 1] = Point{GetParam().x, GetParam().y, GetParam().z};
    set_data_set(points, {"1,2,3"});
    save_data_file("ALT");
    // The second save tries a name not yet on disk: the refusal must create no NEU.DAT, just as
    // the first must leave ALT.DAT alone.
    save_data_file("NEU");
    EXPECT_EQ(message_line(), GetParam().message);
    EXPECT_EQ(read_file(dir + "ALT.DAT"), OLD_CONTENTS);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.DAT"}));
}

// The first two cases miss the range by one hundredth, 327.68 m being 32768 against a highest
// 32767; the third lies far outside. Each uses another point and another axis.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, OutOfRangeCoordinate,
    testing::Values(OutOfRange{2, 327.68, 0, 0, "Eckpunkt 2: Wert außerhalb -327.68..327.67 m, nicht gespeichert."},
                    OutOfRange{3, 0, 0, -327.69, "Eckpunkt 3: Wert außerhalb -327.68..327.67 m, nicht gespeichert."},
                    OutOfRange{1, 0, 9999.99, 0, "Eckpunkt 1: Wert außerhalb -327.68..327.67 m, nicht gespeichert."}));

TEST(DataSetName, ASeparatorIsRefusedAndTouchesNoFile) {
    std::string dir = fresh_data_dir();
    mkdir((dir + "SUB").c_str(), 0755);
    write_file(dir + "SUB/A.DAT", OLD_CONTENTS);
    set_data_set({{1, 2, 3}}, {"1"});
    for (const char* name : {"SUB/A", "SUB/B", "/tmp/X", "../X"}) {
        save_data_file(name);
        EXPECT_EQ(message_line(), "Keine Datei vorhanden.") << name;
    }
    EXPECT_EQ(read_file(dir + "SUB/A.DAT"), OLD_CONTENTS);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"SUB"}));
    EXPECT_EQ(directory_names(dir + "SUB"), (std::set<std::string>{"A.DAT"}));
}

TEST(DataSetName, DotsStayInsideTheDataDirectory) {
    std::string dir = fresh_data_dir();
    set_data_set({{1, 2, 3}}, {"1"});
    // The extension brings its own dot, so ".." turns into the ordinary file name "...DAT" and not
    // into the parent directory.
    save_data_file("..");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"...DAT"}));
}

}  // namespace
