// tirk --roof as a user runs it: the data file worked out from an outline
// beside it, loaded in the real terminal (F6, F2 with its name) and its
// volume read from the panel; a wrong outline refused with its line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/support/tirk_steps.h"

namespace {

TEST(RoofCommandEndToEnd, TheRoofOfAnOutlineLoadsInTheProgram) {
    ScratchDir dir("roof");
    ASSERT_FALSE(dir.path.empty());
    std::ofstream(dir.path + "/HAUS.txt", std::ios::binary)
        << "# EINFACH\nNeigung 45\n0 0\n8 0 Giebel\n8 6\n0 6 Giebel\n";
    const ProcessResult run = run_tirk_command({"--roof", dir.path + "/HAUS.txt"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    ASSERT_TRUE(file_exists(dir.path + "/HAUS.DAT"));

    // "-o -": the same data file on standard output.
    const ProcessResult piped = run_tirk_command({"--roof", dir.path + "/HAUS.txt", "-o", "-"});
    EXPECT_EQ(piped.exit_status, 0) << piped.err;
    EXPECT_EQ(piped.out, read_whole_file(dir.path + "/HAUS.DAT"));

    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    file_command_from_main_menu(term, "F2", "HAUS");
    ASSERT_TRUE(term.wait_for_text("   0.00", 5));
    term.send_keys({"Escape"});
    ASSERT_TRUE(term.wait_for_text_gone(" SPEICHERN           F1 ", 12));
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("     72.00 m3", 21)) << term.capture().dump();
    quit_tirk(term, "j");
}

TEST(RoofCommandEndToEnd, AWrongOutlineIsRefusedWithItsLine) {
    ScratchDir dir("roof-refused");
    ASSERT_FALSE(dir.path.empty());
    std::ofstream(dir.path + "/HAUS.txt", std::ios::binary) << "Neigung 45\n0 0\n8 6\n8 0\n0 6\n";
    const ProcessResult run = run_tirk_command({"--roof", dir.path + "/HAUS.txt", "-o", dir.path + "/D.DAT"});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err, "TIRK: " + dir.path + "/HAUS.txt, Zeile 4: Seiten kreuzen oder berühren sich (Zeile 2).\n");
    EXPECT_FALSE(file_exists(dir.path + "/D.DAT"));
}

}  // namespace
