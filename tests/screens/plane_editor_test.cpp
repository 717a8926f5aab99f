// The plane editor: its menu and the plane text entry, driven by keys and
// checked on the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screens/model_fixtures.h"
#include "screens/plane_editor.h"
#include "screens/plane_display.h"

namespace {

// Drives the plane editor with scripted keys and then compares the screen and the global `state`
// with the expected result. Tests go in either through run_plane_editor, which starts the editor
// directly on prepared tables, or through run_tirk_with, which opens it with F2 from the main
// menu. Each run goes on until its keys are used up, so a script that ends early shows the editor
// in the middle of an entry or a question. The typed text cases use this: one test stops before
// Enter to see the entry, the other adds Enter to see what was stored.
constexpr int TEXT_ROW = 9;
constexpr int TEXT_COLUMN = 4;
constexpr int TEXT_WIDTH = 48;
constexpr int MENU_ROW = 12;

std::string plane_line() { return screen_text(TEXT_ROW, TEXT_COLUMN, TEXT_WIDTH); }
bool plane_line_has(Colours colours) { return range_has_colours(TEXT_ROW, TEXT_COLUMN, TEXT_WIDTH, colours); }
std::string plane_number() { return screen_text(8, 16, 3); }
Colours menu_item_colours(int item) { return colours_at(MENU_ROW + item, 57); }

// A plane text as show_plane draws it: filled up with underscores.
std::string drawn(const std::string& text) { return text + repeated("_", TEXT_WIDTH - static_cast<int>(text.size())); }

// Twenty points and one plane, in the plane editor.
bool run_plane_editor(const Keys& keys) {
    // Twenty points decide which numbers the table below may use: 12 and 15 exist, while 25 in
    // PointMissing does not. The plane starts with the text "1", so an entry that ends up empty
    // must really have replaced it.
    start_with(20, 1);
    script(keys);
    return run_until_keys_end(plane_editor);
}

struct TextCase {
    const char* name;
    Keys typed;            // from the first character up to, not including, Enter
    std::string accepted;  // what the entry holds before Enter
    const char* normal_form;
    std::vector<int> list;
    const char* message;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class PlaneTextEntry : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlaneTextEntry, ShowsTheTypedCharactersAndTheCursorMark) {
    const TextCase& c = GetParam();
    run_plane_editor(c.typed);
    // The cursor mark follows the text as long as there is room for one more character. An entry
    // of 48 characters has none.
    std::string display = c.accepted + (c.accepted.size() < 48 ? "_" : "");
    // Filled up to 49 columns, one more than the field, so that anything drawn behind it is
    // noticed. "P1P2P3" gives 6 characters, the mark and 42 blanks; a full entry gives 48
    // characters and 1 blank.
    display += std::string(49 - display.size(), ' ');
    EXPECT_EQ(screen_text(TEXT_ROW, TEXT_COLUMN, 49), display) << screen_dump();
    EXPECT_TRUE(range_has_colours(TEXT_ROW, TEXT_COLUMN, 49, ENTRY));
    // The prompt shown on entering the editor has to be gone once typing has begun.
    EXPECT_EQ(message_line(), "");
}

TEST_P(PlaneTextEntry, StoresTheNormalFormOnEnter) {
    const TextCase& c = GetParam();
    // The keys are copied first, because the parameter is const and enter() appends to the object
    // it is called on.
    run_plane_editor(Keys(c.typed).enter());
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), c.normal_form);
    EXPECT_EQ(point_list_of(*state.roof.planes[1]), c.list);
    EXPECT_EQ(plane_line(), drawn(c.normal_form));
    EXPECT_TRUE(plane_line_has(ENTRY));
    // Column 52 is the first one behind the field. It stays blank, so the underscores end exactly
    // at the field's width.
    EXPECT_EQ(screen_text(TEXT_ROW, TEXT_COLUMN + TEXT_WIDTH, 1), " ");
    EXPECT_EQ(message_line(), c.message);
}

// Ends in a comma on purpose: the entry is full at 48 characters, yet its normal form loses that
// comma and has 47.
const std::string FULL_ENTRY = repeated("12,", 16);  // 48 characters

// The filter at typing and the parse at Enter are checked side by side. A P or comma is refused
// behind a capital P but accepted behind a small one, so "PP1Pp2" becomes "P1P2" while "pP1pp2"
// stays whole. In PointMissing the numbers 1 and 5 are taken, 25 stops the parse, and the 2 behind
// it is lost; the comma before the refused number stays in the stored "1,5,".
INSTANTIATE_TEST_SUITE_P(
    Keys, PlaneTextEntry,
    ::testing::Values(
        TextCase{"CapitalP", Keys().text("P1P2P3"), "P1P2P3", "1,2,3", {1, 2, 3}, ""},
        TextCase{"SmallP", Keys().text("p1p2p3"), "p1p2p3", "1,2,3", {1, 2, 3}, ""},
        TextCase{"FullStops", Keys().text("1.2.3"), "1,2,3", "1,2,3", {1, 2, 3}, ""},
        TextCase{"PBehindCapitalPRefused", Keys().text("PP1Pp2"), "P1P2", "1,2", {1, 2}, ""},
        TextCase{"PBehindSmallPAccepted", Keys().text("pP1pp2"), "pP1pp2", "1,2", {1, 2}, ""},
        TextCase{"DoubledCommaRefused", Keys().text("1,,2"), "1,2", "1,2", {1, 2}, ""},
        TextCase{"CommaBehindCapitalPRefused", Keys().text("P,1"), "P1", "1", {1}, ""},
        TextCase{"CommaBehindSmallPAccepted", Keys().text("p,1"), "p,1", "1", {1}, ""},
        TextCase{"PBehindComma", Keys().text("1,P2"), "1,P2", "1,2", {1, 2}, ""},
        TextCase{"ErasedToNothing", Keys().text("1").backspace().backspace(), "", "", {}, ""},
        TextCase{"CommaFirstAfterErasing", Keys().text("1").backspace().text(",2"), ",2", "2", {2}, ""},
        TextCase{"BackspaceMidway", Keys().text("P12").backspace().text("5"), "P15", "15", {15}, ""},
        TextCase{"OtherKeysIgnored", Keys().text("1").esc().f(1).f(8).left().up().text("a -").text("2"), "12", "12",
                 {12}, ""},
        TextCase{"LeadingZeros", Keys().text("007"), "007", "007", {7}, ""},
        TextCase{"Zero", Keys().text("0"), "0", "", {}, ""},
        TextCase{"PointMissing", Keys().text("1,5,25,2"), "1,5,25,2", "1,5,", {1, 5}, " P25 : Punkt existiert nicht!"},
        TextCase{"FortyNinthCharacterIgnored", Keys().text(FULL_ENTRY + "5"), FULL_ENTRY,
                 "12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12", std::vector<int>(16, 12), ""},
        TextCase{"FortySevenCharacters", Keys().text(repeated("1,", 23) + "1"), repeated("1,", 23) + "1",
                 "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", std::vector<int>(24, 1), ""}),
    case_name<TextCase>);

// No start_with here: the plane is the one the program makes itself, so its text is empty and the
// field shows underscores alone.
TEST(PlaneEditor, HighlightsThePlaneOnEntry) {
    run_tirk_with(Keys().f(2));
    EXPECT_EQ(plane_number(), "  1");
    EXPECT_TRUE(range_has_colours(8, 16, 3, ENTRY));
    EXPECT_EQ(plane_line(), drawn(""));
    EXPECT_TRUE(plane_line_has(ENTRY));
    EXPECT_EQ(message_line(), "  1. Ebene; Eingabe aller Punkte von dieser Ebene.");
    EXPECT_EQ(screen_text(MENU_ROW, 57, 24), " NÄCHSTE EBENE       F1 ");
    EXPECT_EQ(screen_text(MENU_ROW + 5, 57, 24), " HAUPTMENÜ     <ESC> F8 ");
    EXPECT_EQ(menu_item_colours(0), MENU_HIGHLIGHT);
}

// The second list is shorter than the first. point_list_of reads up to the first 0, so the result
// {4} shows that an ending 0 was written over the former 2.
TEST(PlaneEditor, AnEntryReplacesTheFormerList) {
    run_plane_editor(Keys().text("1,2,3").enter().text("4").enter());
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), "4");
    EXPECT_EQ(point_list_of(*state.roof.planes[1]), std::vector<int>{4});
    EXPECT_EQ(plane_line(), drawn("4"));
}

// Only point 1 exists here. P1 is stored first, then p2 fails, and the failed entry leaves an
// empty text instead of bringing back the earlier "1".
TEST(PlaneEditor, TypedThroughTheMainMenu) {
    run_tirk_with(Keys().f(2).text("P1").enter().text("p2").enter());
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), "");
    EXPECT_EQ(message_line(), " P2 : Punkt existiert nicht!");
    run_tirk_with(Keys().f(2).text("P1").enter());
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), "1");
    EXPECT_EQ(plane_line(), drawn("1"));
}

class LeavePlaneEditor : public ::testing::TestWithParam<KeysCase> {};

// The plane must lose its entry colours on the way out. In the main menu the highlight is on row
// 4, the item that F2 had chosen, and not on the first one in row 3.
TEST_P(LeavePlaneEditor, DrawsThePlanePlainAndReturnsToTheMainMenu) {
    run_tirk_with(followed_by(Keys().f(2).text("1").enter(), GetParam().keys));
    EXPECT_EQ(plane_line(), drawn("1"));
    EXPECT_TRUE(plane_line_has(NORMAL));
    EXPECT_TRUE(range_has_colours(8, 16, 3, NORMAL));
    EXPECT_TRUE(range_has_colours(MENU_ROW, 57, 24, BLANKED)) << screen_dump();
    EXPECT_TRUE(range_has_colours(4, 57, 24, MENU_HIGHLIGHT));
}

// Up on the first item wraps round to the last one, the way back to the main menu, so Enter there
// must do the same as F8.
INSTANTIATE_TEST_SUITE_P(Keys, LeavePlaneEditor,
                         ::testing::Values(KeysCase{"Esc", Keys().esc()}, KeysCase{"F8", Keys().f(8)},
                                           KeysCase{"EnterOnLastItem", Keys().up().enter()}),
                         case_name<KeysCase>);

class RefusedInPlaneEditor : public ::testing::TestWithParam<KeysCase> {};

// A list is stored beforehand, so that a refused key which opened an entry or stepped to another
// plane would show in the text or the count.
TEST_P(RefusedInPlaneEditor, SaysUnzulaessigAndChangesNothing) {
    run_plane_editor(followed_by(Keys().text("1,2").enter(), GetParam().keys));
    EXPECT_EQ(message_line(), "Unzulässige Eingabe.");
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), "1,2");
    EXPECT_EQ(plane_line(), drawn("1,2"));
    EXPECT_EQ(state.roof.plane_count, 1);
}

// Outside an entry these keys are answered with a message, whereas an entry in progress ignores
// keys such as Left, "a" and "-" silently. A comma or full stop cannot start an entry. F5, F6 and
// F9 belong to no menu item.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedInPlaneEditor,
    ::testing::Values(KeysCase{"Comma", Keys().text(",")}, KeysCase{"FullStop", Keys().text(".")},
                      KeysCase{"Minus", Keys().text("-")}, KeysCase{"Letter", Keys().text("a")},
                      KeysCase{"Left", Keys().left()}, KeysCase{"Right", Keys().right()},
                      KeysCase{"F5", Keys().f(5)}, KeysCase{"F6", Keys().f(6)}, KeysCase{"F9", Keys().f(9)},
                      KeysCase{"Delete", Keys().extended(SCAN_DELETE)}),
    case_name<KeysCase>);

// Backspace erases only within an entry. In the menu it is neither refused with a message nor
// applied to the stored text.
TEST(PlaneEditor, BackspaceInTheMenuOnlyRedraws) {
    run_plane_editor(Keys().text("1,2").enter().backspace());
    EXPECT_EQ(message_line(), "");
    EXPECT_EQ(std::string(state.roof.planes[1]->plane_text), "1,2");
    EXPECT_EQ(plane_line(), drawn("1,2"));
    EXPECT_TRUE(plane_line_has(ENTRY));
}

// F1 on the last plane appends an empty one. The second run repeats this and steps back with F2,
// where the text "3" shows that plane 1 kept its own entry.
TEST(PlaneEditor, StepsForwardAppendingAndBack) {
    run_plane_editor(Keys().text("3").enter().f(1));
    EXPECT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(plane_number(), "  2");
    EXPECT_EQ(plane_line(), drawn(""));
    EXPECT_TRUE(plane_line_has(ENTRY));
    EXPECT_EQ(message_line(), "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene.");

    run_plane_editor(Keys().text("3").enter().f(1).f(2));
    EXPECT_EQ(state.current_plane, 1);
    EXPECT_EQ(plane_line(), drawn("3"));
    EXPECT_EQ(message_line(), "Erste Ebene.");
}

// Plane 299 is the last one possible: F1 must leave count and current plane alone. The tables are
// filled directly, since run_plane_editor makes a single plane.
TEST(PlaneEditor, StopsAtPlane299) {
    start_with(3, 299);
    state.current_plane = 299;
    script(Keys().f(1));
    run_until_keys_end(plane_editor);
    EXPECT_EQ(state.roof.plane_count, 299);
    EXPECT_EQ(plane_number(), "299");
    EXPECT_EQ(message_line(), "Keine weitere Ebene möglich.");
}

// The table is never left empty by F3: a new plane takes the place of the deleted one, so the
// count is still 1 and the message is the one for an appended plane.
TEST(PlaneEditor, DeletingTheOnlyPlaneMakesANewOne) {
    run_plane_editor(Keys().text("1,2").enter().f(3));
    EXPECT_EQ(state.roof.plane_count, 1);
    EXPECT_EQ(state.roof.planes[1]->plane_text[0], '\0');
    EXPECT_EQ(point_list_of(*state.roof.planes[1]), std::vector<int>{});
    EXPECT_EQ(plane_line(), drawn(""));
    EXPECT_EQ(message_line(), "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene.");
}

// Planes 3 and 4 move down one place, which their texts reveal: slots 1 to 3 now read 1, 3, 4. The
// message has no full stop here, unlike the one after stepping back with F2, and the comparison is
// exact.
TEST(PlaneEditor, DeletingAMiddlePlaneShowsTheOneBefore) {
    start_with(3, 4);
    state.current_plane = 2;
    script(Keys().f(3));
    run_until_keys_end(plane_editor);
    EXPECT_EQ(plane_origins(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(state.current_plane, 1);
    EXPECT_EQ(plane_line(), drawn("1"));
    EXPECT_EQ(message_line(), "Erste Ebene");
}

// Two Downs lead from item 0 to item 2, and Enter carries it out. The menu drawn afterwards must
// still highlight item 2 instead of returning to the first.
TEST(PlaneEditor, RemembersItsMenuHighlightWhileItRuns) {
    run_plane_editor(Keys().down().down().enter());
    EXPECT_EQ(menu_item_colours(2), MENU_HIGHLIGHT);
    EXPECT_EQ(menu_item_colours(0), MENU_ITEM);
}

// F7 also moves the highlight to its own item. That is item 4, because the menu goes from F4
// straight to F7.
TEST(PlaneEditor, HelpKeyAsksForTheHelpPage) {
    run_plane_editor(Keys().f(7));
    EXPECT_EQ(menu_item_colours(4), MENU_HIGHLIGHT);
    EXPECT_EQ(message_line(), "Keine Hilfe verfügbar.");
}

// Four points, three planes, a base plane, a height and volumes.
void start_with_a_roof() {
    // The current point and plane are then set away from 1, so that a reset to 1 and an untouched
    // value can be told apart.
    start_with(4, 3);
    state.current_point = 2;
    state.current_plane = 2;
    give_base_and_volumes();
}

class DeleteAllPlanes : public ::testing::TestWithParam<char> {};

// Base plane, height and volumes must go together with the planes. The points and the current
// point stay, which sets this apart from the point editor's F4.
TEST_P(DeleteAllPlanes, AnsweredYesLeavesOneEmptyPlaneAndThePoints) {
    start_with_a_roof();
    script(Keys().f(4).text(std::string(1, GetParam())));
    run_until_keys_end(plane_editor);
    EXPECT_EQ(state.roof.plane_count, 1);
    EXPECT_EQ(state.current_plane, 1);
    EXPECT_EQ(state.roof.planes[1]->plane_text[0], '\0');
    EXPECT_EQ(state.roof.planes[1]->point_list[0], 0);
    EXPECT_EQ(state.roof.planes[2], nullptr);
    EXPECT_EQ(point_origins(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(state.current_point, 2);
    EXPECT_TRUE(base_and_volumes_forgotten());
    EXPECT_EQ(plane_number(), "  1");
    EXPECT_EQ(plane_line(), drawn(""));
    EXPECT_TRUE(plane_line_has(ENTRY));
    EXPECT_EQ(message_line(), "Alle Ebenen gelöscht.");
}

// The cases are plain characters without a name member, so case_name cannot be used and the tests
// are numbered.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteAllPlanes, ::testing::Values('J', 'j', 'Y', 'y'));

class KeepAllPlanes : public ::testing::TestWithParam<KeysCase> {};

// The highlight on item 3, the one that asked, shows that the editor is still running.
TEST_P(KeepAllPlanes, AnsweredOtherwiseChangesNothingAndStays) {
    start_with_a_roof();
    script(followed_by(Keys().f(4), GetParam().keys));
    run_until_keys_end(plane_editor);
    EXPECT_EQ(plane_origins(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.current_plane, 2);
    EXPECT_TRUE(base_and_volumes_kept());
    EXPECT_EQ(menu_item_colours(3), MENU_HIGHLIGHT);
}

// F2 and P have a meaning in the menu, but here they count as an answer: F2 must not step to plane
// 1 and P must not open a text entry.
INSTANTIATE_TEST_SUITE_P(Answers, KeepAllPlanes,
                         ::testing::Values(KeysCase{"N", Keys().text("N")}, KeysCase{"Esc", Keys().esc()},
                                           KeysCase{"F2", Keys().f(2)}, KeysCase{"P", Keys().text("P")}),
                         case_name<KeysCase>);

TEST(PlaneEditor, AsksBeforeDeletingAllPlanes) {
    start_with_a_roof();
    script(Keys().f(4));
    run_until_keys_end(plane_editor);
    EXPECT_EQ(message_line(), "Wollen Sie alle Ebenen löschen? (J/N):");
    // The question is 38 characters long and coloured over its whole length. The extra parentheses
    // keep the macro from splitting the braces at their comma.
    EXPECT_TRUE(range_has_colours(25, 3, 38, (Colours{4, 3})));
}

TEST(PlaneEditor, WithoutAPlaneDropsATypedText) {
    {
        // Lives only in this inner block, so that allocations work again before the checks run.
        FailingAllocation failing;
        run_tirk_with(Keys().f(2).text("P1").enter());
    }
    EXPECT_EQ(state.roof.plane_count, 0);
    EXPECT_EQ(state.current_plane, 0);
    // With no plane the current number is 0, and slot 0 must stay null: the typed text may not be
    // stored there.
    EXPECT_EQ(state.roof.planes[0], nullptr);
    EXPECT_EQ(plane_line(), drawn(""));
    EXPECT_TRUE(plane_line_has(NORMAL));
    EXPECT_EQ(message_line(), "Keine Ebenen vorhanden!");
}

}  // namespace
