// The roof check in a real terminal: a gable roof with one plane listed the
// other way round, loaded from its file; VOLUMEN (F4) shows the volume as
// computed and names the plane on the message line.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/support/tirk_steps.h"

namespace {

// EINFACH with its plane 2 (the south slope, 1,2,6,5) reversed.
const std::string REVERSED_SLOPE =
    "TIRK Datensatz Version 1.0\r\n"
    "POINT\r\n"
    "0      0      0      \r\n"
    "800    0      0      \r\n"
    "800    600    0      \r\n"
    "0      600    0      \r\n"
    "0      300    300    \r\n"
    "800    300    300    \r\n"
    "exit\r\n"
    "PLANE\r\n"
    "1,4,3,2\r\n"
    "5,6,2,1\r\n"
    "3,4,5,6\r\n"
    "1,5,4\r\n"
    "2,3,6\r\n"
    "exit\r\n";

TEST(RoofCheckInTheTerminal, AReversedPlaneIsNamedAfterF4) {
    ScratchDir dir("roofcheck");
    ASSERT_FALSE(dir.path.empty());
    std::ofstream(dir.path + "/DACH.DAT", std::ios::binary) << REVERSED_SLOPE;
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("_", 18));
    term.send_text("DACH");
    ASSERT_TRUE(term.wait_for_text(" Name: DACH_", 18));
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text("1,4,3,2_", 9));
    leave_sub_menu(term);

    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("Ebene 2 verkehrt herum (gegen Ebene 1 an Kante P2-P1).", 25));
    // The slope runs through the origin and adds nothing either way: the
    // panel shows the volume as computed, which here is the right one.
    EXPECT_EQ(term.capture().text(21, 4, 13), "     72.00 m3") << term.dump();
    quit_tirk(term);
}

}  // namespace
