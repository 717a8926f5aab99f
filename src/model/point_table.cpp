#include "model/point_table.h"

#include <cstdlib>

#include "core/program_state.h"
#include "core/text.h"
#include "platform/cp437.h"

namespace {

void* zero_filled(std::size_t size) { return std::calloc(1, size); }

// Removes the record in slot `current` of a table and closes the gap; the
// record before it becomes current (the new first one when the first was
// deleted, none when the table is now empty). The data set has changed.
template <typename Record>
void remove_current(Record** slots, int16_t& count, int16_t& current) {
    std::free(slots[current]);
    state.data_changed = true;
    for (int16_t i = current; i < count; ++i) slots[i] = slots[i + 1];
    slots[count] = nullptr;
    --count;
    --current;
    if (current == 0 && count > 0) current = 1;
}

// A new record changes the data set, except the first one of an empty
// table: the empty point 1 and plane 1 that a data set always has (at start,
// and after everything was deleted, which was a change of its own).
void note_new_record(int16_t count_now) {
    if (count_now > 1) state.data_changed = true;
}

}  // namespace

void* (*allocate_record)(std::size_t size) = zero_filled;

void append_point() {
    if (state.point_count >= MAX_POINTS) return;
    ++state.point_count;
    state.points[state.point_count] = static_cast<Point*>(allocate_record(sizeof(Point)));
    if (state.points[state.point_count] == nullptr) {
        copy_text(state.message_text, "Kein Speicher für weiteren Eckpunkt vorhanden!"_cp);
        --state.point_count;
        return;
    }
    note_new_record(state.point_count);
}

void append_plane() {
    if (state.plane_count >= MAX_PLANES) return;
    ++state.plane_count;
    state.planes[state.plane_count] = static_cast<Plane*>(allocate_record(sizeof(Plane)));
    if (state.planes[state.plane_count] == nullptr) {
        copy_text(state.message_text, "Kein Speicher für weitere Ebene vorhanden!"_cp);
        --state.plane_count;
        return;
    }
    note_new_record(state.plane_count);
}

void next_point() {
    if (state.current_point >= MAX_POINTS) {
        copy_text(state.message_text, "Kein weiterer Eckpunkt anlegbar!");
        return;
    }
    ++state.current_point;
    if (state.current_point > state.point_count) append_point();
    if (state.current_point == state.point_count) {
        copy_text(state.message_text, state.point_count < MAX_POINTS
                                          ? "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"_cp
                                          : "Letzter Eckpunkt, weiterer Punkt nicht möglich!"_cp);
    }
    if (state.current_point > state.point_count) --state.current_point;
}

void next_plane() {
    if (state.current_plane >= MAX_PLANES) {
        copy_text(state.message_text, "Keine weitere Ebene möglich."_cp);
        return;
    }
    ++state.current_plane;
    if (state.current_plane > state.plane_count) append_plane();
    if (state.current_plane == state.plane_count) {
        // The apostrophe after NÄCHSTE stays unclosed in this message.
        copy_text(state.message_text, state.plane_count < MAX_PLANES
                                          ? "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene."_cp
                                          : "Letzte Ebene, weitere Ebene nicht möglich."_cp);
    }
    if (state.current_plane > state.plane_count) --state.current_plane;
}

void previous_point() {
    if (state.current_point <= 1) {
        copy_text(state.message_text, "Erster Eckpunkt");
        return;
    }
    --state.current_point;
    if (state.current_point == 1) copy_text(state.message_text, "Erster Eckpunkt");
}

void previous_plane() {
    if (state.current_plane <= 1) {
        copy_text(state.message_text, "Erste Ebene.");
        return;
    }
    --state.current_plane;
    if (state.current_plane == 1) copy_text(state.message_text, "Erste Ebene.");
}

void delete_point() {
    if (state.current_point < 1 || state.current_point > state.point_count) {
        copy_text(state.message_text, "Kein Eckpunkt vorhanden, der gelöscht werden könnte!"_cp);
        return;
    }
    remove_current(state.points, state.point_count, state.current_point);
    if (state.point_count == 0)
        copy_text(state.message_text, "Letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"_cp);
    else if (state.point_count == 1)
        copy_text(state.message_text, "Erster und letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"_cp);
    else if (state.current_point == 1)
        copy_text(state.message_text, "Erster Eckpunkt");
    else if (state.current_point == state.point_count)
        copy_text(state.message_text, "Letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"_cp);
}

void delete_plane() {
    if (state.current_plane < 1 || state.current_plane > state.plane_count) {
        copy_text(state.message_text, "Keine Ebene vorhanden, die gelöscht werden könnte."_cp);
        return;
    }
    remove_current(state.planes, state.plane_count, state.current_plane);
    if (state.plane_count == 0)
        copy_text(state.message_text, "Letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene."_cp);
    else if (state.plane_count == 1)
        copy_text(state.message_text, "Erste und letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene"_cp);
    else if (state.current_plane == 1)
        copy_text(state.message_text, "Erste Ebene");
    else if (state.current_plane == state.plane_count)
        copy_text(state.message_text, "Letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene."_cp);
}

void delete_all_points() {
    while (state.point_count > 0) {
        state.current_point = state.point_count;
        delete_point();
    }
}

void delete_all_planes() {
    while (state.plane_count > 0) {
        state.current_plane = state.plane_count;
        delete_plane();
    }
}

void release_all_records() {
    for (auto*& point : state.points) {
        std::free(point);
        point = nullptr;
    }
    for (auto*& plane : state.planes) {
        std::free(plane);
        plane = nullptr;
    }
}
