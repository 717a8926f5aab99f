/*
 * Runs the file menu and the editing of the data set name that its commands work on. Menu and
 * editor both take their keys from state.last_command, so its value on entering a loop matters.
 * Saving, loading and deleting first let the user edit state.file_name in place and run only after
 * Enter.
 */
#include "storage/file_menu.h"

#include <cstdio>
#include <cstring>

#include "core/program_state.h"
#include "help/help_viewer.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "storage/data_file.h"
#include "storage/directory_listing.h"
#include "core/commands.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// A name of full width still needs a place for its terminating NUL.
static_assert(NAME_WIDTH < FILE_NAME_SIZE);

void draw_name_field(int16_t fg, const char* name) {
    const ScreenPos label = layout.name_label_pos;
    put_text(label.row, label.column, fg, layout.menu_bg, layout.name_label);
    put_text(label.row, static_cast<int16_t>(label.column + NAME_OFFSET), fg, layout.menu_bg, name);
}

// The name as it is being typed: the cursor mark and a blank behind it, the
// whole cut to the width of the name.
void show_name_with_cursor(const char* name) {
    char shown[NAME_WIDTH + 1];
    std::snprintf(shown, sizeof shown, "%.*s", NAME_WIDTH, name);
    std::size_t length = std::strlen(shown);
    // "DACH" is shown as "DACH_ " if the width allows; the blank wipes out the old cursor mark
    // after a backspace. With one place left only the mark fits, and a full name shows neither.
    if (length < NAME_WIDTH) shown[length++] = '_';
    if (length < NAME_WIDTH) shown[length++] = ' ';
    shown[length] = '\0';
    const ScreenPos label = layout.name_label_pos;
    put_text(label.row, static_cast<int16_t>(label.column + NAME_OFFSET), layout.name_edit_fg, layout.menu_bg, shown);
}

void edit_name(char* name) {
    std::size_t length = std::strlen(name);
    switch (state.last_command) {
        case CMD_BACKSPACE:
            if (length > 0) name[length - 1] = '\0';
            break;
        case CMD_DIGIT:
        case CMD_CHAR:
        // This code is separate from CMD_CHAR, so it has to be listed for its key to be typed into
        // a name.
        case CMD_P:
            if (length < NAME_WIDTH) {
                name[length] = static_cast<char>(state.last_key);
                name[length + 1] = '\0';
            }
            break;
        default: break;
    }
}

// Asks for the name, then runs the command on it if it was confirmed.
void on_confirmed_name(void (*command)(const char* name)) {
    // Esc skips the command, but the edits stay in state.file_name because they were made there
    // directly.
    if (enter_file_name(state.file_name) == 1) command(state.file_name);
}

}  // namespace

void file_menu() {
    for (;;) {
        // Drawn anew in each round, which brings the name back to the menu colour after an edit.
        draw_name_field(layout.menu_fg, state.file_name);
        run_menu(layout.sub_menu_pos, file_menu_items, MENU_SUB);
        switch (state.last_command) {
            case CMD_F1: on_confirmed_name(save_data_file); break;
            case CMD_F2: on_confirmed_name(load_data_file); break;
            case CMD_F3: on_confirmed_name(delete_data_file); break;
            case CMD_F4: list_data_files(); break;
            case CMD_F7: show_help_page("HSCRN11"); break;
            case CMD_F8:
            // Cleared so that the caller does not find this menu's F8 or Esc still standing as the
            // last command.
            case CMD_ESC: state.last_command = CMD_NONE; return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

int16_t enter_file_name(char* name) {
    draw_name_field(layout.name_edit_fg, name);
    // The last command must not be Enter or Esc on entry, or the loop ends before a key is read.
    // From the file menu it is still F1, F2 or F3.
    while (state.last_command != CMD_ENTER && state.last_command != CMD_ESC) {
        show_name_with_cursor(name);
        read_command();
        edit_name(name);
    }
    return state.last_command == CMD_ENTER ? 1 : 0;
}

void delete_data_file(const char* name) {
    char path[FILE_PATH_SIZE];
    // Opening serves as the check that the ordinary file exists and fills in the path; on failure
    // the message is already shown.
    std::FILE* file = open_data_file(path, name);
    if (file == nullptr) return;
    std::fclose(file);
    remove_ordinary_file(path);
}
