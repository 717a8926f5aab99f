// The main loop: start-up state, the main menu's dispatch and the exit question.
#include <gtest/gtest.h>

#include "support/tirk_harness.h"
#include "support/screen_rows.h"
#include "ui/commands.h"
#include "ui/menu.h"

namespace {

// Scripted keys go through the whole program with run_tirk_with, and the tests then read the
// screen and the global state that the run left behind. Each run begins afresh with the highlight
// on the first entry, so a key sequence has to lead from there to the situation under test. When
// the keys run out while the program still waits, the result says it has not ended; answering the
// exit question with yes ends it. The eight entries stand on rows 3 to 10, and the remembered
// highlight counts from 0, so F4 is index 3 and row 6.
constexpr Colours HIGHLIGHT{15, 4};

// Finds the first row whose 24 cells from column 57 all carry the highlight colours. Without such
// a row it gives -1, which matches no expected row and so fails the comparison.
int main_menu_highlight_row() {
    for (int r = 3; r <= 10; ++r)
        if (range_has_colours(r, 57, 24, HIGHLIGHT)) return r;
    return -1;
}

TEST(MainLoop, StartsWithPointOneAndPlaneOneShown) {
    RunResult result = run_tirk_with(Keys());
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_EQ(state.current_point, 1);
    EXPECT_EQ(state.roof.plane_count, 1);
    EXPECT_EQ(state.current_plane, 1);
    EXPECT_TRUE(rows_show(4, 4, {"ECKPUNKT:  1", "X:    0.00 m"}));
    EXPECT_TRUE(rows_show(8, 4, {"DACH-EBENE:   1", std::string(48, '_')}));
    EXPECT_EQ(screen_text(25, 3, 4), "TIRK") << "the banner, not the pending message, stands at start";
}

TEST(MainLoop, UpAndDownOnlyMoveTheHighlight) {
    run_tirk_with(Keys().down().down());
    EXPECT_EQ(main_menu_highlight_row(), 5);
    // Up from the first entry wraps round to the last, row 10.
    run_tirk_with(Keys().up());
    EXPECT_EQ(main_menu_highlight_row(), 10);
}

TEST(MainLoop, KeyThatIsNoCommandLeavesHighlightAndBlankMessageLine) {
    const Keys keys_that_are_no_command[] = {Keys().text("7"), Keys().text("q"), Keys().left(),
                                             Keys().f(9),      Keys().f(10),     Keys().extended(SCAN_DELETE)};
    for (const Keys& key : keys_that_are_no_command) {
        // The leading Down puts the highlight on row 4, so a key that reset it to row 3 would be
        // noticed.
        RunResult result = run_tirk_with(Keys().down().then(key));
        EXPECT_FALSE(result.ended);
        EXPECT_EQ(main_menu_highlight_row(), 4);
        EXPECT_EQ(screen_text(25, 3, 70), std::string(70, ' '));
    }
}

TEST(MainLoop, EnterOnEndeAsksTheExitQuestion) {
    run_tirk_with(Keys().up().enter());
    EXPECT_EQ(screen_text(25, 3, 48), "Wollen Sie das Programm wirklich beenden? (J/N):");
    // The parentheses keep the preprocessor from splitting the macro argument at the comma inside
    // the braces.
    EXPECT_TRUE(range_has_colours(25, 3, 48, (Colours{4, 3})));
}

TEST(MainLoop, YesEndsTheProgramWithStatusZeroAndEndMessage) {
    for (const char* answer : {"J", "j", "Y", "y"}) {
        // Capturing has to start before the run, as the end message is printed during it.
        testing::internal::CaptureStdout();
        RunResult result = run_tirk_with(Keys().f(8).text(answer));
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(result.ended) << answer;
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(output, "Programm beendet!\n");
    }
}

TEST(MainLoop, EscAlsoAsksAndNoReturnsToTheMainMenuOnEnde) {
    RunResult result = run_tirk_with(Keys().esc().text("N"));
    EXPECT_FALSE(result.ended);
    // The run began on row 3, so row 10 shows that Esc itself moved the highlight to the exit
    // entry and that N left it there.
    EXPECT_EQ(main_menu_highlight_row(), 10);
    EXPECT_EQ(screen_text(25, 3, 70), std::string(70, ' '));
}

TEST(MainLoop, EscOrF8AsAnswerAsksAgainAtOnce) {
    for (const Keys& answer : {Keys().esc(), Keys().f(8)}) {
        RunResult result = run_tirk_with(Keys().f(8).then(answer));
        EXPECT_FALSE(result.ended);
        EXPECT_EQ(screen_text(25, 3, 48), "Wollen Sie das Programm wirklich beenden? (J/N):");
        testing::internal::CaptureStdout();
        // The first run shows the question standing after Esc or F8; this one adds "j" to prove
        // that it is really waiting for an answer and is not just text left on the screen.
        result = run_tirk_with(Keys().f(8).then(answer).text("j"));
        // Only takes the end message out of the test's output; its text is checked elsewhere.
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(result.ended);
    }
}

TEST(MainLoop, FunctionKeyAsAnswerStartsItsCommandWithoutTheMainMenu) {
    run_tirk_with(Keys().f(8).f(2));
    // F8 left index 7 here. Had F2 passed through the main menu, the index would be 1.
    EXPECT_EQ(state.menu_highlight[0], 7) << "the main menu must not have run again";
}

// A sub-menu that returns leaves no command behind: the next key is the
// main menu's, here F4, which computes the volume.
TEST(MainLoop, EverySubMenuReturnsToTheMainMenuWithNoCommandLeft) {
    for (int sub_menu : {3, 5, 6, 7})
        for (const Keys& back : {Keys().esc(), Keys().f(8)}) {
            // If the key that left the sub-menu were still pending as a command, F4 would not
            // reach the main menu, and neither index 3 nor the message about missing points would
            // appear.
            RunResult result = run_tirk_with(Keys().f(sub_menu).then(back).f(4));
            EXPECT_FALSE(result.ended) << sub_menu;
            EXPECT_EQ(state.menu_highlight[MEMORY_MAIN], 3) << sub_menu;
            EXPECT_EQ(screen_text(25, 3, 31), "Es sind keine Punkte vorhanden!") << sub_menu;
        }
}

TEST(MainLoop, SubMenuAreaIsBlankWhenTheMainMenuWaitsAgain) {
    run_tirk_with(Keys().f(1).esc());
    // Black on black over rows 12 to 18 means that nothing of the sub-menu opened by F1 remains
    // visible.
    for (int r = 12; r <= 18; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, (Colours{0, 0}))) << r;
    EXPECT_EQ(main_menu_highlight_row(), 3);
}

}  // namespace
