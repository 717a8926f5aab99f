// Nothing typed is lost when TIRK is ended from outside: a signal or the
// loss of its terminal writes the changed data set into NOTFALL.DAT, which a
// new TIRK loads under that name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "e2e/support/tirk_steps.h"
#include "support/ordinary_user.h"

namespace {

// Wide enough that the report on standard error stands on one line.
constexpr int WIDE = 200;

// What the two points and the plane of type_two_points_and_a_plane are in
// the data file.
const std::string TYPED_DATA_SET =
    "TIRK Datensatz Version 1.0\r\n"
    "POINT\r\n"
    "100    250    300    \r\n"
    "400    500    0      \r\n"
    "exit\r\n"
    "PLANE\r\n"
    "1,2\r\n"
    "exit\r\n";

// The tests compare this with everything output after the exit, so the closing newline counts and
// one extra line would fail them.
std::string rescued_report(const std::string& dir) {
    return "TIRK: Die ungesicherten Daten wurden in " + dir + "/NOTFALL.DAT gesichert.\n";
}

// Types point 1 (1, 2.5, 3), point 2 (4, 5, 0) and plane 1 "P1P2"; the
// plane editor then waits for its next command.
void type_two_points_and_a_plane(TerminalSession& term) {
    // An ASSERT that fails in here returns from this helper only; the calling test runs on and
    // fails at its own later checks.
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  1. Eckpunkt; Zahl eingeben", 25));
    enter_coordinate(term, "1", 7, "   1.00");
    enter_coordinate(term, "2,5", 25, "   2.50");
    enter_coordinate(term, "3", 43, "   3.00");
    // Point 2 gets no third coordinate and keeps 0. In the data file the values stand in
    // hundredths, so 2,5 typed here becomes 250 there.
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:  2", 4));
    enter_coordinate(term, "4", 7, "   4.00");
    enter_coordinate(term, "5", 25, "   5.00");
    // The point editor has to be left first, because F2 has a meaning of its own in there: it
    // steps back to the previous point.
    leave_sub_menu(term);
    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("  1. Ebene; Eingabe aller Punkte von dieser Ebene.", 25));
    term.send_text("P1P2");
    term.send_keys({"Enter"});
    // Waiting for the accepted form "1,2" makes sure the plane is in the data set before a caller
    // ends the program. Without it the signal could overtake the Enter key.
    ASSERT_TRUE(term.wait_for_text("1,2" + std::string(45, '_'), 9));
}

// A new TIRK loads NOTFALL with F6, F2 and lists exactly the typed points
// and plane.
void expect_loaded_as_typed(const std::string& dir) {
    // A second process in the same directory proves that the file alone is enough to restore the
    // data, as nothing is left of the first one's memory.
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir));
    file_command_from_main_menu(term, "F2", "NOTFALL");
    ASSERT_TRUE(term.wait_for_text("X:    1.00 m      Y:    2.50 m      Z:    3.00 m", 5));
    // Loading leaves the file menu open, and F5 is meant for the main menu.
    leave_sub_menu(term);
    term.send_keys({"F5"});
    ASSERT_TRUE(term.wait_for_text(" ... AUF MONITOR     F1 ", 12));
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("LISTE ALLE DATEN", 4));
    ScreenImage list = term.capture();
    EXPECT_EQ(list.text(6, 2, 44), " PUNKT  1:  x:    1.00 y:    2.50 z:    3.00") << list.dump();
    EXPECT_EQ(list.text(7, 2, 44), " PUNKT  2:  x:    4.00 y:    5.00 z:    0.00");
    EXPECT_EQ(list.text(8, 2, 8), " EBENEN:");
    EXPECT_EQ(list.text(9, 2, 33), " EBENE:   1: Punkte dieser Ebene:");
    // The blank after "1,2" is part of the check: a plane with a further point, such as "1,2,3",
    // would not match.
    EXPECT_EQ(list.text(10, 2, 5), " 1,2 ");
    EXPECT_EQ(list.row_text(11).find("EBENE"), std::string::npos) << "a second plane";
    // The list has to be gone before the next keys are sent, or they could be taken by the list
    // instead of the menu.
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text_gone("LISTE ALLE DATEN", 4));
    leave_sub_menu(term);
    quit_tirk(term);
}

// One way of ending the program from outside. The function does the ending, and the signal number
// gives the exit status expected afterwards.
struct EndCase {
    const char* name;
    std::function<void(TerminalSession&)> end;
    int signal_number;  // what the program ends by
};
// GoogleTest finds this overload by the argument type and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

// The fixture adds nothing of its own; it only ties the test body to its parameter type.
class EndedFromOutside : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndedFromOutside, SavesWhatWasTypedIntoNotfallDat) {
    ScratchDir dir("emergency");
    ASSERT_FALSE(dir.path.empty());
    TerminalSession term(WIDE);
    ASSERT_TRUE(start_tirk(term, dir.path));
    type_two_points_and_a_plane(term);

    // The plane editor is still open at this moment, so the rescue has to work from inside a sub
    // menu too.
    GetParam().end(term);
    // The rescue file and the report come from the ending process, so they are read only after it
    // has gone.
    ASSERT_TRUE(term.wait_for_exit());
    // Follows the shell's convention for a death by signal: SIGHUP is 1 and gives 129, SIGTERM is
    // 15 and gives 143.
    EXPECT_EQ(term.exit_status(), 128 + GetParam().signal_number);
    EXPECT_TRUE(term.terminal_restored());
    EXPECT_EQ(term.output_after_exit(), rescued_report(dir.path));
    EXPECT_EQ(read_whole_file(dir.path + "/NOTFALL.DAT"), TYPED_DATA_SET);
    expect_loaded_as_typed(dir.path);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndedFromOutside,
    ::testing::Values(EndCase{"Hangup", [](TerminalSession& t) { t.send_signal(SIGHUP); }, SIGHUP},
                      EndCase{"Terminate", [](TerminalSession& t) { t.send_signal(SIGTERM); }, SIGTERM},
                      EndCase{"CtrlC", [](TerminalSession& t) { t.send_keys({"C-c"}); }, SIGINT},
                      EndCase{"CtrlBackslash", [](TerminalSession& t) { t.send_keys({"C-\\"}); }, SIGQUIT}),
    [](const auto& info) { return std::string(info.param.name); });

// With the window closed there is no screen left to read a report or a restored terminal from, so
// the file and a fresh load are the only evidence.
TEST(TerminalGone, TheClosedWindowLeavesTheTypedDataInNotfallDat) {
    ScratchDir dir("emergency");
    ASSERT_FALSE(dir.path.empty());
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    type_two_points_and_a_plane(term);

    term.close_pane();
    // The file is read only after this wait, since closing the pane and writing the rescue file
    // happen in different processes.
    ASSERT_TRUE(term.wait_until_gone());
    EXPECT_EQ(read_whole_file(dir.path + "/NOTFALL.DAT"), TYPED_DATA_SET);
    expect_loaded_as_typed(dir.path);
}

// A way to reach a state without unsaved changes. The directory is handed over because one case
// has to look at the files in it.
struct UnchangedCase {
    const char* name;
    std::function<void(TerminalSession&, const std::string& dir)> before_the_signal;
};
void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class NothingToRescue : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(NothingToRescue, WritesNothingAndSaysNothing) {
    ScratchDir dir("emergency");
    ASSERT_FALSE(dir.path.empty());
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before TIRK starts.
    std::ofstream(dir.path + "/DACH.DAT", std::ios::binary) << TYPED_DATA_SET;
    TerminalSession term(WIDE);
    ASSERT_TRUE(start_tirk(term, dir.path));
    // An ASSERT failing inside the case's function leaves only that function; the signal is sent
    // all the same.
    GetParam().before_the_signal(term, dir.path);

    term.send_signal(SIGHUP);
    ASSERT_TRUE(term.wait_for_exit());
    EXPECT_EQ(term.exit_status(), 128 + SIGHUP);
    EXPECT_TRUE(term.terminal_restored());
    // The exit status still tells of the signal, but the user gets no message, as there was
    // nothing to save.
    EXPECT_EQ(term.output_after_exit(), "");
    EXPECT_FALSE(file_exists(dir.path + "/NOTFALL.DAT"));
}

INSTANTIATE_TEST_SUITE_P(
    Unchanged, NothingToRescue,
    ::testing::Values(UnchangedCase{"JustStarted", [](TerminalSession&, const std::string&) {}},
                      UnchangedCase{"SavedAfterTheChange",
                                    [](TerminalSession& t, const std::string& dir) {
                                        type_two_points_and_a_plane(t);
                                        leave_sub_menu(t);
                                        // The test itself has put a DACH.DAT here. If it stayed,
                                        // the wait below would succeed at once and prove nothing
                                        // about the save.
                                        std::remove((dir + "/DACH.DAT").c_str());
                                        file_command_from_main_menu(t, "F1", "DACH");
                                        ASSERT_TRUE(t.wait_until(
                                            [&](const ScreenImage&) { return file_exists(dir + "/DACH.DAT"); },
                                            "DACH.DAT written"));
                                        EXPECT_EQ(read_whole_file(dir + "/DACH.DAT"), TYPED_DATA_SET);
                                    }},
                      UnchangedCase{"Loaded", [](TerminalSession& t, const std::string&) {
                                        // Loading replaces the data in memory, yet must not count
                                        // as a change: the same data already stands in DACH.DAT.
                                        file_command_from_main_menu(t, "F2", "DACH");
                                        ASSERT_TRUE(t.wait_for_text("X:    1.00 m", 5));
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts TIRK as the unprivileged user "nobody" where the tests run as root,
// for whom no directory is read-only. It runs a copy in the open directory
// `dir`, since nobody may not reach the build directory (under a private
// home).
std::string unprivileged_start_script(const std::string& dir, const std::string& program) {
    // The other user needs search permission on the directory to reach the copy and the script in
    // it.
    chmod(dir.c_str(), 0755);
    // The copy throws if the target already exists, so the directory has to be a fresh one.
    std::filesystem::copy_file(TIRK_BINARY, program);
    chmod(program.c_str(), 0755);
    std::string script = dir + "/als-nobody.sh";
    // Both exec and setpriv replace the running process instead of starting a child, so the signal
    // reaches TIRK itself and its exit status comes back unchanged.
    std::ofstream(script) << "#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups "
                          << shell_quoted(program) << "\n";
    // A file made by a stream has no execute permission, so it is added once the stream is closed.
    chmod(script.c_str(), 0755);
    return script;
}

TEST(UnwritableDataDirectory, TheSignalStillEndsTirkAndSaysWhyNothingWasSaved) {
    // The program copy gets a directory apart from the data directory, which is about to lose its
    // write permission.
    ScratchDir scripts("scripts");
    ScratchDir dir("emergency");
    ASSERT_FALSE(dir.path.empty());
    std::string program = TIRK_BINARY;
    // Read and search permission stay, so TIRK can start there and only the writing fails.
    chmod(dir.path.c_str(), 0555);
    // For root the permission bits would not stop the save, and the test would find a NOTFALL.DAT.
    // An ordinary user runs the built program directly.
    if (geteuid() == 0) {
        if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "running as root without setpriv";
        std::string copy = scripts.path + "/tirk";
        program = unprivileged_start_script(scripts.path, copy);
        // The copy must be executable and the data directory searchable; a reason that comes back
        // skips the test instead of failing it.
        std::string reason = ordinary_user_unavailable(
            [&] { return access(copy.c_str(), X_OK) == 0 && access(dir.path.c_str(), X_OK) == 0; });
        if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    }
    TerminalSession term(WIDE);
    ASSERT_TRUE(start_tirk(term, dir.path, program));
    type_two_points_and_a_plane(term);

    term.send_signal(SIGTERM);
    ASSERT_TRUE(term.wait_for_exit());
    // Write permission returns only after the process has ended; any earlier and TIRK could still
    // have saved its data.
    chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(term.exit_status(), 128 + SIGTERM);
    EXPECT_TRUE(term.terminal_restored());
    EXPECT_EQ(term.output_after_exit(), "TIRK: Die ungesicherten Daten konnten nicht in " + dir.path +
                                            "/NOTFALL.DAT gesichert werden: keine Schreibrechte im "
                                            "Datenverzeichnis.\n");
    EXPECT_FALSE(file_exists(dir.path + "/NOTFALL.DAT"));
}

}  // namespace

namespace {

// Two programs in one data directory, both ended at once: neither copy
// takes the other's place.
TEST(TwoProgramsInOneDirectory, BothHungUpLeaveTwoCopies) {
    ScratchDir dir("emergency");
    ASSERT_FALSE(dir.path.empty());
    TerminalSession first(WIDE), second(WIDE);
    ASSERT_TRUE(start_tirk(first, dir.path));
    ASSERT_TRUE(start_tirk(second, dir.path));
    type_two_points_and_a_plane(first);
    type_two_points_and_a_plane(second);

    // Both signals go out before either exit is awaited, so the two rescues can overlap and
    // compete for the same name.
    first.send_signal(SIGHUP);
    second.send_signal(SIGHUP);
    ASSERT_TRUE(first.wait_for_exit());
    ASSERT_TRUE(second.wait_for_exit());
    // Which program gets NOTFALL.DAT is left open, so the reports are compared as a set. Two equal
    // reports would shrink to one element and fail the comparison.
    const std::set<std::string> reports = {first.output_after_exit(), second.output_after_exit()};
    EXPECT_EQ(reports, (std::set<std::string>{
                           "TIRK: Die ungesicherten Daten wurden in " + dir.path + "/NOTFALL.DAT gesichert.\n",
                           "TIRK: Die ungesicherten Daten wurden in " + dir.path + "/NOTFALL1.DAT gesichert.\n"}));
    // Both programs hold the same typed data, so the contents can be checked without knowing who
    // wrote which file.
    EXPECT_EQ(read_whole_file(dir.path + "/NOTFALL.DAT"), TYPED_DATA_SET);
    EXPECT_EQ(read_whole_file(dir.path + "/NOTFALL1.DAT"), TYPED_DATA_SET);
}

}  // namespace

namespace {

// The scratch path is known only when the test runs, so a case holds functions that build the
// TIRK_TEXT value and the expected message from it. Plain function pointers are enough, as the
// lambdas capture nothing.
struct RefusedDirectory {
    const char* name;
    std::string (*value)(const std::string& scratch);
    std::string (*message)(const std::string& scratch);
};
void PrintTo(const RefusedDirectory& c, std::ostream* out) { *out << c.name; }

class DataDirectoryAtStart : public ::testing::TestWithParam<RefusedDirectory> {};

TEST_P(DataDirectoryAtStart, IsRefusedUnlessItIsADirectory) {
    ScratchDir scratch("datadir");
    // Made for both cases, though only one points TIRK_TEXT at it; the other names an entry that
    // does not exist.
    std::ofstream(scratch.path + "/DATEI") << "keine Daten\n";
    ProcessResult run = run_process({TIRK_BINARY}, {"TERM=xterm-256color", "LANG=C.UTF-8",
                                                    "TIRK_TEXT=" + GetParam().value(scratch.path)});
    // The refusal goes to standard error alone. An empty standard output shows that no screen was
    // drawn before it.
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, GetParam().message(scratch.path));
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataDirectoryAtStart,
    ::testing::Values(
        RefusedDirectory{"Missing", [](const std::string& s) { return s + "/fehlt"; },
                         [](const std::string& s) {
                             // The value is given without a closing slash, but the message names
                             // the directory with one: ".../fehlt" becomes ".../fehlt/".
                             return "TIRK: Das Datenverzeichnis " + s + "/fehlt/ gibt es nicht.\n";
                         }},
        RefusedDirectory{"AFile", [](const std::string& s) { return s + "/DATEI"; },
                         [](const std::string& s) {
                             // The path exists here, so the message differs from the missing case
                             // and names the variable to correct.
                             return "TIRK: " + s +
                                    "/DATEI/ ist kein Verzeichnis; TIRK_TEXT muss das Datenverzeichnis nennen.\n";
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
