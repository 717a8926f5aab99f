// Which keys of the editors change the data set against what was last saved
// or loaded, and which leave it as it was.
#include <gtest/gtest.h>

#include <ostream>

#include "screens/model_fixtures.h"
#include "screens/plane_editor.h"

namespace {

// Plays scripted key strokes and compares state.data_changed with the value the script should
// leave behind. The parameterised test drives the whole program from its main menu, one table row
// per run, while the single test below prepares a plane and runs plane_editor alone. Both take
// their result from the global state, so a script has to finish before anything is checked.
struct KeysChange {
    const char* name;
    Keys keys;     // from the main menu of a fresh start
    bool changed;  // afterwards
};
// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its raw bytes.
void PrintTo(const KeysChange& c, std::ostream* out) { *out << c.name; }

class ChangedByKeys : public testing::TestWithParam<KeysChange> {};

TEST_P(ChangedByKeys, FromAFreshStart) {
    run_tirk_with(GetParam().keys);
    // Holds after the deleting rows too: removing the only point must still leave one in the
    // table.
    ASSERT_GE(state.roof.point_count, 1) << screen_dump();
    EXPECT_EQ(state.data_changed, GetParam().changed) << screen_dump();
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ChangedByKeys,
    testing::Values(
        KeysChange{"NothingTyped", Keys(), false},
        KeysChange{"EditorsOpenedAndLeft", Keys().f(1).esc().f(2).esc().f(5).esc(), false},
        KeysChange{"ACoordinateTyped", Keys().f(1).text("5").enter(), true},
        KeysChange{"TheSameValueTypedAgain", Keys().f(1).text("0").enter().text("0,00").enter(), false},
        KeysChange{"AValueTypedButNotConfirmed", Keys().f(1).text("5"), false},
        KeysChange{"ANewPoint", Keys().f(1).f(1), true},
        KeysChange{"BackFromTheFirstPoint", Keys().f(1).f(2), false},
        KeysChange{"TheOnlyPointDeleted", Keys().f(1).f(3), true},
        KeysChange{"DeleteAllAnsweredNo", Keys().f(1).f(4).text("N"), false},
        KeysChange{"DeleteAllAnsweredYes", Keys().f(1).f(4).text("J"), true},
        KeysChange{"APlaneTextTyped", Keys().f(2).text("1").enter(), true},
        KeysChange{"APlaneTextThatNamesNoPoint", Keys().f(2).text("P").enter(), false},
        KeysChange{"ANewPlane", Keys().f(2).f(1), true},
        KeysChange{"TheOnlyPlaneDeleted", Keys().f(2).f(3), true},
        KeysChange{"AllPlanesDeleted", Keys().f(2).f(4).text("J"), true},
        KeysChange{"BaseHeightTyped", Keys().f(3).f(2).text("3").enter(), false}),
    case_name<KeysChange>);

TEST(ChangedByKeys, ARetypedPlaneTextThatEndsTheSameLeavesItUnchanged) {
    start_with(3, 1);
    copy_text(state.roof.planes[1]->plane_text, "1,2,3");
    // Cleared after the setup, so that only the typed keys can set it.
    state.data_changed = false;
    // P1P2P3 is stored as 1,2,3, which already stands there, so the flag must follow the stored
    // text and not the typing.
    script(Keys().text("P1P2P3").enter());
    run_until_keys_end(plane_editor);
    EXPECT_STREQ(state.roof.planes[1]->plane_text, "1,2,3");
    EXPECT_FALSE(state.data_changed);
    script(Keys().text("P1P3").enter());
    run_until_keys_end(plane_editor);
    EXPECT_STREQ(state.roof.planes[1]->plane_text, "1,3");
    EXPECT_TRUE(state.data_changed);
}

}  // namespace
