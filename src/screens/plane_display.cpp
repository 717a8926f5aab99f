/*
 * Parses plane texts and draws the current plane, the two joined by the pending message in the
 * program state: a failed parse leaves its note there, and the next drawing shows it last.
 */
#include "screens/plane_display.h"

#include <cstdio>
#include <cstring>

#include "platform/text.h"
#include "platform/text_screen.h"
#include "roof/plane_text.h"
#include "ui/message_line.h"
#include "ui/program_state.h"
#include "ui/screen_layout.h"

static_assert(PLANE_NOTE_SIZE <= MESSAGE_TEXT_SIZE);

bool parse_plane_text(Plane* plane) {
    char note[PLANE_NOTE_SIZE];
    if (parse_plane_text(state.roof, plane, note)) return true;
    copy_text(state.message_text, note);
    return false;
}

void show_plane() {
    // Number 0 means there is no current plane, so the plane table is not read.
    if (state.current_plane == 0) {
        show_message(MSG_NORMAL, "Keine Ebenen vorhanden!");
        return;
    }
    char number[8];
    std::snprintf(number, sizeof number, "%3d", state.current_plane);
    set_text_position(layout.plane_label_pos.row, layout.plane_label_pos.column + PLANE_NUMBER_OFFSET);
    write_text(number);

    copy_text(state.plane_entry, state.roof.planes[state.current_plane]->plane_text);
    // Underscores fill the line to its full width, which also covers the rest of a longer text
    // drawn before.
    for (std::size_t i = std::strlen(state.plane_entry); i < PLANE_TEXT_MAX; ++i) state.plane_entry[i] = '_';
    state.plane_entry[PLANE_TEXT_MAX] = '\0';
    set_text_position(layout.plane_text_pos.row, layout.plane_text_pos.column);
    write_text(state.plane_entry);
    show_message(MSG_NORMAL, state.message_text);
}
