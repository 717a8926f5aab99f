/*
 * Draws the function-key panels from the item tables and turns key presses into choices. run_menu
 * starts at the highlight remembered in the program state, moves it until some key ends the loop,
 * then stores it again and returns the choice. Function keys and Esc go through choice_of_key,
 * which also serves menus whose panel is not running, so both ways find an item by the same
 * search. Running and passive panels share the width and the item writer and so cover the same
 * cells.
 */
#include "ui/menu.h"

#include <cstring>

#include "platform/text_screen.h"
#include "ui/commands.h"
#include "ui/program_state.h"
#include "ui/keys.h"
#include "ui/screen_layout.h"

namespace {

constexpr int16_t NO_ITEM = -1;

int16_t item_length(const MenuTable& table, int16_t item) {
    return static_cast<int16_t>(std::strlen(table.items[item].text));
}

// The longest text plus a blank on either side, so the 22-character items give a panel of 24.
// Lengths are counted in bytes, which equal columns only for texts with one byte per character.
int16_t panel_width(const MenuTable& table) {
    int16_t width = 2;
    for (int16_t i = 0; i < table.count; ++i)
        if (item_length(table, i) > width) width = item_length(table, i);
    return static_cast<int16_t>(width + 2);
}

void draw_item(int16_t row, int16_t column, const MenuTable& table, int16_t item, int16_t width, bool highlighted) {
    set_text_colour(highlighted ? layout.menu_hilite_fg : layout.menu_fg);
    set_background_colour(highlighted ? layout.menu_hilite_bg : layout.menu_bg);
    draw_menu_item(static_cast<int16_t>(row + item), column, table.items[item].text,
                   static_cast<int16_t>(width - item_length(table, item)));
}

bool is_menu_function_key(Command command) { return command >= CMD_F1 && command <= CMD_F8; }

MenuChoice no_choice(KeyPress press) { return MenuChoice{NO_ACTION, nullptr, press}; }

// The choice of an item that exists, the key as the panel gives it back.
MenuChoice choice_of_item(const MenuTable& table, int16_t item, KeyPress press) {
    const MenuItem& chosen = table.items[item];
    return MenuChoice{chosen.action, chosen.help_section, press};
}

}  // namespace

// The leading blank counts towards pad, hence the loop from 1: a 22-character text in a panel of
// 24 has pad 2 and gets one blank before and one behind.
void draw_menu_item(int16_t row, int16_t column, const char* text, int16_t pad) {
    set_text_position(row, column);
    write_text(" ");
    write_text(text);
    for (int i = 1; i < pad; ++i) write_text(" ");
}

MenuAction item_action(const MenuTable& table, int16_t item) {
    return (item >= 0 && item < table.count) ? table.items[item].action : NO_ACTION;
}

int16_t find_item(const MenuTable& table, Command command) {
    const Command wanted = command == CMD_ESC ? CMD_F8 : command;
    for (int16_t i = 0; i < table.count; ++i)
        if (table.items[i].key == wanted) return i;
    return NO_ITEM;
}

MenuChoice choice_of_key(const MenuTable& table, KeyPress press) {
    if (!is_menu_function_key(press.command) && press.command != CMD_ESC) return no_choice(press);
    const int16_t item = find_item(table, press.command);
    // CMD_NONE keeps the caller from acting on a function key the menu lacks, such as F5 in the
    // list menu.
    if (item == NO_ITEM) return no_choice(KeyPress{CMD_NONE, press.key});
    return choice_of_item(table, item, press);
}

// The main menu starts every sub-menu afresh at its first item.
MenuChoice run_menu(ScreenPos pos, const MenuTable& table) {
    const int16_t row = pos.row;
    const int16_t column = pos.column;
    int16_t highlight = state.menu_highlight[table.memory];
    if (table.memory == MEMORY_MAIN)
        for (int16_t k = MEMORY_MAIN + 1; k < MENU_MEMORIES; ++k) state.menu_highlight[k] = 0;
    const int16_t width = panel_width(table);
    // The index is used on the items without another check, so one past the end restarts at 0. The
    // table must hold at least one item.
    if (highlight >= table.count) highlight = 0;
    int16_t previous = highlight;
    for (int16_t i = 0; i < table.count; ++i) draw_item(row, column, table, i, width, i == highlight);

    MenuChoice choice = no_choice(NO_KEY_PRESS);
    bool finished = false;
    while (!finished) {
        // read_command blanks the message line before it reads, so waiting first keeps a message
        // visible until a key is there.
        wait_until_key_available();
        const KeyPress press = read_command();
        const Command command = press.command;
        previous = highlight;
        if (is_menu_function_key(command) || command == CMD_ESC) {
            choice = choice_of_key(table, press);
            // find_item gives -1 for a key without an item; the test keeps that out of the
            // highlight, which indexes the table below.
            if (choice.action != NO_ACTION) highlight = find_item(table, command);
            finished = true;
        } else if (command == CMD_UP) {
            highlight = static_cast<int16_t>(highlight == 0 ? table.count - 1 : highlight - 1);
        } else if (command == CMD_DOWN) {
            highlight = static_cast<int16_t>(highlight == table.count - 1 ? 0 : highlight + 1);
        } else if (command == CMD_ENTER) {
            choice = choice_of_item(table, highlight, KeyPress{table.items[highlight].key, press.key});
            finished = true;
        } else {
            choice = no_choice(press);
            finished = true;
        }
        // The old item comes first: when the highlight has not moved, the second call puts it
        // back.
        draw_item(row, column, table, previous, width, false);
        draw_item(row, column, table, highlight, width, true);
    }
    state.menu_highlight[table.memory] = highlight;
    return choice;
}

void draw_menu(ScreenPos pos, const MenuTable& table) {
    const int16_t width = panel_width(table);
    // The layout makes both of these colours black, so the texts come out as blanks and wipe the
    // panel that stood here.
    set_text_colour(layout.menu_fg);
    set_background_colour(layout.label_bg);
    for (int16_t i = 0; i < table.count; ++i)
        draw_menu_item(static_cast<int16_t>(pos.row + i), pos.column, table.items[i].text,
                       static_cast<int16_t>(width - item_length(table, i)));
    set_text_position(layout.name_label_pos.row, layout.name_label_pos.column);
    write_text(layout.name_label);
}
