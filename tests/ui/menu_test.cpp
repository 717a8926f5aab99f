// The menu panel: drawing, highlight, keys and the item/command mappings.
#include <gtest/gtest.h>

#include "support/tirk_harness.h"
#include "support/screen_rows.h"
#include "ui/commands.h"
#include "ui/menu.h"

namespace {

// Foreground first, then background: black on cyan for an item, bright white on red for the
// highlighted one.
constexpr Colours ITEM{0, 3};
constexpr Colours HIGHLIGHT{15, 4};

// Gives the screen row of the highlighted item, not its index, or -1 when there is none. Two
// highlighted rows give -2, which matches no expected row, so a highlight left behind by a move
// fails the test. The panel covers columns 57 to 80, hence the width of 24.
int highlighted_row(int first_row, int count) {
    int found = -1;
    for (int r = first_row; r < first_row + count; ++r)
        if (range_has_colours(r, 57, 24, HIGHLIGHT)) {
            if (found != -1) return -2;  // two highlighted items
            found = r;
        }
    return found;
}

// Runs the point menu (six items, remembered as a sub-menu) once with the
// given keys and returns what it chose.
Command run_sub_menu(const Keys& keys) {
    start_fresh();
    script(keys);
    // The keys must end with one that makes the menu return; after Up or Down alone it would go on
    // reading until the script throws. The screen and the state stay as they are afterwards, for
    // the checks that follow.
    return run_menu(ScreenPos{12, 57}, point_menu_table).command;
}

TEST(MenuPanel, DrawsItemsWithFirstHighlighted) {
    // The x belongs to no item; it ends the menu and leaves the panel standing as it was drawn.
    run_sub_menu(Keys().text("x"));
    EXPECT_TRUE(rows_show(12, 57,
                          {" NÄCHSTER PUNKT      F1 ", " VORHERIGER PUNKT    F2 ", " PUNKT LÖSCHEN       F3 ",
                           " ALLES LÖSCHEN       F4 ", " HILFE               F7 ", " HAUTPMENÜ     <ESC> F8 "}));
    EXPECT_EQ(highlighted_row(12, 6), 12);
    for (int r = 13; r <= 17; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, ITEM)) << r;
}

// Up from item 0 goes to item 5, which stands in row 12 + 5 = 17. The second half sets the
// remembered highlight to 5 before the menu runs, which also shows that a menu starts from the
// remembered item; Down then leads back to row 12.
TEST(MenuPanel, UpAndDownWrapAroundAndNeverReturn) {
    EXPECT_EQ(run_sub_menu(Keys().up().text("x")), CMD_CHAR);
    EXPECT_EQ(highlighted_row(12, 6), 17);
    EXPECT_EQ(state.menu_highlight[MEMORY_SUB], 5);

    start_fresh();
    state.menu_highlight[MEMORY_SUB] = 5;
    script(Keys().down().text("x"));
    run_menu(ScreenPos{12, 57}, point_menu_table);
    EXPECT_EQ(highlighted_row(12, 6), 12);
}

// Four times Down reaches item 4, the help item, whose command is F7 and not F5: the command comes
// from the menu's table, not from the position.
TEST(MenuPanel, EnterGivesCommandOfHighlightedItem) {
    EXPECT_EQ(run_sub_menu(Keys().down().down().down().down().enter()), CMD_F7);
    EXPECT_EQ(run_sub_menu(Keys().up().enter()), CMD_F8);
}

// Esc moves to the last item but comes back as CMD_ESC, while Enter on that same item gives
// CMD_F8. Callers have to handle both.
TEST(MenuPanel, EscHighlightsLastItem) {
    EXPECT_EQ(run_sub_menu(Keys().esc()), CMD_ESC);
    EXPECT_EQ(highlighted_row(12, 6), 17);
}

// The point menu has no F5, so the key comes back as CMD_NONE, not as CMD_F5. Down first puts the
// highlight on row 13, so that a reset to the first item would be noticed.
TEST(MenuPanel, FunctionKeyWithoutItemKeepsHighlightAndReturnsNone) {
    EXPECT_EQ(run_sub_menu(Keys().down().f(5)), CMD_NONE);
    EXPECT_EQ(highlighted_row(12, 6), 13);
}

TEST(MenuPanel, OtherKeysReturnAtOnceWithTheirCode) {
    const struct {
        Keys keys;
        Command command;
    } cases[] = {{Keys().text("5"), CMD_DIGIT}, {Keys().text("q"), CMD_CHAR},
                 {Keys().left(), CMD_LEFT},     {Keys().backspace(), CMD_BACKSPACE},
                 {Keys().f(9), CMD_F9},         {Keys().extended(SCAN_HOME), CMD_NONE}};
    for (const auto& c : cases) {
        EXPECT_EQ(run_sub_menu(Keys().down().then(c.keys)), c.command);
        EXPECT_EQ(highlighted_row(12, 6), 13);
    }
}

struct MappingCase {
    const char* menu;
    const MenuTable& table;
    int16_t item;
    Command command;
};

// Items count from 0, and an index outside the menu, on either side, gives CMD_NONE. In the list
// menu item 2 is F3 but item 3 is F8, so a command cannot be computed from the index.
TEST(MenuMapping, ItemToCommandPerMenu) {
    const MappingCase cases[] = {
        {"main", main_menu_table, 0, CMD_F1},     {"main", main_menu_table, 4, CMD_F5},
        {"main", main_menu_table, 7, CMD_F8},     {"point", point_menu_table, 3, CMD_F4},
        {"point", point_menu_table, 4, CMD_F7},   {"point", point_menu_table, 5, CMD_F8},
        {"height", height_menu_table, 2, CMD_F3}, {"help", help_menu_table, 4, CMD_F7},
        {"plane", plane_menu_table, 4, CMD_F7},   {"list", list_menu_table, 2, CMD_F3},
        {"list", list_menu_table, 3, CMD_F8},     {"list", list_menu_table, 4, CMD_NONE},
        {"file", file_menu_table, 6, CMD_NONE},   {"file", file_menu_table, -1, CMD_NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(item_command(c.table, c.item), c.command) << c.menu << "/" << c.item;
}

// Not an exact inverse of item_command: Esc finds the same item as F8, for example item 7 of the
// main menu, while that item gives only CMD_F8.
TEST(MenuMapping, CommandToItemPerMenu) {
    const struct {
        const char* menu;
        const MenuTable& table;
        Command command;
        int16_t item;  // -1: no such item
    } cases[] = {
        {"main", main_menu_table, CMD_F6, 5},   {"main", main_menu_table, CMD_ESC, 7},
        {"point", point_menu_table, CMD_F7, 4}, {"point", point_menu_table, CMD_F5, -1},
        {"file", file_menu_table, CMD_F6, -1},  {"plane", plane_menu_table, CMD_F8, 5},
        {"list", list_menu_table, CMD_F3, 2},   {"list", list_menu_table, CMD_F4, -1},
        {"list", list_menu_table, CMD_F7, -1},  {"list", list_menu_table, CMD_ESC, 3},
        {"help", help_menu_table, CMD_F7, 4},   {"help", help_menu_table, CMD_F5, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(find_item(c.table, c.command), c.item) << c.menu << "/" << c.command;
}

// The same mapping as the panel uses it: a function key without an item
// keeps the highlight where it was and comes back as no command.
TEST(MenuPanel, FunctionKeysHighlightTheirItemInEveryMenu) {
    const struct {
        const char* menu;
        const MenuTable& table;
        Keys keys;
        // The item expected in the slot of menu_highlight that the table names as its memory.
        // "list F4" goes Down first, so that 1 means the highlight was kept and not merely that it
        // started there.
        int16_t highlight;
        Command command;
    } cases[] = {
        {"list F3", list_menu_table, Keys().f(3), 2, CMD_F3},
        {"list F4", list_menu_table, Keys().down().f(4), 1, CMD_NONE},
        {"list Esc", list_menu_table, Keys().esc(), 3, CMD_ESC},
        {"plane F7", plane_menu_table, Keys().f(7), 4, CMD_F7},
        {"main F6", main_menu_table, Keys().f(6), 5, CMD_F6},
    };
    for (const auto& c : cases) {
        start_fresh();
        script(c.keys);
        EXPECT_EQ(run_menu(ScreenPos{3, 57}, c.table).command, c.command) << c.menu;
        EXPECT_EQ(state.menu_highlight[c.table.memory], c.highlight) << c.menu;
    }
}

// The three remembered highlights start at values other than 0, so the zeros at the end can only
// come from running the main menu. Its own highlight is kept, at 1 after Down.
TEST(MenuPanel, MainMenuResetsTheRememberedSubMenuHighlights) {
    start_fresh();
    state.menu_highlight[MEMORY_SUB] = 3;
    state.menu_highlight[MEMORY_PLANES] = 4;
    state.menu_highlight[MEMORY_LIST] = 2;
    script(Keys().down().text("x"));
    run_menu(ScreenPos{3, 57}, main_menu_table);
    EXPECT_EQ(state.menu_highlight[MEMORY_MAIN], 1);
    EXPECT_EQ(state.menu_highlight[MEMORY_SUB], 0);
    EXPECT_EQ(state.menu_highlight[MEMORY_PLANES], 0);
    EXPECT_EQ(state.menu_highlight[MEMORY_LIST], 0);
}

TEST(DrawMenu, BlanksTheSubMenuAreaAndNameLine) {
    start_fresh();
    script(Keys().text("x"));
    // Fills the area with a visible panel first, so that there is something for draw_menu to
    // blank.
    run_menu(ScreenPos{12, 57}, point_menu_table);
    draw_menu(ScreenPos{12, 57}, point_menu_table);
    // Six item rows, 12 to 17, and the name line in row 18. Black on black hides the name line
    // from the user, but its characters are in the grid, which is why its text is checked
    // separately.
    for (int r = 12; r <= 18; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, (Colours{0, 0}))) << r;
    EXPECT_EQ(screen_text(18, 57, 24), " Name:                  ");
}

}  // namespace
