// The README's quick start, key for key: load the sample EINFACH and compute
// it, empty the tables, type the pyramid, compute it and save it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

// The pyramid of the quick start: a square of 4 × 4 m, its tip 3 m high.
const std::vector<std::vector<std::string>> PYRAMID_POINTS = {
    {"0", "0", "0"}, {"4", "0", "0"}, {"4", "4", "0"}, {"0", "4", "0"}, {"2", "2", "3"}};
const std::vector<std::string> PYRAMID_PLANES = {"P1P4P3P2", "P1P2P5", "P2P3P5", "P3P4P5", "P4P1P5"};

TEST(QuickStart, TheStepsOfTheReadmeGiveTheVolumesItNames) {
    ScratchDir dir("quick-start");
    std::filesystem::copy_file(TIRK_SOURCE_DIR "/data/EINFACH.DAT", dir.path + "/EINFACH.DAT");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    file_command_from_main_menu(term, "F2", "EINFACH");
    ASSERT_TRUE(term.wait_for_text("1,4,3,2", 9)) << "the first plane of the sample";
    leave_sub_menu(term);
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("     72.00 m3", 21));

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("Eckpunkt", 25));
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("Wollen Sie alle Eckpunkte und Ebenen löschen? (J/N):", 25));
    term.send_text("J");
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:  1", 4));
    type_points(term, PYRAMID_POINTS);
    leave_sub_menu(term);

    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("  1. Ebene; Eingabe aller Punkte von dieser Ebene.", 25));
    type_planes(term, PYRAMID_PLANES);
    leave_sub_menu(term);
    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("     16.00 m3", 21));

    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    // The name field still holds EINFACH; the eight letters fill it, so no
    // cursor mark follows them.
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text(" Name: EINFACH_", 18));
    for (int i = 0; i < 7; ++i) term.send_keys({"BSpace"});
    term.send_text("PYRAMIDE");
    ASSERT_TRUE(term.wait_for_text(" Name: PYRAMIDE", 18));
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_until([&dir](const ScreenImage&) { return file_exists(dir.path + "/PYRAMIDE.DAT"); },
                                "the saved file"));
    leave_sub_menu(term);
    quit_tirk(term);

    const ProcessResult check = run_tirk_command({"--check", dir.path + "/PYRAMIDE.DAT"});
    EXPECT_EQ(check.exit_status, 0) << check.out << check.err;
    EXPECT_EQ(check.out, dir.path + "/PYRAMIDE.DAT: DACH-VOLUMEN      16.00 m3\n");
}

}  // namespace
