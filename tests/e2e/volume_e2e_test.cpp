// The roof volume in a real terminal: a unit cube typed with the editors,
// then VOLUMEN (F4) reads 1.00 from the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/tirk_steps.h"

namespace {

// The corners of [0,1]^3; point 1 is the origin the program starts with.
const std::vector<std::vector<std::string>> CUBE_CORNERS = {
    {"0", "0", "0"}, {"1", "0", "0"}, {"1", "1", "0"}, {"0", "1", "0"},
    {"0", "0", "1"}, {"1", "0", "1"}, {"1", "1", "1"}, {"0", "1", "1"},
};

// The six faces, each counter-clockwise as seen from outside.
const std::vector<std::string> CUBE_FACES = {"1,4,3,2", "5,6,7,8", "1,2,6,5", "4,8,7,3", "1,5,8,4", "2,3,7,6"};

TEST(VolumeInTheTerminal, UnitCubeTypedWithTheEditorsGivesOneCubicMetre) {
    ScratchDir dir("volume");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  1. Eckpunkt; Zahl eingeben", 25));
    type_points(term, CUBE_CORNERS);
    leave_sub_menu(term);

    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("  1. Ebene; Eingabe aller Punkte von dieser Ebene.", 25));
    type_planes(term, CUBE_FACES);
    leave_sub_menu(term);

    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("      1.00 m3", 21));
    ScreenImage screen = term.capture();
    EXPECT_EQ(screen.text(21, 4, 48),
              "      1.00 m3" + std::string(10, ' ') + "0.00 m3" + std::string(11, ' ') + "1.00 m3")
        << screen.dump();
    EXPECT_EQ(screen.text(20, 4, 48), "DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN");

    quit_tirk(term, "j");
}

}  // namespace
