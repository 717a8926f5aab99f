// The menu panel: drawing, highlight, keys and the item/command mappings.
#include <gtest/gtest.h>

#include "support/tirk_harness.h"
#include "core/commands.h"
#include "ui/menu.h"

namespace {

constexpr Colours ITEM{0, 3};
constexpr Colours HIGHLIGHT{15, 4};

int highlighted_row(int first_row, int count) {
    int found = -1;
    for (int r = first_row; r < first_row + count; ++r)
        if (range_has_colours(r, 57, 24, HIGHLIGHT)) {
            if (found != -1) return -2;  // two highlighted items
            found = r;
        }
    return found;
}

// Runs the point menu (six items, kind MENU_SUB) once with the given keys.
void run_sub_menu(const Keys& keys) {
    start_fresh();
    script(keys);
    run_menu(ScreenPos{12, 57}, point_menu_items, MENU_SUB);
}

TEST(MenuPanel, DrawsItemsWithFirstHighlighted) {
    run_sub_menu(Keys().text("x"));
    EXPECT_EQ(screen_text(12, 57, 24), " NÄCHSTER PUNKT      F1 ");
    EXPECT_EQ(screen_text(17, 57, 24), " HAUTPMENÜ     <ESC> F8 ");
    EXPECT_EQ(highlighted_row(12, 6), 12);
    for (int r = 13; r <= 17; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, ITEM)) << r;
}

TEST(MenuPanel, UpAndDownWrapAroundAndNeverReturn) {
    run_sub_menu(Keys().up().text("x"));
    EXPECT_EQ(highlighted_row(12, 6), 17);
    EXPECT_EQ(state.menu_highlight[MENU_SUB - MENU_MAIN], 5);
    EXPECT_EQ(state.last_command, CMD_CHAR);

    start_fresh();
    state.menu_highlight[MENU_SUB - MENU_MAIN] = 5;
    script(Keys().down().text("x"));
    run_menu(ScreenPos{12, 57}, point_menu_items, MENU_SUB);
    EXPECT_EQ(highlighted_row(12, 6), 12);
}

TEST(MenuPanel, EnterGivesCommandOfHighlightedItem) {
    run_sub_menu(Keys().down().down().down().down().enter());
    EXPECT_EQ(state.last_command, CMD_F7);
    run_sub_menu(Keys().up().enter());
    EXPECT_EQ(state.last_command, CMD_F8);
}

TEST(MenuPanel, EscHighlightsLastItem) {
    run_sub_menu(Keys().esc());
    EXPECT_EQ(state.last_command, CMD_ESC);
    EXPECT_EQ(highlighted_row(12, 6), 17);
}

TEST(MenuPanel, FunctionKeyWithoutItemKeepsHighlightAndReturnsNone) {
    run_sub_menu(Keys().down().f(5));
    EXPECT_EQ(state.last_command, CMD_NONE);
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
        run_sub_menu(Keys().down().then(c.keys));
        EXPECT_EQ(state.last_command, c.command);
        EXPECT_EQ(highlighted_row(12, 6), 13);
    }
}

struct MappingCase {
    int16_t kind;
    int16_t item;
    Command command;
};

TEST(MenuMapping, ItemToCommandPerKind) {
    const MappingCase cases[] = {
        {MENU_MAIN, 0, CMD_F1},  {MENU_MAIN, 4, CMD_F5},  {MENU_MAIN, 7, CMD_F8},
        {MENU_SUB, 3, CMD_F4},   {MENU_SUB, 4, CMD_F7},   {MENU_SUB, 5, CMD_F8},
        {MENU_PLANES, 4, CMD_F7}, {MENU_LIST, 2, CMD_F3}, {MENU_LIST, 3, CMD_F8},
    };
    for (const auto& c : cases) {
        item_to_command(c.item, c.kind);
        EXPECT_EQ(state.last_command, c.command) << c.kind << "/" << c.item;
    }
}

TEST(MenuMapping, CommandToItemPerKind) {
    const struct {
        int16_t kind;
        Command command;
        int16_t item;  // -1: no such item
    } cases[] = {
        {MENU_MAIN, CMD_F6, 5},  {MENU_MAIN, CMD_ESC, 7},  {MENU_SUB, CMD_F7, 4},
        {MENU_SUB, CMD_F5, -1},  {MENU_SUB, CMD_F6, -1},   {MENU_PLANES, CMD_F8, 5},
        {MENU_LIST, CMD_F3, 2},  {MENU_LIST, CMD_F4, -1},  {MENU_LIST, CMD_F7, -1},
        {MENU_LIST, CMD_ESC, 3},
    };
    for (const auto& c : cases) {
        state.last_command = c.command;
        int16_t item = command_to_item(2, c.kind);
        if (c.item < 0) {
            EXPECT_EQ(item, 2);
            EXPECT_EQ(state.last_command, CMD_NONE);
        } else {
            EXPECT_EQ(item, c.item);
            EXPECT_EQ(state.last_command, c.command);
        }
    }
}

TEST(MenuPanel, MainMenuResetsTheRememberedSubMenuHighlights) {
    start_fresh();
    state.menu_highlight[MENU_SUB - MENU_MAIN] = 3;
    state.menu_highlight[MENU_LIST - MENU_MAIN] = 2;
    script(Keys().down().text("x"));
    run_menu(ScreenPos{3, 57}, main_menu_items, MENU_MAIN);
    EXPECT_EQ(state.menu_highlight[0], 1);
    EXPECT_EQ(state.menu_highlight[MENU_SUB - MENU_MAIN], 0);
    EXPECT_EQ(state.menu_highlight[MENU_LIST - MENU_MAIN], 0);
}

TEST(DrawMenu, BlanksTheSubMenuAreaAndNameLine) {
    start_fresh();
    script(Keys().text("x"));
    run_menu(ScreenPos{12, 57}, point_menu_items, MENU_SUB);
    draw_menu(ScreenPos{12, 57}, point_menu_items);
    for (int r = 12; r <= 18; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, (Colours{0, 0}))) << r;
    EXPECT_EQ(screen_text(18, 57, 24), " Name:                  ");
}

}  // namespace
