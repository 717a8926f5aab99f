// The volume panel: three numbers over the underscores of their labels.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/roof_model.h"
#include "roof/roof_volume.h"
#include "screens/volume_panel.h"
#include "ui/message_line.h"

namespace {

constexpr Colours NORMAL{7, 0};

TEST(VolumePanel, WritesTheThreeValuesInTheNormalColours) {
    load_model(box(2, 1.5, 1));
    // Set directly, because show_volumes recomputes the roof's volume but takes the room's as it
    // stands: 2 x 1.5 x 1 = 3.00, plus 27.25 gives 30.25.
    state.room_volume = 27.25;
    show_volumes();
    EXPECT_DOUBLE_EQ(state.total_volume, 30.25);
    EXPECT_EQ(screen_text(20, 4, 48), "DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN");
    EXPECT_EQ(screen_text(21, 1, 54), "│        3.00 m3         27.25 m3          30.25 m3  │") << screen_dump();
    EXPECT_TRUE(range_has_colours(21, 4, 48, NORMAL));
}

TEST(VolumePanel, AMillionOrMoreRunsIntoTheUnit) {
    load_model(box(100, 100, 100));
    state.room_volume = 9e6;
    show_volumes();
    EXPECT_DOUBLE_EQ(state.roof_volume, 1e6);
    // Up to 999999.99 the number fits nine columns; 1000000.00 needs ten and uses up the blank
    // before the unit.
    EXPECT_EQ(screen_text(21, 4, 13), " 1000000.00m3") << screen_dump();
    EXPECT_EQ(screen_text(21, 21, 13), " 9000000.00m3");
    EXPECT_EQ(screen_text(21, 38, 14), " 10000000.00m3");
}

// A value that ran into the unit leaves no digit behind when a shorter one
// follows: the unit is written again behind the field.
TEST(VolumePanel, AShorterValueAfterALongOneLeavesNoDigitBehind) {
    load_model(box(100, 100, 100));
    state.room_volume = 123456789.0;
    show_volumes();
    ASSERT_EQ(screen_text(21, 21, 13), " 123456789.00") << screen_dump();
    for (int i = 1; i <= state.roof.point_count; ++i) {
        Point& p = *state.roof.points[i];
        // Shrinks the cube from 100 m to 1 m in place, keeping the screen as the long values left
        // it.
        p = Point{p.x / 100, p.y / 100, p.z / 100};
    }
    state.room_volume = 2.0;
    show_volumes();
    EXPECT_EQ(screen_text(21, 1, 54), "│        1.00 m3          2.00 m3           3.00 m3  │") << screen_dump();
}

TEST(VolumePanel, ASmallNegativeVolumeKeepsItsSign) {
    // Reversing the planes turns the volume negative: 0.1 cubed gives -0.001, which two decimals
    // round to -0.00.
    load_model(reversed(box(0.1, 0.1, 0.1)));
    show_volumes();
    EXPECT_NEAR(state.roof_volume, -0.001, 1e-15);
    EXPECT_EQ(screen_text(21, 4, 13), "     -0.00 m3");
    EXPECT_EQ(screen_text(21, 38, 14), "      -0.00 m3");
}

TEST(VolumePanel, ShowsThePendingMessageOrBlanksTheLine) {
    load_model(box(1, 1, 1));
    // Puts text on the line first, so that the blanks expected below prove it was erased and not
    // merely empty from the start.
    show_message(MSG_NORMAL, "Volumen wird berechnet...");
    show_volumes();
    EXPECT_EQ(screen_text(25, 3, 70), std::string(70, ' '));
    // Sets only the pending text; it reaches the screen with the next show_volumes.
    copy_text(state.message_text, "Letzte Ebene.");
    show_volumes();
    EXPECT_EQ(screen_text(25, 3, 13), "Letzte Ebene.");
}

}  // namespace
