#include "ui/menu.h"

#include <cstring>

#include "platform/text_screen.h"
#include "core/commands.h"
#include "ui/keys.h"
#include "ui/screen_layout.h"

namespace {

constexpr int MAX_MENU_ITEMS = 25;
constexpr int NO_ITEM = -1;

int16_t kind_index(int16_t kind) { return static_cast<int16_t>(kind - MENU_MAIN); }

int16_t item_count(MenuTable table) {
    int16_t count = 0;
    while (count < MAX_MENU_ITEMS && table[count][0] != '\0') ++count;
    return count;
}

int16_t item_length(MenuTable table, int16_t item) {
    return static_cast<int16_t>(std::strlen(table[item]));
}

int16_t panel_width(MenuTable table, int16_t count) {
    int16_t width = 2;
    for (int16_t i = 0; i < count; ++i)
        if (item_length(table, i) > width) width = item_length(table, i);
    return static_cast<int16_t>(width + 2);
}

void draw_item(int16_t row, int16_t column, MenuTable table, int16_t item, int16_t width, bool highlighted) {
    set_text_colour(highlighted ? layout.menu_hilite_fg : layout.menu_fg);
    set_background_colour(highlighted ? layout.menu_hilite_bg : layout.menu_bg);
    draw_menu_item(static_cast<int16_t>(row + item), column, table[item],
                   static_cast<int16_t>(width - item_length(table, item)));
}

// Item index of each command F1 to F8, per kind of menu.
const int8_t MAIN_ITEMS[8] = {0, 1, 2, 3, 4, 5, 6, 7};
const int8_t SUB_ITEMS[8] = {0, 1, 2, 3, NO_ITEM, NO_ITEM, 4, 5};
const int8_t LIST_ITEMS[8] = {0, 1, 2, NO_ITEM, NO_ITEM, NO_ITEM, NO_ITEM, 3};

// Command of each item, per kind of menu.
const Command MAIN_COMMANDS[] = {CMD_F1, CMD_F2, CMD_F3, CMD_F4, CMD_F5, CMD_F6, CMD_F7, CMD_F8};
const Command SUB_COMMANDS[] = {CMD_F1, CMD_F2, CMD_F3, CMD_F4, CMD_F7, CMD_F8};
const Command LIST_COMMANDS[] = {CMD_F1, CMD_F2, CMD_F3, CMD_F8};

}  // namespace

void draw_menu_item(int16_t row, int16_t column, const char* text, int16_t pad) {
    set_text_position(row, column);
    write_text(" ");
    write_text(text);
    for (int i = 1; i < pad; ++i) write_text(" ");
}

void item_to_command(int16_t item, int16_t kind) {
    const Command* commands = MAIN_COMMANDS;
    int16_t count = 8;
    if (kind == MENU_SUB || kind == MENU_PLANES) {
        commands = SUB_COMMANDS;
        count = 6;
    } else if (kind == MENU_LIST) {
        commands = LIST_COMMANDS;
        count = 4;
    }
    state.last_command = (item >= 0 && item < count) ? commands[item] : CMD_NONE;
}

int16_t command_to_item(int16_t current_item, int16_t kind) {
    Command command = state.last_command == CMD_ESC ? CMD_F8 : state.last_command;
    const int8_t* items = MAIN_ITEMS;
    if (kind == MENU_SUB || kind == MENU_PLANES)
        items = SUB_ITEMS;
    else if (kind == MENU_LIST)
        items = LIST_ITEMS;
    int item = (command >= CMD_F1 && command <= CMD_F8) ? items[command - CMD_F1] : NO_ITEM;
    if (item == NO_ITEM) {
        state.last_command = CMD_NONE;
        return current_item;
    }
    return static_cast<int16_t>(item);
}

void run_menu(ScreenPos pos, MenuTable table, int16_t kind) {
    const int16_t row = pos.row;
    const int16_t column = pos.column;
    int16_t highlight = state.menu_highlight[kind_index(kind)];
    if (kind == MENU_MAIN)
        for (int16_t k = 1; k < MENU_KINDS; ++k) state.menu_highlight[k] = 0;
    int16_t count = item_count(table);
    int16_t width = panel_width(table, count);
    if (highlight >= count) highlight = 0;
    int16_t previous = highlight;
    for (int16_t i = 0; i < count; ++i) draw_item(row, column, table, i, width, i == highlight);

    bool finished = false;
    while (!finished) {
        wait_until_key_available();
        read_command();
        Command command = state.last_command;
        previous = highlight;
        if ((command >= CMD_F1 && command <= CMD_F8) || command == CMD_ESC) {
            highlight = command_to_item(highlight, kind);
            finished = true;
        } else if (command == CMD_UP) {
            highlight = static_cast<int16_t>(highlight == 0 ? count - 1 : highlight - 1);
        } else if (command == CMD_DOWN) {
            highlight = static_cast<int16_t>(highlight == count - 1 ? 0 : highlight + 1);
        } else if (command == CMD_ENTER) {
            item_to_command(highlight, kind);
            finished = true;
        } else {
            finished = true;
        }
        draw_item(row, column, table, previous, width, false);
        draw_item(row, column, table, highlight, width, true);
    }
    state.menu_highlight[kind_index(kind)] = highlight;
}

void draw_menu(ScreenPos pos, MenuTable table) {
    int16_t count = item_count(table);
    int16_t width = panel_width(table, count);
    set_text_colour(layout.menu_fg);
    set_background_colour(layout.label_bg);
    for (int16_t i = 0; i < count; ++i)
        draw_menu_item(static_cast<int16_t>(pos.row + i), pos.column, table[i],
                       static_cast<int16_t>(width - item_length(table, i)));
    set_text_position(layout.name_label_pos.row, layout.name_label_pos.column);
    write_text(layout.name_label);
}
