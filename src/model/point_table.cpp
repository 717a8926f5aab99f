#include "model/point_table.h"

#include <cstdlib>

#include "ui/program_state.h"
#include "platform/text.h"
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

namespace {

// What a table tells the user through message_text.
struct TableTexts {
    const char* no_memory;          // a new record could not be allocated
    const char* no_further;         // stepping on at the table's limit
    const char* last_more_possible; // stepped on to the last record; more may follow
    const char* last_table_full;    // stepped on to the last record of a full table
    const char* first;              // stepped back to the first record
    const char* nothing_to_delete;  // no current record to delete
    const char* deleted_last;       // after a deletion: none left, or the last is current
    const char* deleted_all_but_one;
    const char* deleted_first;      // after a deletion: the first is current
};

// One of the two tables of the state record, with its texts.
template <typename Record>
struct RecordTable {
    Record** slots;  // slots 1 to limit; slot 0 is never used
    int16_t& count;
    int16_t& current;
    int16_t limit;
    const TableTexts& texts;
};

constexpr char FIRST_POINT_TEXT[] = "Erster Eckpunkt";

const TableTexts POINT_TEXTS = {
    .no_memory = "Kein Speicher für weiteren Eckpunkt vorhanden!"_cp,
    .no_further = "Kein weiterer Eckpunkt anlegbar!",
    .last_more_possible = "Letzter Eckpunkt; Taste 'NÄCHSTER' für weiteren Punkt"_cp,
    .last_table_full = "Letzter Eckpunkt, weiterer Punkt nicht möglich!"_cp,
    .first = FIRST_POINT_TEXT,
    .nothing_to_delete = "Kein Eckpunkt vorhanden, der gelöscht werden könnte!"_cp,
    .deleted_last = "Letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"_cp,
    .deleted_all_but_one = "Erster und letzter Eckpunkt; Taste 'NÄCHSTER' für neuen Punkt"_cp,
    .deleted_first = FIRST_POINT_TEXT,
};

// The apostrophe after NÄCHSTE stays unclosed in the message of the last
// plane, and only the first plane reached by stepping back has a full stop.
const TableTexts PLANE_TEXTS = {
    .no_memory = "Kein Speicher für weitere Ebene vorhanden!"_cp,
    .no_further = "Keine weitere Ebene möglich."_cp,
    .last_more_possible = "Letzte Ebene; Taste 'NÄCHSTE für weitere Ebene."_cp,
    .last_table_full = "Letzte Ebene, weitere Ebene nicht möglich."_cp,
    .first = "Erste Ebene.",
    .nothing_to_delete = "Keine Ebene vorhanden, die gelöscht werden könnte."_cp,
    .deleted_last = "Letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene."_cp,
    .deleted_all_but_one = "Erste und letzte Ebene; Taste 'NÄCHSTE' für weitere Ebene"_cp,
    .deleted_first = "Erste Ebene",
};

RecordTable<Point> point_table() {
    return {state.roof.points, state.roof.point_count, state.current_point, MAX_POINTS, POINT_TEXTS};
}

RecordTable<Plane> plane_table() {
    return {state.roof.planes, state.roof.plane_count, state.current_plane, MAX_PLANES, PLANE_TEXTS};
}

void say(const char* text) { copy_text(state.message_text, text); }

template <typename Record>
void append_record(const RecordTable<Record>& table) {
    if (table.count >= table.limit) return;
    ++table.count;
    table.slots[table.count] = static_cast<Record*>(allocate_record(sizeof(Record)));
    if (table.slots[table.count] == nullptr) {
        say(table.texts.no_memory);
        --table.count;
        return;
    }
    note_new_record(table.count);
}

// Steps to the next record, appending one when the current is the last.
template <typename Record>
void step_to_next(const RecordTable<Record>& table) {
    if (table.current >= table.limit) {
        say(table.texts.no_further);
        return;
    }
    ++table.current;
    if (table.current > table.count) append_record(table);
    if (table.current == table.count)
        say(table.count < table.limit ? table.texts.last_more_possible : table.texts.last_table_full);
    if (table.current > table.count) --table.current;
}

template <typename Record>
void step_to_previous(const RecordTable<Record>& table) {
    if (table.current <= 1) {
        say(table.texts.first);
        return;
    }
    --table.current;
    if (table.current == 1) say(table.texts.first);
}

template <typename Record>
void delete_current(const RecordTable<Record>& table) {
    if (table.current < 1 || table.current > table.count) {
        say(table.texts.nothing_to_delete);
        return;
    }
    remove_current(table.slots, table.count, table.current);
    if (table.count == 0)
        say(table.texts.deleted_last);
    else if (table.count == 1)
        say(table.texts.deleted_all_but_one);
    else if (table.current == 1)
        say(table.texts.deleted_first);
    else if (table.current == table.count)
        say(table.texts.deleted_last);
}

template <typename Record>
void delete_every_record(const RecordTable<Record>& table) {
    while (table.count > 0) {
        table.current = table.count;
        delete_current(table);
    }
}

template <typename Record>
void release_records(const RecordTable<Record>& table) {
    for (int i = 0; i <= table.limit; ++i) {
        std::free(table.slots[i]);
        table.slots[i] = nullptr;
    }
}

}  // namespace

void append_point() { append_record(point_table()); }
void append_plane() { append_record(plane_table()); }
void next_point() { step_to_next(point_table()); }
void next_plane() { step_to_next(plane_table()); }
void previous_point() { step_to_previous(point_table()); }
void previous_plane() { step_to_previous(plane_table()); }
void delete_point() { delete_current(point_table()); }
void delete_plane() { delete_current(plane_table()); }
void delete_all_points() { delete_every_record(point_table()); }
void delete_all_planes() { delete_every_record(plane_table()); }

void release_all_records() {
    release_records(point_table());
    release_records(plane_table());
}
