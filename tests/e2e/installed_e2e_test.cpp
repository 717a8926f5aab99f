// An installation as a user makes it: INSTALL run in the installation folder
// copies TIRK into a directory, and TIRK started there finds its help and its
// sample data sets without TIRK_TEXT.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

const std::string INSTALL_FOLDER = std::string(TIRK_BUILD_DIR) + "/install-folder";

TEST(InstalledTirk, StartsInItsDirectoryAndFindsHelpAndSamples) {
    ScratchDir target("installed");
    ProcessResult install = run_process({INSTALL_FOLDER + "/INSTALL"}, inherited_environment({"ASAN_", "UBSAN_"}),
                                        target.path + "\nJ\n", INSTALL_FOLDER);
    ASSERT_EQ(install.exit_status, 0) << install.out << install.err;
    ASSERT_TRUE(file_exists(target.path + "/tirk"));

    TerminalSession term;
    ASSERT_TRUE(term.start(target.path + "/tirk", {}, target.path, {"TIRK_TEXT"}));
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT            F1", 3));

    show_first_help_page(term, "WICHTIGER HINWEIS");  // from the installed HSCRN.TXT

    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("BEISPIEL", 4)) << "the directory listing of the installed samples";
    ASSERT_TRUE(term.wait_for_text("EINFACH", 5));
    term.send_text("x");
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:", 4));

    term.send_keys({"F2"});
    term.send_text("EINFACH");
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text("1,4,3,2", 9)) << "the first plane of the loaded sample";
    leave_sub_menu(term);
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("     72.00 m3", 21));

    quit_tirk(term);
}

}  // namespace
