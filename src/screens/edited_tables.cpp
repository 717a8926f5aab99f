// The edited tables stepped through: each step's text becomes the pending
// message, and a step that changed the data set marks it changed.
#include "screens/edited_tables.h"

#include "platform/text.h"
#include "roof/table_steps.h"
#include "ui/program_state.h"

namespace {

void take(TableStep step) {
    if (step.text != nullptr) copy_text(state.message_text, step.text);
    if (step.changed) state.data_changed = true;
}

}  // namespace

void append_point() { take(append_point(state.roof, state.current_point)); }
void append_plane() { take(append_plane(state.roof, state.current_plane)); }
void next_point() { take(next_point(state.roof, state.current_point)); }
void next_plane() { take(next_plane(state.roof, state.current_plane)); }
void previous_point() { take(previous_point(state.roof, state.current_point)); }
void previous_plane() { take(previous_plane(state.roof, state.current_plane)); }
void delete_point() { take(delete_point(state.roof, state.current_point)); }
void delete_plane() { take(delete_plane(state.roof, state.current_plane)); }
void delete_all_points() { take(delete_all_points(state.roof, state.current_point)); }
void delete_all_planes() { take(delete_all_planes(state.roof, state.current_plane)); }

void release_all_records() { release_roof(state.roof); }
