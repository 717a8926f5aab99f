// The menu panel: drawing, highlight, keys, the items' actions and help
// sections, and the mappings between keys, items and actions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/tirk_harness.h"
#include "support/screen_rows.h"
#include "ui/commands.h"
#include "ui/menu.h"

namespace {

// Drives the menu panel with scripted keys and checks what it leaves behind: the returned
// MenuChoice, the colours of the panel rows and the remembered index in state.menu_highlight. A
// panel test calls start_fresh, then script, then run_menu; a preset highlight has to come after
// start_fresh, which resets the state. The script must end in a key that makes the panel return,
// or KeyboardScriptEnded leaves the test. The mapping tests ask item_action, find_item and
// choice_of_key about the menu tables directly, with no keys or screen.
constexpr Colours ITEM{0, 3};
constexpr Colours HIGHLIGHT{15, 4};

// Gives a screen row, not an item index: with the point menu at row 12, item 2 highlighted yields
// 14. The result is -1 when no row matches, and a row counts only if all 24 cells from column 57
// have the highlight colours.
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
MenuChoice choose_in_sub_menu(const Keys& keys) {
    // Resetting first makes each call begin with item 0 highlighted, so one test can call this
    // helper repeatedly. A test that presets the highlight can't use it, because the preset would
    // be lost here.
    start_fresh();
    script(keys);
    return run_menu(ScreenPos{12, 57}, point_menu_table);
}

// ... and the key it gave back.
Command run_sub_menu(const Keys& keys) { return choose_in_sub_menu(keys).press.command; }

TEST(MenuPanel, DrawsItemsWithFirstHighlighted) {
    // The "x" belongs to no item and only makes run_menu return; the panel stays on the screen, so
    // its rows can be read afterwards.
    run_sub_menu(Keys().text("x"));
    EXPECT_TRUE(rows_show(12, 57,
                          {" NÄCHSTER PUNKT      F1 ", " VORHERIGER PUNKT    F2 ", " PUNKT LÖSCHEN       F3 ",
                           " ALLES LÖSCHEN       F4 ", " HILFE               F7 ", " HAUTPMENÜ     <ESC> F8 "}));
    EXPECT_EQ(highlighted_row(12, 6), 12);
    for (int r = 13; r <= 17; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, ITEM)) << r;
}

TEST(MenuPanel, UpAndDownWrapAroundAndNeverReturn) {
    // Up from item 0 wraps to item 5, which stands in row 12 + 5 = 17. Getting CMD_CHAR from the
    // "x" shows that Up itself did not end the panel.
    EXPECT_EQ(run_sub_menu(Keys().up().text("x")), CMD_CHAR);
    EXPECT_EQ(highlighted_row(12, 6), 17);
    EXPECT_EQ(state.menu_highlight[MEMORY_SUB], 5);

    start_fresh();
    // Set after start_fresh so that the panel opens on the last item; Down then wraps from 5 to 0,
    // back in row 12.
    state.menu_highlight[MEMORY_SUB] = 5;
    script(Keys().down().text("x"));
    run_menu(ScreenPos{12, 57}, point_menu_table);
    EXPECT_EQ(highlighted_row(12, 6), 12);
}

TEST(MenuPanel, EnterGivesCommandOfHighlightedItem) {
    // Enter is reported as the function key of the highlighted item, not as CMD_ENTER. Four Downs
    // lead from item 0 to item 4, labelled F7; one Up wraps to item 5, labelled F8.
    EXPECT_EQ(run_sub_menu(Keys().down().down().down().down().enter()), CMD_F7);
    EXPECT_EQ(run_sub_menu(Keys().up().enter()), CMD_F8);
}

// Enter on an item and the item's function key make the same choice.
TEST(MenuPanel, EnterAndTheFunctionKeyChooseTheSameAction) {
    const struct {
        Keys enter;
        Keys key;
        MenuAction action;
        const char* help_section;
    } cases[] = {
        {Keys().enter(), Keys().f(1), NEXT_POINT, nullptr},
        {Keys().down().down().enter(), Keys().f(3), DELETE_POINT, nullptr},
        {Keys().down().down().down().enter(), Keys().f(4), DELETE_ALL, nullptr},
        {Keys().up().up().enter(), Keys().f(7), SHOW_HELP, "HSCRN6"},
        {Keys().up().enter(), Keys().esc(), MAIN_MENU, nullptr},
    };
    for (const auto& c : cases) {
        for (const Keys& keys : {c.enter, c.key}) {
            // Only the action and help section are compared, not the command: in the last case
            // Enter comes back as CMD_F8 and Esc as CMD_ESC, yet both choose MAIN_MENU.
            const MenuChoice choice = choose_in_sub_menu(keys);
            EXPECT_EQ(choice.action, c.action);
            if (c.help_section == nullptr)
                EXPECT_EQ(choice.help_section, nullptr);
            else
                EXPECT_STREQ(choice.help_section, c.help_section);
        }
    }
}

TEST(MenuPanel, EscHighlightsLastItem) {
    // Esc moves the highlight to the last item before returning but keeps its own command, where
    // Enter on that item would give CMD_F8.
    EXPECT_EQ(run_sub_menu(Keys().esc()), CMD_ESC);
    EXPECT_EQ(highlighted_row(12, 6), 17);
}

TEST(MenuPanel, FunctionKeyWithoutItemKeepsHighlightAndReturnsNone) {
    // Down first moves the highlight to item 1, row 13, so a highlight that was kept can be told
    // from one that was reset to row 12.
    EXPECT_EQ(run_sub_menu(Keys().down().f(5)), CMD_NONE);
    EXPECT_EQ(choose_in_sub_menu(Keys().down().f(5)).action, NO_ACTION);
    EXPECT_EQ(highlighted_row(12, 6), 13);
}

TEST(MenuPanel, OtherKeysReturnAtOnceWithTheirCode) {
    // F9 passes through as CMD_F9, while F5, which the point menu also lacks, becomes CMD_NONE.
    // Home comes back as CMD_NONE too.
    const struct {
        Keys keys;
        Command command;
    } cases[] = {{Keys().text("5"), CMD_DIGIT}, {Keys().text("q"), CMD_CHAR},
                 {Keys().left(), CMD_LEFT},     {Keys().backspace(), CMD_BACKSPACE},
                 {Keys().f(9), CMD_F9},         {Keys().extended(SCAN_HOME), CMD_NONE}};
    for (const auto& c : cases) {
        const MenuChoice choice = choose_in_sub_menu(Keys().down().then(c.keys));
        EXPECT_EQ(choice.press.command, c.command);
        EXPECT_EQ(choice.action, NO_ACTION);
        EXPECT_EQ(highlighted_row(12, 6), 13);
    }
}

// The menu name serves only to label a failure. The item may lie outside the table, since such an
// index must give NO_ACTION.
struct MappingCase {
    const char* menu;
    const MenuTable& table;
    int16_t item;
    MenuAction action;
};

TEST(MenuMapping, ItemToActionPerMenu) {
    const MappingCase cases[] = {
        {"main", main_menu_table, 0, EDIT_POINTS},          {"main", main_menu_table, 4, LIST_DATA},
        {"main", main_menu_table, 7, END_PROGRAM},          {"point", point_menu_table, 3, DELETE_ALL},
        {"point", point_menu_table, 4, SHOW_HELP},          {"point", point_menu_table, 5, MAIN_MENU},
        {"height", height_menu_table, 2, CHANGE_ROOF_HEIGHT}, {"help", help_menu_table, 4, SHOW_HELP},
        {"plane", plane_menu_table, 4, SHOW_HELP},          {"list", list_menu_table, 2, LIST_TO_FILE},
        {"list", list_menu_table, 3, MAIN_MENU},            {"list", list_menu_table, 4, NO_ACTION},
        {"file", file_menu_table, 6, NO_ACTION},            {"file", file_menu_table, -1, NO_ACTION},
    };
    for (const auto& c : cases) EXPECT_EQ(item_action(c.table, c.item), c.action) << c.menu << "/" << c.item;
}

// Outside the panel (the key that answered no to the exit question): a
// function key or Esc chooses its item, every other key none.
TEST(MenuMapping, KeyToChoiceWithoutThePanel) {
    // The second value of a press is the key's byte, such as 27 for Esc, and 0 for function and
    // arrow keys. Enter chooses nothing here, unlike in the panel, where it takes the highlighted
    // item.
    const struct {
        KeyPress press;
        MenuAction action;
        Command given_back;
    } cases[] = {
        {{CMD_F1, 0}, EDIT_POINTS, CMD_F1},   {{CMD_F7, 0}, HELP_AND_INFORMATION, CMD_F7},
        {{CMD_ESC, 27}, END_PROGRAM, CMD_ESC}, {{CMD_F8, 0}, END_PROGRAM, CMD_F8},
        {{CMD_F9, 0}, NO_ACTION, CMD_F9},     {{CMD_ENTER, 13}, NO_ACTION, CMD_ENTER},
        {{CMD_DIGIT, '5'}, NO_ACTION, CMD_DIGIT}, {{CMD_DOWN, 0}, NO_ACTION, CMD_DOWN},
    };
    for (const auto& c : cases) {
        const MenuChoice choice = choice_of_key(main_menu_table, c.press);
        EXPECT_EQ(choice.action, c.action) << c.press.command;
        EXPECT_EQ(choice.press.command, c.given_back) << c.press.command;
    }
    // The list menu has no F4 item, so the command itself is replaced by CMD_NONE; F9 above also
    // chooses nothing but keeps its command.
    EXPECT_EQ(choice_of_key(list_menu_table, KeyPress{CMD_F4, 0}).action, NO_ACTION);
    EXPECT_EQ(choice_of_key(list_menu_table, KeyPress{CMD_F4, 0}).press.command, CMD_NONE);
}

// Every table: the key an item answers to is the one its text names, keys
// are not taken twice in a menu, and only the help items name a section of
// the help file, each section named once in all the menus.
TEST(MenuTables, KeysAsLabelledAndEachHelpSectionNamedOnce) {
    const MenuTable* tables[] = {&main_menu_table, &point_menu_table, &plane_menu_table, &height_menu_table,
                                 &list_menu_table, &file_menu_table,  &help_menu_table};
    std::set<std::string> sections;
    int help_items = 0;
    for (const MenuTable* table : tables) {
        // Created anew for each table, because different menus may share a key; the set of
        // sections spans all tables, so a repeated section fails even across menus.
        std::set<Command> keys;
        for (int16_t i = 0; i < table->count; ++i) {
            const MenuItem& item = table->items[i];
            const std::string text = item.text;
            // Stops the test on a shorter text, for which size() - 2 would wrap around and substr
            // would throw.
            ASSERT_GE(text.size(), 2u) << text;
            // Builds the label from the key's distance to CMD_F1: CMD_F3 gives 2 + 1, so the text
            // must end in "F3". This relies on consecutive values for the function key commands.
            EXPECT_EQ(text.substr(text.size() - 2), "F" + std::to_string(item.key - CMD_F1 + 1)) << text;
            EXPECT_TRUE(keys.insert(item.key).second) << text;
            EXPECT_NE(item.action, NO_ACTION) << text;
            EXPECT_EQ(item.action == SHOW_HELP, item.help_section != nullptr) << text;
            if (item.help_section != nullptr) {
                ++help_items;
                EXPECT_TRUE(sections.insert(item.help_section).second) << item.help_section;
            }
        }
        // Esc must lead to the F8 item in each menu, whatever its index: 7 in the main menu, 3 in
        // the list menu.
        EXPECT_EQ(table->items[find_item(*table, CMD_ESC)].key, CMD_F8);
    }
    // A new help item needs both this count and the set of names below brought up to date.
    EXPECT_EQ(help_items, 9);
    EXPECT_EQ(sections, (std::set<std::string>{"HSCRN1", "HSCRN2", "HSCRN3", "HSCRN4", "HSCRN5", "HSCRN6", "HSCRN7",
                                               "HSCRN8", "HSCRN11"}));
}

// An index does not follow from the key's number: F7 is item 4 in the point menu, because no items
// there answer to F5 and F6.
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
        int16_t highlight;
        Command command;
        MenuAction action;
    } cases[] = {
        {"list F3", list_menu_table, Keys().f(3), 2, CMD_F3, LIST_TO_FILE},
        {"list F4", list_menu_table, Keys().down().f(4), 1, CMD_NONE, NO_ACTION},
        {"list Esc", list_menu_table, Keys().esc(), 3, CMD_ESC, MAIN_MENU},
        {"plane F7", plane_menu_table, Keys().f(7), 4, CMD_F7, SHOW_HELP},
        {"main F6", main_menu_table, Keys().f(6), 5, CMD_F6, LOAD_OR_SAVE},
    };
    for (const auto& c : cases) {
        start_fresh();
        script(c.keys);
        const MenuChoice choice = run_menu(ScreenPos{3, 57}, c.table);
        EXPECT_EQ(choice.press.command, c.command) << c.menu;
        EXPECT_EQ(choice.action, c.action) << c.menu;
        // Each table names the slot that remembers its highlight, so the index is read from there,
        // independent of screen rows. The F4 case starts with Down, so the kept value 1 differs
        // from the initial 0.
        EXPECT_EQ(state.menu_highlight[c.table.memory], c.highlight) << c.menu;
    }
}

TEST(MenuPanel, MainMenuResetsTheRememberedSubMenuHighlights) {
    start_fresh();
    // Nonzero values, so that the zeros expected below can only come from running the main menu.
    // Its own slot holds 1 after the Down.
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
    // Puts a visible panel in rows 12 to 17 first, so there is something for draw_menu to blank.
    run_menu(ScreenPos{12, 57}, point_menu_table);
    draw_menu(ScreenPos{12, 57}, point_menu_table);
    // Covers one row more than the six items: row 18 holds the name line, whose text is in the
    // grid but black on black.
    for (int r = 12; r <= 18; ++r) EXPECT_TRUE(range_has_colours(r, 57, 24, (Colours{0, 0}))) << r;
    EXPECT_EQ(screen_text(18, 57, 24), " Name:                  ");
}

}  // namespace
