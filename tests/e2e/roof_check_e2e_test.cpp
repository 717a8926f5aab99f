// The roof check in a real terminal: a gable roof with one plane listed the
// other way round, loaded from its file; VOLUMEN (F4) shows the volume as
// computed and names the plane on the message line.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/support/tirk_steps.h"

namespace {

TEST(RoofCheckInTheTerminal, AReversedPlaneIsNamedAfterF4) {
    ScratchDir dir("roofcheck");
    ASSERT_FALSE(dir.path.empty());
    // EINFACH with its plane 2, the south slope 1,2,6,5, listed the other way.
    std::ofstream(dir.path + "/DACH.DAT", std::ios::binary) << sample_with_plane("EINFACH", 2, "5,6,2,1");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    file_command_from_main_menu(term, "F2", "DACH");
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
