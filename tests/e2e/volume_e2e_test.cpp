// The roof volume in a real terminal: a unit cube typed with the editors,
// then VOLUMEN (F4) reads 1.00 from the panel.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/tirk_steps.h"

namespace {

// The corners of [0,1]^3; point 1 is the origin the program starts with.
const char* const CUBE_CORNERS[8][3] = {
    {"0", "0", "0"}, {"1", "0", "0"}, {"1", "1", "0"}, {"0", "1", "0"},
    {"0", "0", "1"}, {"1", "0", "1"}, {"1", "1", "1"}, {"0", "1", "1"},
};

// The six faces, each counter-clockwise as seen from outside.
const char* const CUBE_FACES[6] = {"1,4,3,2", "5,6,7,8", "1,2,6,5", "4,8,7,3", "1,5,8,4", "2,3,7,6"};

const int COORDINATE_COLUMNS[3] = {7, 25, 43};

// A corner coordinate, 0 or 1, shown as "   0.00" or "   1.00".
void type_coordinate(TerminalSession& term, const char* value, int column) {
    enter_coordinate(term, value, column, std::string("   ") + value + ".00");
}

TEST(VolumeInTheTerminal, UnitCubeTypedWithTheEditorsGivesOneCubicMetre) {
    ScratchDir dir("volume");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  1. Eckpunkt; Zahl eingeben", 25));
    for (int p = 0; p < 8; ++p) {
        if (p > 0) {
            term.send_keys({"F1"});
            ASSERT_TRUE(term.wait_for_text("ECKPUNKT:  " + std::to_string(p + 1), 4));
        }
        for (int c = 0; c < 3; ++c) type_coordinate(term, CUBE_CORNERS[p][c], COORDINATE_COLUMNS[c]);
    }
    leave_sub_menu(term);

    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("  1. Ebene; Eingabe aller Punkte von dieser Ebene.", 25));
    for (int f = 0; f < 6; ++f) {
        if (f > 0) {
            term.send_keys({"F1"});
            ASSERT_TRUE(term.wait_for_text("DACH-EBENE:   " + std::to_string(f + 1), 8));
        }
        term.send_text(CUBE_FACES[f]);
        term.send_keys({"Enter"});
        ASSERT_TRUE(term.wait_for_text(std::string(CUBE_FACES[f]) + std::string(41, '_'), 9));
    }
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
