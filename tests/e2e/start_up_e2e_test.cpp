// What the program on the terminal has loaded once its first screen stands:
// the math library is not among it, as only saving a data set and the
// command-line forms need it (the program loads it at its first call). And
// the first screen stands whatever LINES and COLUMNS say; a data folder
// behind a stranger's link is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

TEST(ProgramStart, FirstScreenStandsWithoutTheMathLibrary) {
    ScratchDir dir("start");
    ASSERT_FALSE(dir.path.empty());
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    ASSERT_TRUE(term.wait_for_text("(c) 1991 Hartl Software", 25));
    const std::string maps = read_whole_file("/proc/" + std::to_string(term.program_pid()) + "/maps");
    ASSERT_NE(maps.find("libncursesw.so"), std::string::npos) << maps;
    // A sanitized program gets the math library with the sanitizers' runtime.
    if (maps.find("libasan.so") != std::string::npos) GTEST_SKIP() << "sanitized build";
    EXPECT_EQ(maps.find("/libm.so"), std::string::npos) << maps;
    quit_tirk(term);
}

}  // namespace

// LINES and COLUMNS that are no positive number, or larger than the
// terminal, are left out: the whole screen stands, and keys work.
TEST(ProgramStart, ImpossibleLinesAndColumnsAreIgnored) {
    ScratchDir dir("size-variables");
    const std::vector<std::vector<std::string>> settings = {
        {"LINES=-1"}, {"LINES=0", "COLUMNS=0"}, {"COLUMNS=achtzig"}, {"LINES=500", "COLUMNS=900"},
    };
    for (const std::vector<std::string>& setting : settings) {
        std::vector<std::string> env = setting;
        env.push_back("TIRK_TEXT=" + dir.path + "/");
        TerminalSession term;
        ASSERT_TRUE(term.start(TIRK_BINARY, env)) << setting[0];
        EXPECT_TRUE(term.wait_until(
            [&term](const ScreenImage& s) { return s.contains("ECKPUNKT            F1") || term.exited(); },
            "the start screen"))
            << setting[0] << "\n" << term.dump();
        ASSERT_FALSE(term.exited()) << setting[0] << "\n" << term.dump();
        quit_tirk(term);
    }
}

// A data folder reached through another user's link in a shared sticky
// directory is refused at start, before the terminal is looked at.
TEST(ProgramStart, RefusesADataFolderBehindAStrangersLink) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user (lchown) for this test";
    ScratchDir dir("strangers-link");
    const std::string shared = dir.path + "/gemeinsam";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir((dir.path + "/daten").c_str(), 0700), 0);
    ASSERT_EQ(symlink((dir.path + "/daten").c_str(), (shared + "/fremd").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/fremd").c_str(), 65534, 65534), 0);
    const ProcessResult r =
        run_process({TIRK_BINARY}, {"TERM=xterm-256color", "LANG=C.UTF-8", "TIRK_TEXT=" + shared + "/fremd"});
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "TIRK: Der Weg zum Datenverzeichnis " + shared +
                         "/fremd/ führt über eine fremde Verknüpfung in einem gemeinsamen Verzeichnis; TIRK folgt "
                         "ihr nicht.\n");
    EXPECT_EQ(r.out, "");
}
