// The plane editor: its menu loop and the entry of a plane text on the
// underscore line.
#include "screens/plane_editor.h"

#include <cstdio>
#include <cstring>

#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/help_viewer.h"
#include "ui/empty_field.h"
#include "ui/entry_field.h"
#include "screens/plane_display.h"
#include "screens/edited_tables.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "ui/commands.h"
#include "ui/keys.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Blanks over the underscore line and the column behind it.
constexpr char CLEARED_LINE[] = "                                                 ";
static_assert(sizeof CLEARED_LINE - 1 == PLANE_TEXT_MAX + 1);

void use_entry_colours() {
    set_text_colour(layout.entry_fg);
    set_background_colour(layout.normal_bg);
}

void show_plane_hint() {
    char hint[MESSAGE_TEXT_SIZE];
    std::snprintf(hint, sizeof hint, "%3d. Ebene; Eingabe aller Punkte von dieser Ebene.", state.current_plane);
    show_message(MSG_NORMAL, hint);
}

// Whether a key of this command may follow the text typed so far: no P
// behind a capital P, no comma behind a comma or a capital P.
bool may_follow(const char* text, std::size_t length, Command command) {
    const char before = length > 0 ? text[length - 1] : '\0';
    if (command == CMD_P) return before != 'P';
    if (command == CMD_DECIMAL) return before != ',' && before != 'P';
    return command == CMD_DIGIT;
}

// Reads a plane text into plane_entry, from the digit or P that started it
// up to Enter; nothing else ends it.
void read_plane_text(char first) {
    state.plane_entry[0] = first;
    state.plane_entry[1] = '\0';
    draw_entry_text(layout.plane_text_pos, CLEARED_LINE);
    const TextField field{state.plane_entry, PLANE_TEXT_MAX, may_follow};
    auto draw = [&] {
        char shown[SHOWN_TEXT_SIZE];
        text_field_shown(field, shown);
        draw_entry_text(layout.plane_text_pos, shown);
    };
    run_entry(EntryEnd::ENTER, draw, [&](KeyPress press) { text_field_key(field, press); });
}

// The typed text becomes the plane's text in its normal form; a text that
// ends as the one before leaves the data set as it was.
void store_plane_text(Plane* plane) {
    char before[PLANE_TEXT_SIZE];
    copy_text(before, plane->plane_text);
    copy_text(plane->plane_text, PLANE_TEXT_MAX + 1, state.plane_entry);
    parse_plane_text(plane);
    if (std::strcmp(before, plane->plane_text) != 0) state.data_changed = true;
}

void delete_one_plane() {
    delete_plane();
    if (state.current_plane == 0) next_plane();  // a plane always exists
    plane_text_entry(NO_KEY_PRESS);
}

void delete_every_plane() {
    if (!ask_yes_no("Wollen Sie alle Ebenen löschen? (J/N):"_cp)) return;
    delete_all_planes();
    forget_base_and_volumes();
    next_plane();
    plane_text_entry(NO_KEY_PRESS);
    show_message(MSG_NORMAL, "Alle Ebenen gelöscht."_cp);
}

// The keys of the plane text's entry, which choose no item of the menu.
bool is_plane_text_key(Command command) {
    return command == CMD_DIGIT || command == CMD_P || command == CMD_BACKSPACE;
}

}  // namespace

void plane_editor() {
    use_entry_colours();
    show_plane();
    show_plane_hint();
    for (;;) {
        const MenuChoice choice = run_menu(layout.sub_menu_pos, plane_menu_table);
        switch (choice.action) {
            case NEXT_PLANE:
                next_plane();
                plane_text_entry(NO_KEY_PRESS);
                break;
            case PREVIOUS_PLANE:
                previous_plane();
                plane_text_entry(NO_KEY_PRESS);
                break;
            case DELETE_PLANE: delete_one_plane(); break;
            case DELETE_ALL: delete_every_plane(); break;
            case SHOW_HELP: show_help_page(choice.help_section); break;
            case MAIN_MENU:
                use_normal_colours();
                show_plane();
                return;
            case NO_ACTION:
                if (is_plane_text_key(choice.press.command)) {
                    plane_text_entry(choice.press);
                    break;
                }
                [[fallthrough]];
            default: show_message(MSG_NORMAL, INVALID_INPUT_TEXT); break;
        }
    }
}

void plane_text_entry(KeyPress press) {
    Plane* plane = state.roof.planes[state.current_plane];
    if (press.command == CMD_DIGIT || press.command == CMD_P) {
        read_plane_text(static_cast<char>(press.key));
        if (plane != nullptr) {
            store_plane_text(plane);
        } else {
            // Without a current plane (its allocation failed) the text has
            // nowhere to go: it is dropped and the line shown empty again.
            draw_empty_field(layout.plane_text_pos, 0, PLANE_TEXT_MAX);
        }
    }
    use_entry_colours();
    show_plane();
}
