// Paths as long as Linux has them, in the real terminal: a TIRK_TEXT and a
// working directory of 200 characters start, save, load and show help; a
// TIRK_TEXT longer than PATH_MAX is refused at start with its message, and
// one so long that no file name fits behind it says so when saving.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>

#include <filesystem>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

// A directory whose path is exactly 200 characters long, holding the help
// file; empty when it cannot be made.
std::string make_long_dir(const std::string& base) {
    std::string dir = base + "/" + std::string(200 - base.size() - 1, 'p');
    if (mkdir(dir.c_str(), 0700) != 0) return "";
    std::filesystem::copy_file(TIRK_SOURCE_DIR "/data/HSCRN.TXT", dir + "/HSCRN.TXT");
    return dir;
}

void save_load_and_show_help(TerminalSession& term, const std::string& dir) {
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    file_menu_command(term, "F1", 0, "LANG");
    ASSERT_TRUE(term.wait_until([&](const ScreenImage&) { return file_exists(dir + "/LANG.DAT"); }, "LANG.DAT"));
    file_menu_command(term, "F2", 4, "LANG");
    ASSERT_TRUE(term.wait_for_text("Letzte Ebene", 25)) << "the loaded data set shown";
    EXPECT_EQ(term.row(25).find("Keine Datei vorhanden."), std::string::npos);
    leave_sub_menu(term);
    show_first_help_page(term, "WICHTIGER HINWEIS");  // from the long directory
    quit_tirk(term);
}

TEST(LongPathsEndToEnd, TirkTextOf200Characters) {
    ScratchDir scratch("long");
    std::string dir = make_long_dir(scratch.path);
    ASSERT_EQ(dir.size(), 200u);
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir));
    save_load_and_show_help(term, dir);
}

TEST(LongPathsEndToEnd, WorkingDirectoryOf200Characters) {
    ScratchDir scratch("long");
    std::string dir = make_long_dir(scratch.path);
    ASSERT_EQ(dir.size(), 200u);
    TerminalSession term;
    ASSERT_TRUE(term.start(TIRK_BINARY, {}, dir, {"TIRK_TEXT"}));
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));
    save_load_and_show_help(term, dir);
}

TEST(LongPathsEndToEnd, TirkTextLongerThanPathMaxIsRefusedAtStart) {
    ProcessResult run = run_process({TIRK_BINARY}, {"TERM=xterm-256color", "LANG=C.UTF-8",
                                                    "TIRK_TEXT=/" + std::string(PATH_MAX, 'a')});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.err, "TIRK: TIRK_TEXT ist zu lang (höchstens " + std::to_string(PATH_MAX - 2) +
                           " Zeichen und '/').\n");
    EXPECT_EQ(run.out, "");
}

// A directory whose path has exactly `length` characters, made of components
// as long as the system takes.
std::string make_directory_of_length(const std::string& base, std::size_t length) {
    std::string dir = base;
    while (dir.size() < length) {
        std::size_t component = std::min<std::size_t>(200, length - dir.size() - 1);
        dir += "/" + std::string(component, 'a');
        if (mkdir(dir.c_str(), 0700) != 0) return "";
    }
    return dir;
}

TEST(LongPathsEndToEnd, TheLongestTirkTextStartsAndSaysWhenNoPathFits) {
    ScratchDir scratch("longest");
    const std::string dir = make_directory_of_length(scratch.path, PATH_MAX - 2);
    ASSERT_EQ(dir.size(), static_cast<std::size_t>(PATH_MAX - 2));
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir));
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    file_menu_command(term, "F1", 0, "DACH");
    ASSERT_TRUE(term.wait_for_text("Pfad zu lang: TIRK_TEXT oder Verzeichnis kürzer wählen.", 25));
    leave_sub_menu(term);
    quit_tirk(term);
}

}  // namespace
