// The point and plane editors in a real terminal: typing a few points and a
// plane, and reading them back from the screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/support/tirk_steps.h"

namespace {

// Drives one terminal session through the point editor, the plane editor and back again, reading
// the screen by row and column. Text is awaited before the checks that depend on it, since the
// program redraws in its own time. The steps build on each other: the plane can name only points
// typed before it, and the last part reads back what the first part entered. The two colours tell
// the field being typed into from one at rest.
constexpr DosColours ENTRY{10, 0};
constexpr DosColours NORMAL{7, 0};

TEST(EditorsInTheTerminal, PointsAndAPlaneTypedAndReadBack) {
    ScratchDir dir("editors");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  1. Eckpunkt; Zahl eingeben", 25));
    EXPECT_EQ(term.dos_colours(5, 7), ENTRY);
    term.send_text("1234");
    ASSERT_TRUE(term.wait_for_text("1234_", 5));
    EXPECT_EQ(term.dos_colours(5, 7), ENTRY);
    term.send_text(",567");
    term.send_keys({"Enter"});
    // The comma is taken as the decimal point and the third decimal is not shown: 1234,567 reads
    // 1234.56, where rounding would give 1234.57.
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return s.text(5, 4, 12) == "X: 1234.56 m"; },
                                "X to show 1234.56"));
    EXPECT_EQ(term.dos_colours(5, 7), NORMAL);
    EXPECT_EQ(term.dos_colours(5, 25), ENTRY);
    enter_coordinate(term, "3", 25, "   3.00");
    enter_coordinate(term, "4.75", 43, "   4.75");

    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt", 25));
    EXPECT_EQ(term.capture().text(4, 4, 12), "ECKPUNKT:  2");
    enter_coordinate(term, "7", 7, "   7.00");
    enter_coordinate(term, "0,5", 25, "   0.50");

    leave_sub_menu(term);
    EXPECT_EQ(term.dos_colours(5, 7), NORMAL);

    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("  1. Ebene; Eingabe aller Punkte von dieser Ebene.", 25));
    term.send_text("P1P2");
    ASSERT_TRUE(term.wait_for_text("P1P2_", 9));
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text("1,2" + std::string(45, '_'), 9));
    EXPECT_EQ(term.dos_colours(9, 4), ENTRY);
    // Only points 1 and 2 exist, so P3 is refused. The next input is typed without clearing
    // anything and must still be accepted, in small letters and in its own order.
    term.send_text("P3");
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text(" P3 : Punkt existiert nicht!", 25));
    term.send_text("p2p1");
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_text("2,1" + std::string(45, '_'), 9));

    leave_sub_menu(term);
    EXPECT_EQ(term.dos_colours(9, 4), NORMAL);

    // Back in the point editor: point 2 is still current; one step back
    // shows point 1 as it was typed.
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  2. Eckpunkt; Zahl eingeben", 25));
    // Z was never typed for point 2 and reads 0.00.
    EXPECT_EQ(term.capture().text(5, 4, 48), "X:    7.00 m      Y:    0.50 m      Z:    0.00 m");
    term.send_keys({"F2"});
    ASSERT_TRUE(term.wait_for_text("Erster Eckpunkt", 25));
    ScreenImage screen = term.capture();
    EXPECT_EQ(screen.text(4, 4, 12), "ECKPUNKT:  1");
    EXPECT_EQ(screen.text(5, 4, 48), "X: 1234.56 m      Y:    3.00 m      Z:    4.75 m") << screen.dump();
    EXPECT_EQ(screen.text(9, 4, 48), "2,1" + std::string(45, '_'));

    leave_sub_menu(term);
    quit_tirk(term);
}

}  // namespace
