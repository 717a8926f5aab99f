// The point editor: its menu, the active coordinate and the number entry,
// driven by keys and checked on the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/model_fixtures.h"
#include "screens/point_display.h"
#include "screens/point_editor.h"
#include "ui/commands.h"

namespace {

// Drives the point editor with scripted keys and checks the fields on the screen together with the
// global `state`. Most tests open the editor with F1 from the main menu; those that need a filled
// table prepare it with start_with, set the keys with script and run the editor directly. A typed
// digit opens the number entry for the active coordinate, and Enter stores the value and moves on
// to the next coordinate, so what follows in a script applies to that one. The last tests call
// show_point without the editor.
constexpr int FIELD_ROW = 5;
constexpr int X_COLUMN = 7;
constexpr int Y_COLUMN = 25;
constexpr int Z_COLUMN = 43;
constexpr int FIELD_WIDTH = 7;
// Indexed from 0, while `state.active_coordinate` counts from 1 for X to 3 for Z; hence the i - 1
// where it is used.
const int FIELD_COLUMNS[3] = {X_COLUMN, Y_COLUMN, Z_COLUMN};
constexpr int MENU_ROW = 12;

std::string field_text(int column) { return screen_text(FIELD_ROW, column, FIELD_WIDTH); }
bool field_has(int column, Colours colours) { return range_has_colours(FIELD_ROW, column, FIELD_WIDTH, colours); }
Colours menu_item_colours(int item) { return colours_at(MENU_ROW + item, 57); }

// Keys of the main menu that open the point editor.
Keys in_point_editor() { return Keys().f(1); }

struct EntryCase {
    const char* name;
    Keys typed;                // from the first digit up to, not including, Enter
    const char* while_typing;  // the field before Enter
    double value;
    const char* shown;         // the field after Enter
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class NumberEntry : public ::testing::TestWithParam<EntryCase> {};

// The expected text has the field's full width of 7, trailing blanks included, so remains of the
// former value behind the cursor mark would be noticed.
TEST_P(NumberEntry, ShowsTheTypedTextInLightGreenWhileTyping) {
    const EntryCase& c = GetParam();
    run_tirk_with(followed_by(in_point_editor(), c.typed));
    EXPECT_EQ(field_text(X_COLUMN), c.while_typing) << screen_dump();
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    // The prompt from entering the editor must disappear as soon as a digit is typed.
    EXPECT_EQ(message_line(), "");
}

TEST_P(NumberEntry, StoresTheValueOnEnterAndMovesToY) {
    const EntryCase& c = GetParam();
    run_tirk_with(followed_by(in_point_editor(), c.typed).enter());
    // Stops the test here if there is no point, because the next line reads through the pointer.
    ASSERT_NE(state.roof.points[1], nullptr);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, c.value);
    EXPECT_EQ(field_text(X_COLUMN), c.shown) << screen_dump();
    EXPECT_TRUE(field_has(X_COLUMN, NORMAL));
    // Enter also makes Y active. Y must still hold its old value and take over the entry colours,
    // while X returns to the normal ones.
    EXPECT_EQ(state.active_coordinate, 2);
    EXPECT_EQ(field_text(Y_COLUMN), "   0.00");
    EXPECT_TRUE(field_has(Y_COLUMN, ENTRY));
    EXPECT_TRUE(field_has(Z_COLUMN, NORMAL));
}

// An entry takes four digits before the decimal mark and two behind it: from "12345,567" the 5 and
// the 7 are refused, which leaves 1234.56. That fills all seven columns, so no cursor mark is
// shown. Erasing the mark brings the first limit back: "1234,5" with two Backspaces is "1234", and
// a 9 is refused again. MarkAtTheStart has to type and erase a digit first, since a mark cannot
// open an entry. An entry erased completely counts as 0 on Enter.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumberEntry,
    ::testing::Values(
        EntryCase{"FourDigitsThenTwo", Keys().text("12345,567"), "1234.56", 1234.56, "1234.56"},
        EntryCase{"FourDigits", Keys().text("12345"), "1234_  ", 1234.0, "1234.00"},
        EntryCase{"ErasedToNothing", Keys().text("5").backspace(), "_      ", 0.0, "   0.00"},
        EntryCase{"BackspaceOnEmptyChangesNothing", Keys().text("5").backspace().backspace().backspace().text("7"),
                  "7_     ", 7.0, "   7.00"},
        EntryCase{"SecondMarkIgnored", Keys().text("1,2,3"), "1.23_  ", 1.23, "   1.23"},
        EntryCase{"FullStopAsMark", Keys().text("1.2.5"), "1.25_  ", 1.25, "   1.25"},
        EntryCase{"NewMarkAfterErasingIt", Keys().text("1,").backspace().text(".5"), "1.5_   ", 1.5, "   1.50"},
        EntryCase{"ErasedMarkRestoresTheLimit", Keys().text("1234,5").backspace().backspace().text("9"),
                  "1234_  ", 1234.0, "1234.00"},
        EntryCase{"ErasedMarkAllowsMoreDigits", Keys().text("1,").backspace().text("234"), "1234_  ", 1234.0,
                  "1234.00"},
        EntryCase{"MarkAtTheStart", Keys().text("1").backspace().text(",25"), ".25_   ", 0.25, "   0.25"},
        EntryCase{"SmallFraction", Keys().text("0,05"), "0.05_  ", 0.05, "   0.05"},
        EntryCase{"LargestValue", Keys().text("9999,999"), "9999.99", 9999.99, "9999.99"},
        EntryCase{"OtherKeysIgnored", Keys().text("1a-+ ").esc().f(1).f(8).left().right().up().down().text("3"),
                  "13_    ", 13.0, "  13.00"},
        EntryCase{"LastPlaceErased", Keys().text("1234,56").backspace().text("7"), "1234.57", 1234.57, "1234.57"}),
    case_name<EntryCase>);

// X is the active coordinate on entry, so it shares the highlight with the point number, and the
// message names the same number.
TEST(PointEditor, HighlightsPointNumberAndXOnEntry) {
    run_tirk_with(in_point_editor());
    EXPECT_EQ(screen_text(4, 13, 3), "  1");
    EXPECT_TRUE(range_has_colours(4, 13, 3, ENTRY));
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    EXPECT_TRUE(field_has(Y_COLUMN, NORMAL));
    EXPECT_EQ(message_line(), "  1. Eckpunkt; Zahl eingeben ; mit Pfeiltasten <- -> zu X, Y und Z");
    EXPECT_EQ(screen_text(MENU_ROW, 57, 24), " NÄCHSTER PUNKT      F1 ");
    EXPECT_EQ(menu_item_colours(0), MENU_HIGHLIGHT);
    EXPECT_EQ(screen_text(MENU_ROW + 5, 57, 24), " HAUTPMENÜ     <ESC> F8 ");
}

struct MoveCase {
    const char* name;
    Keys keys;
    int active;
    Point point;
};
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class ActiveCoordinate : public ::testing::TestWithParam<MoveCase> {};

// All three fields are checked each time: exactly one may have the entry colours, and a typed
// value may reach only the coordinate that was active when typing began.
TEST_P(ActiveCoordinate, MovesWithArrowsAndAfterEachEntry) {
    const MoveCase& c = GetParam();
    run_tirk_with(followed_by(in_point_editor(), c.keys));
    EXPECT_EQ(state.active_coordinate, c.active);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(field_has(FIELD_COLUMNS[i - 1], i == c.active ? ENTRY : NORMAL)) << "coordinate " << i;
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, c.point.x);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->y, c.point.y);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->z, c.point.z);
}

// The coordinates form a ring: Left from X leads to Z, Right from Z leads to X, and Enter on Z
// goes to X as well. In the last case the comma, the Backspace and the full stop are not part of
// the number, so 5 is stored and not 0.5.
INSTANTIATE_TEST_SUITE_P(
    Keys, ActiveCoordinate,
    ::testing::Values(MoveCase{"RightToY", Keys().right(), 2, {0, 0, 0}},
                      MoveCase{"LeftFromXToZ", Keys().left(), 3, {0, 0, 0}},
                      MoveCase{"RightFromZToX", Keys().left().right(), 1, {0, 0, 0}},
                      MoveCase{"EntryIntoY", Keys().right().text("7").enter(), 3, {0, 7, 0}},
                      MoveCase{"EntryIntoZMovesToX", Keys().left().text("3").enter(), 1, {0, 0, 3}},
                      MoveCase{"ThreeEntries", Keys().text("1").enter().text("2").enter().text("3").enter(), 1,
                               {1, 2, 3}},
                      MoveCase{"MarkAndBackspaceInTheMenuStartNothing",
                               Keys().text(",").backspace().text(".5").enter(), 2, {5, 0, 0}}),
    case_name<MoveCase>);

class LeavePointEditor : public ::testing::TestWithParam<KeysCase> {};

// The entry of 5 leaves Y active, so Y is the field that has to lose its highlight when the editor
// ends.
TEST_P(LeavePointEditor, DrawsThePointPlainAndReturnsToTheMainMenu) {
    run_tirk_with(followed_by(in_point_editor().text("5").enter(), GetParam().keys));
    EXPECT_TRUE(range_has_colours(4, 13, 3, NORMAL));
    EXPECT_TRUE(field_has(X_COLUMN, NORMAL));
    EXPECT_TRUE(field_has(Y_COLUMN, NORMAL));
    EXPECT_EQ(field_text(X_COLUMN), "   5.00");
    // The main loop blanks the sub-menu area before it runs the main menu.
    EXPECT_TRUE(range_has_colours(MENU_ROW, 57, 24, BLANKED)) << screen_dump();
    // Row 3 holds the main menu's first item, the one that F1 had chosen.
    EXPECT_TRUE(range_has_colours(3, 57, 24, MENU_HIGHLIGHT));
}

// Enter on the last item is reached with a single Up, because the highlight wraps round from the
// first item.
INSTANTIATE_TEST_SUITE_P(Keys, LeavePointEditor,
                         ::testing::Values(KeysCase{"Esc", Keys().esc()}, KeysCase{"F8", Keys().f(8)},
                                           KeysCase{"EnterOnLastItem", Keys().up().enter()}),
                         case_name<KeysCase>);

class RefusedInPointEditor : public ::testing::TestWithParam<KeysCase> {};

// The 5 entered beforehand makes Y active. A refused key must leave it so, and must move neither
// the menu highlight nor the stored value.
TEST_P(RefusedInPointEditor, SaysUnzulaessigAndChangesNothing) {
    run_tirk_with(followed_by(in_point_editor().text("5").enter(), GetParam().keys));
    EXPECT_EQ(message_line(), "Unzulässige Eingabe.");
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, 5.0);
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_EQ(state.active_coordinate, 2);
    EXPECT_TRUE(field_has(Y_COLUMN, ENTRY));
    EXPECT_EQ(menu_item_colours(0), MENU_HIGHLIGHT);
}

// P opens a text in the plane editor but means nothing here. Minus is refused too, so an entry
// cannot begin with a sign. Delete and Page Up are sent as extended keys, Tab as the plain byte 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedInPointEditor,
    ::testing::Values(KeysCase{"Minus", Keys().text("-")}, KeysCase{"Letter", Keys().text("a")},
                      KeysCase{"P", Keys().text("P")}, KeysCase{"F5", Keys().f(5)}, KeysCase{"F6", Keys().f(6)},
                      KeysCase{"F9", Keys().f(9)}, KeysCase{"F10", Keys().f(10)},
                      KeysCase{"Delete", Keys().extended(SCAN_DELETE)}, KeysCase{"PageUp", Keys().extended(SCAN_PAGE_UP)},
                      KeysCase{"Tab", Keys().byte(9)}),
    case_name<KeysCase>);

// Stepping to another point makes X active again. In the first run Y is active after the entry
// when F1 is pressed; in the second, Right moves away from X on the new point before F2 steps
// back.
TEST(PointEditor, StepsForwardAppendingAndBack) {
    run_tirk_with(in_point_editor().text("1").enter().f(1));
    EXPECT_EQ(state.roof.point_count, 2);
    EXPECT_EQ(state.current_point, 2);
    EXPECT_EQ(screen_text(4, 13, 3), "  2");
    EXPECT_EQ(field_text(X_COLUMN), "   0.00");
    EXPECT_EQ(state.active_coordinate, 1);
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    EXPECT_EQ(message_line(), "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt");

    run_tirk_with(in_point_editor().text("1").enter().f(1).right().f(2));
    EXPECT_EQ(state.current_point, 1);
    EXPECT_EQ(field_text(X_COLUMN), "   1.00");
    EXPECT_EQ(state.active_coordinate, 1);
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    EXPECT_EQ(message_line(), "Erster Eckpunkt");
}

// The table takes at most 99 points, so F1 on the last one changes nothing but the message.
TEST(PointEditor, StopsAtPoint99) {
    start_with(99, 1);
    state.current_point = 99;
    script(Keys().f(1));
    // False is expected because F1 does not leave the editor: the keys run out while it is still
    // waiting.
    EXPECT_FALSE(run_until_keys_end(point_editor));
    EXPECT_EQ(state.roof.point_count, 99);
    EXPECT_EQ(screen_text(4, 13, 3), " 99");
    EXPECT_EQ(message_line(), "Kein weiterer Eckpunkt anlegbar!");
}

// The count of 1 alone would not show that anything was deleted. The X of 0 instead of 5 proves
// that the point is a new one.
TEST(PointEditor, DeletingTheOnlyPointMakesANewOne) {
    run_tirk_with(in_point_editor().text("5").enter().f(3));
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_EQ(state.current_point, 1);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, 0.0);
    EXPECT_EQ(field_text(X_COLUMN), "   0.00");
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    EXPECT_EQ(message_line(), "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt");
}

// Right is pressed first so that Y is active, which makes the return to X after the deletion
// visible. The former point 3 moves down into slot 2, as its X still tells.
TEST(PointEditor, DeletingAMiddlePointShowsTheOneBefore) {
    start_with(3, 1);
    state.current_point = 2;
    script(Keys().right().f(3));
    run_until_keys_end(point_editor);
    EXPECT_EQ(point_origins(), (std::vector<int>{1, 3}));
    EXPECT_EQ(state.current_point, 1);
    EXPECT_EQ(state.active_coordinate, 1);
    EXPECT_EQ(field_text(X_COLUMN), "   1.00");
    EXPECT_EQ(message_line(), "Erster Eckpunkt");
}

TEST(PointEditor, RemembersItsMenuHighlightWhileItRuns) {
    // Enter on the third item deletes the point; the next pass still
    // highlights that item.
    run_tirk_with(in_point_editor().down().down().enter());
    EXPECT_EQ(menu_item_colours(2), MENU_HIGHLIGHT);
    EXPECT_EQ(menu_item_colours(0), MENU_ITEM);
    EXPECT_EQ(message_line(), "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt");

    // The highlight lasts for one stay only: after Esc and a new F1 the editor starts on its first
    // item again.
    run_tirk_with(in_point_editor().down().down().enter().esc().f(1));
    EXPECT_EQ(menu_item_colours(0), MENU_HIGHLIGHT);
    EXPECT_EQ(menu_item_colours(2), MENU_ITEM);
}

TEST(PointEditor, HelpKeyAndHelpItemAskForTheHelpPage) {
    run_tirk_with(in_point_editor().f(7));
    EXPECT_EQ(menu_item_colours(4), MENU_HIGHLIGHT);
    EXPECT_EQ(message_line(), "Keine Hilfe verfügbar.");

    // Four Downs from item 0 reach item 4, and Enter there has the same result as F7.
    run_tirk_with(in_point_editor().down().down().down().down().enter());
    EXPECT_EQ(message_line(), "Keine Hilfe verfügbar.");
}

// Three points, four planes, a base plane, a height and volumes.
void start_with_a_roof() {
    // Both tables get several records, and both current numbers are set away from 1, so that the
    // tests can tell a reset from an untouched state.
    start_with(3, 4);
    state.current_point = 2;
    state.current_plane = 3;
    give_base_and_volumes();
}

class DeleteEverything : public ::testing::TestWithParam<char> {};

// Planes refer to points by number, so deleting all points takes the planes with it, as well as
// the base plane, height and volumes. One empty record of each kind is left, and the slots behind
// them are null.
TEST_P(DeleteEverything, AnsweredYesLeavesOneEmptyPointAndPlane) {
    start_with_a_roof();
    script(Keys().f(4).text(std::string(1, GetParam())));
    run_until_keys_end(point_editor);
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_EQ(state.current_point, 1);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, 0.0);
    EXPECT_EQ(state.roof.points[2], nullptr);
    EXPECT_EQ(state.roof.plane_count, 1);
    EXPECT_EQ(state.current_plane, 1);
    EXPECT_EQ(state.roof.planes[1]->plane_text[0], '\0');
    EXPECT_EQ(state.roof.planes[1]->point_list[0], 0);
    EXPECT_EQ(state.roof.planes[2], nullptr);
    EXPECT_TRUE(base_and_volumes_forgotten());
    EXPECT_EQ(state.active_coordinate, 1);
    EXPECT_EQ(message_line(), "Alle Punkte und Ebenen gelöscht.");
    EXPECT_EQ(screen_text(4, 13, 3), "  1");
    EXPECT_TRUE(range_has_colours(4, 13, 3, ENTRY));
    EXPECT_EQ(field_text(X_COLUMN), "   0.00");
    EXPECT_TRUE(field_has(X_COLUMN, ENTRY));
    EXPECT_EQ(screen_text(8, 16, 3), "  1");
    EXPECT_EQ(screen_text(9, 4, 48), repeated("_", 48));
    // The plane is redrawn empty but in normal colours, because the highlight belongs to the point
    // being edited.
    EXPECT_TRUE(range_has_colours(9, 4, 48, NORMAL));
}

// Capital and small letters of both J and Y count as yes.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteEverything, ::testing::Values('J', 'j', 'Y', 'y'));

class KeepEverything : public ::testing::TestWithParam<KeysCase> {};

// Records, current numbers and computed values are all compared, so a deletion carried out only in
// part would fail as well.
TEST_P(KeepEverything, AnsweredOtherwiseChangesNothingAndStays) {
    start_with_a_roof();
    script(followed_by(Keys().f(4), GetParam().keys));
    run_until_keys_end(point_editor);
    EXPECT_EQ(point_origins(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plane_origins(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(state.current_point, 2);
    EXPECT_EQ(state.current_plane, 3);
    EXPECT_TRUE(base_and_volumes_kept());
    // Still in the editor, on the item that asked.
    EXPECT_EQ(menu_item_colours(3), MENU_HIGHLIGHT);
}

// Enter counts as no, so confirming by habit deletes nothing. F1 and the digit are used up by the
// question: F1 must not step to point 3, and the 1 must not open an entry.
INSTANTIATE_TEST_SUITE_P(Answers, KeepEverything,
                         ::testing::Values(KeysCase{"N", Keys().text("N")}, KeysCase{"Esc", Keys().esc()},
                                           KeysCase{"Enter", Keys().enter()}, KeysCase{"F1", Keys().f(1)},
                                           KeysCase{"Digit", Keys().text("1")}),
                         case_name<KeysCase>);

TEST(PointEditor, AsksBeforeDeletingEverything) {
    start_with_a_roof();
    script(Keys().f(4));
    run_until_keys_end(point_editor);
    EXPECT_EQ(message_line(), "Wollen Sie alle Eckpunkte und Ebenen löschen? (J/N):");
    // 52 is the length of the question, so its colours are checked up to the closing colon.
    EXPECT_TRUE(range_has_colours(25, 3, 52, (Colours{4, 3})));
}

// The editor has to remain usable when no point can be allocated. The 5 is accepted as keys but
// has nowhere to go, and slot 0 must not be used in its place.
TEST(PointEditor, WithoutAPointDropsATypedNumber) {
    {
        FailingAllocation failing;
        run_tirk_with(in_point_editor().text("5").enter().right());
    }
    EXPECT_EQ(state.roof.point_count, 0);
    EXPECT_EQ(state.current_point, 0);
    EXPECT_EQ(state.roof.points[0], nullptr);
    // These underscores belong to the fixed screen; without a point no number is written over
    // them.
    EXPECT_EQ(field_text(X_COLUMN), "____.__");
    EXPECT_TRUE(field_has(X_COLUMN, NORMAL));
    // Enter moves from X to Y although the number is dropped, and Right then moves on to Z.
    EXPECT_EQ(state.active_coordinate, 3);
    EXPECT_EQ(message_line(), "Keine Eckpunkte vorhanden!");
}

// The first run leaves the tables without a point. The second one calls the editor directly, so it
// continues from that state, and F1 makes point 1, which then takes the entry.
TEST(PointEditor, MakesAPointOnceMemoryIsBack) {
    {
        FailingAllocation failing;
        run_tirk_with(in_point_editor());
    }
    script(Keys().f(1).text("4").enter());
    run_until_keys_end(point_editor);
    EXPECT_EQ(state.roof.point_count, 1);
    EXPECT_DOUBLE_EQ(state.roof.points[1]->x, 4.0);
}

// The values cover a full field, a negative number and rounding: 0.004 is shown as 0.00. A
// negative coordinate cannot be typed in the editor, but it must still be displayed properly.
TEST(ShowPoint, WritesNumberAndCoordinatesWithTwoDecimals) {
    start_with(4, 0);
    state.current_point = 4;
    *state.roof.points[4] = Point{1234.56, -3.5, 0.004};
    show_point();
    EXPECT_EQ(screen_text(4, 13, 3), "  4");
    EXPECT_EQ(screen_text(5, 4, 12), "X: 1234.56 m");
    EXPECT_EQ(screen_text(5, 22, 12), "Y:   -3.50 m");
    EXPECT_EQ(screen_text(5, 40, 12), "Z:    0.00 m");
    EXPECT_TRUE(field_has(X_COLUMN, NORMAL));
    // Index 1 is Y, since these texts count from 0, unlike the point table. The text is kept with
    // its leading blanks, 7 characters wide.
    EXPECT_EQ(std::string(state.coordinate_text[1]), "  -3.50");
    EXPECT_EQ(message_line(), "");
}

// The underscores of the fixed screen stay where the number would be, and the message is the only
// thing added.
TEST(ShowPoint, WithoutACurrentPointOnlySaysSo) {
    start_with(0, 0);
    show_point();
    EXPECT_EQ(screen_text(4, 4, 12), "ECKPUNKT: __");
    EXPECT_EQ(message_line(), "Keine Eckpunkte vorhanden!");
}

}  // namespace
