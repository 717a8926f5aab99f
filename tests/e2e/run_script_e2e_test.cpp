// ./run.sh in a fresh checkout, twice, with HOME in a scratch directory:
// the data directory of the user's own is made and seeded once, a data set
// the user changed or removed there stays so in the second run, and saved
// data sets and DIR.FIL never appear in the checkout; what it built installs
// into a prefix and packs into a Debian package without building a test
// program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "e2e/support/tirk_steps.h"

namespace {

const Milliseconds BUILD_TIMEOUT(300000);

ProcessResult git(const std::vector<std::string>& arguments, const std::string& home, const std::string& dir) {
    std::vector<std::string> argv = {GIT.program, "-c", "user.name=TIRK", "-c", "user.email=tirk@localhost"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = inherited_environment({"PATH"});
    env.push_back("HOME=" + home);
    return run_process(argv, env, "", dir, Milliseconds(60000));
}

// A fresh checkout of the source tree as it stands, committed in a
// repository of its own: the tracked files and the new ones not ignored.
::testing::AssertionResult make_checkout(const std::string& checkout, const std::string& home) {
    ProcessResult files = git({"ls-files", "-z", "--cached", "--others", "--exclude-standard"}, home, TIRK_SOURCE_DIR);
    if (files.exit_status != 0) return ::testing::AssertionFailure() << "git ls-files: " << files.err;
    std::filesystem::create_directories(checkout);
    for (std::size_t start = 0, end; (end = files.out.find('\0', start)) != std::string::npos; start = end + 1) {
        std::filesystem::path name = files.out.substr(start, end - start);
        std::filesystem::path source = std::filesystem::path(TIRK_SOURCE_DIR) / name;
        if (!std::filesystem::is_regular_file(source)) continue;  // deleted, not yet committed
        std::filesystem::create_directories((checkout / name).parent_path());
        std::filesystem::copy_file(source, checkout / name);
    }
    for (const auto& step : std::vector<std::vector<std::string>>{
             {"init", "-q"}, {"add", "-A"}, {"commit", "-q", "-m", "checkout"}}) {
        ProcessResult result = git(step, home, checkout);
        if (result.exit_status != 0) return ::testing::AssertionFailure() << "git " << step[0] << ": " << result.err;
    }
    return ::testing::AssertionSuccess();
}

// What stood on the terminal after the end, its rows joined, so that a
// long line the terminal wrapped is found whole.
std::string joined_output(const TerminalSession& term) {
    std::string text = term.output_after_exit();
    std::erase(text, '\n');
    return text;
}

void start_run_script(TerminalSession& term, const std::string& checkout, const std::string& home) {
    ASSERT_TRUE(term.start(checkout + "/run.sh", {"HOME=" + home}, checkout, {"TIRK_TEXT", "XDG_DATA_HOME"}));
    ASSERT_TRUE(term.wait_until(
        [&term](const ScreenImage& s) { return s.contains("ECKPUNKT            F1") || term.exited(); },
        "the build and the start screen", BUILD_TIMEOUT));
    ASSERT_FALSE(term.exited()) << term.dump();
}

// Saves the data set in memory under the name and lists the data files.
void save_and_list(TerminalSession& term, const std::string& name) {
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text(" Name: _", 18));
    term.send_text(name);
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text(" Name: " + name + " ", 18));
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text(name, 0)) << "the listing";
    ASSERT_TRUE(term.wait_for_text("Zurück zum Menü mit beliebiger Taste", 22));
    term.send_text("x");
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:", 4));
    leave_sub_menu(term);
}

TEST(RunScript, KeepsTheUsersDataOutsideTheCheckout) {
    SKIP_WITHOUT_TOOLS(GIT);
    ScratchDir scratch("run-script");
    const std::string checkout = scratch.path + "/tirk";
    const std::string home = scratch.path + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    ASSERT_TRUE(make_checkout(checkout, home));
    const std::string data_dir = home + "/.local/share/tirk/";
    const std::string announcement = "TIRK: Ihre Datensätze liegen in " + data_dir + " (neu angelegt).";

    {
        TerminalSession term;
        start_run_script(term, checkout, home);
        save_and_list(term, "NEU");
        quit_tirk(term);
        EXPECT_NE(joined_output(term).find(announcement), std::string::npos) << term.output_after_exit();
    }
    for (const char* shipped : {"HSCRN.TXT", "EINFACH.DAT", "BEISPIEL.DAT"})
        EXPECT_EQ(read_whole_file(data_dir + shipped), read_whole_file(checkout + "/data/" + shipped)) << shipped;
    EXPECT_TRUE(file_exists(data_dir + "NEU.DAT"));
    EXPECT_TRUE(file_exists(data_dir + "DIR.FIL"));
    const std::string changed = "TIRK Datensatz Version 1.0\r\nPOINT\r\n100    0      0      \r\nexit\r\n";
    std::ofstream(data_dir + "EINFACH.DAT", std::ios::binary | std::ios::trunc) << changed;
    std::filesystem::remove(data_dir + "BEISPIEL.DAT");

    {
        TerminalSession term;
        start_run_script(term, checkout, home);
        quit_tirk(term);
        EXPECT_EQ(joined_output(term).find(announcement), std::string::npos) << "said only once";
    }
    EXPECT_EQ(read_whole_file(data_dir + "EINFACH.DAT"), changed) << "the user's file was overwritten";
    EXPECT_FALSE(file_exists(data_dir + "BEISPIEL.DAT")) << "a sample the user removed came back";

    // What run.sh built is enough to install: into a prefix, and the
    // installed TIRK answers from an empty directory.
    const std::string prefix = scratch.path + "/prefix";
    ProcessResult install = run_process({TIRK_CMAKE, "--install", checkout + "/build", "--prefix", prefix},
                                        inherited_environment({"PATH"}), "", "", BUILD_TIMEOUT);
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    ScratchDir empty("run-script-empty");
    const std::vector<std::string> env = {"LANG=C.UTF-8", "HOME=" + home};
    ProcessResult version = run_process({prefix + "/bin/tirk", "--version"}, env, "", empty.path);
    EXPECT_EQ(version.exit_status, 0) << version.err;
    EXPECT_EQ(version.out, "TIRK Version 1.0 Dach (c) 1991 Hartl Software\n");
    ProcessResult help = run_process({prefix + "/bin/tirk", "--help"}, env, "", empty.path);
    EXPECT_EQ(help.exit_status, 0) << help.err;
    EXPECT_NE(help.out.find("man tirk"), std::string::npos) << help.out;
    EXPECT_TRUE(file_exists(prefix + "/share/man/man1/tirk.1.gz"));
    // The package too, and neither builds a test program.
    ProcessResult pack = run_process({TIRK_CPACK, "-G", "DEB", "-B", scratch.path + "/deb"},
                                     inherited_environment({"PATH"}), "", checkout + "/build", BUILD_TIMEOUT);
    EXPECT_EQ(pack.exit_status, 0) << pack.out << pack.err;
    for (const char* test_program : {"/build/tests/tirk_tests", "/build/tests/program_tests"})
        EXPECT_FALSE(file_exists(checkout + test_program)) << "installing or packing built " << test_program;

    ProcessResult status = git({"status", "--porcelain", "--ignored"}, home, checkout);
    ASSERT_EQ(status.exit_status, 0) << status.err;
    EXPECT_EQ(status.out, "!! build/\n") << "the checkout holds only its build folder besides its files";
}

}  // namespace
