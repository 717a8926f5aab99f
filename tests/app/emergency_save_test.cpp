// The emergency copy NOTFALL.DAT of a changed data set, and the line it
// leaves for standard error: written, not needed, or why it failed.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/terminal.h"
#include "screens/data_file.h"
#include "app/emergency_save.h"
#include "support/held_lock.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

std::string emergency_report() {
    char report[SIGNAL_END_REPORT_SIZE];
    emergency_save(report, sizeof report);
    return report;
}

void set_changed_data_set(const std::vector<Point>& points) {
    set_data_set(points, {"1,2,3", "3,2"});
    state.data_changed = true;
}

TEST(EmergencySave, IsWhatTheProgramDoesBeforeASignalEndsIt) {
    start_fresh();
    EXPECT_EQ(signal_end_operation, &emergency_save);
}

TEST(EmergencySave, WritesAChangedDataSetAsTheFileMenuWouldSaveIt) {
    std::string dir = fresh_data_dir();
    write_file(dir + "NOTFALL.DAT", "ein altes Notfall-Abbild\r\n");
    // Left from an earlier run: older than this one.
    const timespec earlier[2] = {{state.start_seconds - 60, 0}, {state.start_seconds - 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir + "NOTFALL.DAT").c_str(), earlier, 0), 0);
    set_changed_data_set({{1.5, -2.25, 3}, {0.29, 0, 1}, {-327.68, 327.67, 0}});
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL.DAT gesichert.");
    save_data_file("VERGLEICH");
    EXPECT_EQ(read_file(dir + "NOTFALL.DAT"), read_file(dir + "VERGLEICH.DAT"));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"NOTFALL.DAT", "VERGLEICH.DAT"}));
}

TEST(EmergencySave, WritesNothingAndSaysNothingForAnUnchangedDataSet) {
    std::string dir = fresh_data_dir();
    set_data_set({{1, 2, 3}}, {"1"});
    state.data_changed = false;
    EXPECT_EQ(emergency_report(), "");
    EXPECT_TRUE(directory_names(dir).empty());

    // Saved, then ended: nothing to rescue.
    set_changed_data_set({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    save_data_file("GESPEI");
    EXPECT_EQ(emergency_report(), "");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"GESPEI.DAT"}));
}

// The data set and the screen stay as they were when the copy failed.
void expect_nothing_else_changed(int point_count) {
    EXPECT_TRUE(state.data_changed);
    EXPECT_EQ(state.roof.point_count, point_count);
    EXPECT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(message_line(), "");
}

TEST(EmergencySave, KeepsEveryRecordWhenAPointDoesNotFitTheFile) {
    std::string dir = fresh_data_dir();
    set_changed_data_set({{1, 2, 3}, {0, 2323, 0}, {-400, 8, 9}});
    EXPECT_EQ(emergency_report(),
              "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL.DAT gesichert.\n"
              "TIRK: Eckpunkt 2: Y 2323.00 m liegt außerhalb -327.68..327.67 m und wurde als 327.67 m gesichert.\n"
              "TIRK: Eckpunkt 3: X -400.00 m liegt außerhalb -327.68..327.67 m und wurde als -327.68 m gesichert.");
    EXPECT_FALSE(state.data_changed);
    set_data_set({}, {});
    load_data_file("NOTFALL");
    ASSERT_EQ(state.roof.point_count, 3);
    ASSERT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(state.roof.points[2]->y, 327.67);
    EXPECT_EQ(state.roof.points[3]->x, -327.68);
    EXPECT_EQ(state.roof.points[3]->z, 9);
    EXPECT_STREQ(state.roof.planes[2]->plane_text, "3,2");
}

// A copy that another program wrote after this one started, under the
// first name: the next free name takes this run's copy.
TEST(EmergencySave, LeavesAnotherRunsCopyAndTakesTheNextName) {
    std::string dir = fresh_data_dir();
    write_file(dir + "NOTFALL.DAT", "die Daten eines anderen TIRK\r\n");
    set_changed_data_set({{1, 2, 3}});
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL1.DAT gesichert.");
    EXPECT_EQ(read_file(dir + "NOTFALL.DAT"), "die Daten eines anderen TIRK\r\n");
    // A copy this run wrote itself is its own to replace.
    save_data_file("NOTFALL2");
    set_changed_data_set({{4, 5, 6}});
    write_file(dir + "NOTFALL1.DAT", "noch ein anderer\r\n");
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL2.DAT gesichert.");
}

TEST(EmergencySave, SaysWhenEveryNameIsTaken) {
    std::string dir = fresh_data_dir();
    write_file(dir + "NOTFALL.DAT", "belegt\r\n");
    for (int i = 1; i <= 9; ++i) write_file(dir + "NOTFALL" + std::to_string(i) + ".DAT", "belegt\r\n");
    set_changed_data_set({{1, 2, 3}});
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten konnten nicht in " + dir +
                                      "NOTFALL.DAT gesichert werden: NOTFALL.DAT bis NOTFALL9.DAT sind alle belegt.");
    expect_nothing_else_changed(1);
}

TEST(EmergencySave, SaysWhyWhenTheDataDirectoryIsMissing) {
    start_fresh("/nonexistent/");
    set_changed_data_set({{1, 2, 3}});
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten konnten nicht in /nonexistent/NOTFALL.DAT "
                                  "gesichert werden: das Datenverzeichnis gibt es nicht.");
    expect_nothing_else_changed(1);
}

// Runs the emergency save in a child process after `limit` and returns the
// report it left.
std::string report_in_child(void (*limit)()) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        limit();
        std::string report = emergency_report();
        ssize_t written = write(channel[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed: " + report;
    return report;
}

TEST(EmergencySave, SaysWhyWhenTheDataDirectoryIsReadOnly) {
    std::string dir = fresh_data_dir();
    set_changed_data_set({{1, 2, 3}});
    chmod(dir.c_str(), 0555);
    std::string reason = ordinary_user_unavailable([&] { return access(dir.c_str(), X_OK) == 0; });
    if (!reason.empty()) {
        chmod(dir.c_str(), 0755);
        GTEST_SKIP() << "needs an ordinary user: " << reason;
    }
    // Root may write anywhere: the child gives up its rights first.
    std::string report = report_in_child([] {
        if (!become_ordinary_user()) _exit(2);
    });
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(report, "TIRK: Die ungesicherten Daten konnten nicht in " + dir +
                          "NOTFALL.DAT gesichert werden: keine Schreibrechte im Datenverzeichnis.");
    EXPECT_TRUE(directory_names(dir).empty());
}

TEST(EmergencySave, NamesTheSystemsErrorWhereItHasNoWordsOfItsOwn) {
    std::string dir = fresh_data_dir();
    set_changed_data_set({{1, 2, 3}});
    // No descriptor left: the temporary file cannot be opened.
    std::string report = report_in_child([] {
        int lowest_free = dup(0);
        close(lowest_free);
        rlimit limit{static_cast<rlim_t>(lowest_free), static_cast<rlim_t>(lowest_free)};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
    });
    EXPECT_EQ(report, "TIRK: Die ungesicherten Daten konnten nicht in " + dir +
                          "NOTFALL.DAT gesichert werden: die Datei lässt sich dort nicht anlegen (" +
                          std::strerror(EMFILE) + ").");
    EXPECT_TRUE(directory_names(dir).empty());
}

TEST(EmergencySave, SaysWhyWhenTheFileCannotBeWrittenWhole) {
    std::string dir = fresh_data_dir();
    set_changed_data_set({{1, 2, 3}});
    // A file size limit below the size of the file: the write fails as on a
    // full disk, with the error in place of the signal.
    std::string report = report_in_child([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16, 16};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    });
    EXPECT_EQ(report, "TIRK: Die ungesicherten Daten konnten nicht in " + dir +
                          "NOTFALL.DAT gesichert werden: Schreibfehler (" + std::strerror(EFBIG) + ").");
    EXPECT_TRUE(directory_names(dir).empty());
}

// `flock -x DATA sleep 60` by anyone who can open the directory: the copy
// waits about a second, then goes on without the lock.
TEST(EmergencySave, IsNotHeldBackByAnotherUsersLockOfTheDirectory) {
    std::string dir = fresh_data_dir();
    chmod(dir.c_str(), 0755);
    const std::string reason = ordinary_user_unavailable([&] { return access(dir.c_str(), R_OK | X_OK) == 0; });
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    set_changed_data_set({{1, 2, 3}});
    LockHeldElsewhere other(dir, O_RDONLY | O_DIRECTORY, true);
    ASSERT_GT(other.holder, 0);
    // A copy that waited on the lock would be ended by the alarm.
    const std::string report = report_in_child([] { alarm(30); });
    EXPECT_EQ(report, "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL.DAT gesichert.");
}

// Another user who reads the process number from `ps` and creates every
// temporary name it would have given: the copy takes a name of its own.
TEST(EmergencySave, IsNotHeldBackByTemporaryNamesTakenBeforehand) {
    std::string dir = fresh_data_dir();
    const std::string pid = std::to_string(getpid());
    for (const std::string name : {"NOTFALL.DAT", "NOTFALL1.DAT"})
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string planted = dir + name + ".tirk-" + pid + "-" + std::to_string(attempt) + ".tmp";
            write_file(planted, "fremd");
            if (geteuid() == 0) chown(planted.c_str(), NOBODY, NOBODY);
        }
    set_changed_data_set({{1, 2, 3}});
    EXPECT_EQ(emergency_report(), "TIRK: Die ungesicherten Daten wurden in " + dir + "NOTFALL.DAT gesichert.");
    EXPECT_EQ(directory_names(dir).size(), 201u);
}

}  // namespace
