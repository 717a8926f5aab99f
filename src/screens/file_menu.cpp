/*
 * Runs the file menu as a loop around one data-set name kept in the state record. Saving, loading
 * and deleting first let the user edit that name and go on only after Enter; listing and help need
 * no name. Saving also asks before it replaces a file that has changed on disk since it was last
 * known.
 */
#include "screens/file_menu.h"

#include <cstdio>

#include "ui/program_state.h"
#include "screens/help_viewer.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "screens/data_file.h"
#include "screens/directory_listing.h"
#include "ui/commands.h"
#include "ui/entry_field.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Strictly less, because the terminator needs one byte beyond the NAME_WIDTH characters.
static_assert(NAME_WIDTH < FILE_NAME_SIZE);

void draw_name_field(int16_t fg, const char* name) {
    const ScreenPos label = layout.name_label_pos;
    put_text(label.row, label.column, fg, layout.menu_bg, layout.name_label);
    put_text(label.row, static_cast<int16_t>(label.column + NAME_OFFSET), fg, layout.menu_bg, name);
}

// The name as it is being typed.
void show_name_with_cursor(const TextField& field) {
    char shown[SHOWN_TEXT_SIZE];
    text_field_shown(field, shown);
    const ScreenPos label = layout.name_label_pos;
    put_text(label.row, static_cast<int16_t>(label.column + NAME_OFFSET), layout.name_edit_fg, layout.menu_bg, shown);
}

// Every character key may stand in a name.
bool takes_name_key(const char*, std::size_t, Command command) {
    // CMD_P is a command of its own, so without it here the key behind it would be refused in a
    // name.
    return command == CMD_DIGIT || command == CMD_CHAR || command == CMD_P;
}

// A file that another program saved since this one loaded or saved it is
// replaced only when the user says so; the question goes once answered.
void save_after_asking(const char* name) {
    if (changed_since_known(name)) {
        bool replace = ask_yes_no(CHANGED_FILE_QUESTION);
        // The question is cleared before saving, since clearing it afterwards would wipe out a
        // message from save_data_file.
        show_message(MSG_NORMAL, "");
        if (!replace) return;
    }
    save_data_file(name);
}

// Asks for the name, then runs the command on it if it was confirmed.
void on_confirmed_name(void (*command)(const char* name)) {
    if (enter_file_name(state.file_name)) command(state.file_name);
}

}  // namespace

void file_menu() {
    for (;;) {
        // Redrawn on every pass, because a name entry leaves the field in its edit colour.
        draw_name_field(layout.menu_fg, state.file_name);
        const MenuChoice choice = run_menu(layout.sub_menu_pos, file_menu_table);
        switch (choice.action) {
            case SAVE: on_confirmed_name(save_after_asking); break;
            case LOAD: on_confirmed_name(load_data_file); break;
            case DELETE_FILE: on_confirmed_name(delete_data_file); break;
            case LIST_DIRECTORY: list_data_files(); break;
            case SHOW_HELP: show_help_page(choice.help_section); break;
            case MAIN_MENU: return;
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

// The field works on the caller's buffer, and no copy of the old name is kept here for an end with
// Esc.
bool enter_file_name(char* name) {
    draw_name_field(layout.name_edit_fg, name);
    const TextField field{name, NAME_WIDTH, takes_name_key};
    const KeyPress end = run_entry(EntryEnd::ENTER_OR_ESC, [&] { show_name_with_cursor(field); },
                                   [&](KeyPress press) { text_field_key(field, press); });
    return end.command == CMD_ENTER;
}

void delete_data_file(const char* name) {
    char path[FILE_PATH_SIZE];
    // Opening serves as the check that an ordinary file is there and fills path; on failure the
    // reason is already on the message line.
    std::FILE* file = open_data_file(path, name);
    if (file == nullptr) return;
    std::fclose(file);
    remove_ordinary_file(path);
}
