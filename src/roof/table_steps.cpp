#include "roof/table_steps.h"

#include <cstdlib>

#include "platform/cp437.h"

namespace {

void* zero_filled(std::size_t size) { return std::calloc(1, size); }

// Removes the record in slot `current` of a table and closes the gap; the
// record before it becomes current (the new first one when the first was
// deleted, none when the table is now empty). The data set has changed.
template <typename Record>
void remove_current(Record** slots, int16_t& count, int16_t& current, TableStep& step) {
    std::free(slots[current]);
    step.changed = true;
    for (int16_t i = current; i < count; ++i) slots[i] = slots[i + 1];
    slots[count] = nullptr;
    --count;
    --current;
    if (current == 0 && count > 0) current = 1;
}

// A new record changes the data set, except the first one of an empty
// table: the empty point 1 and plane 1 that a data set always has (at start,
// and after everything was deleted, which was a change of its own).
void note_new_record(int16_t count_now, TableStep& step) {
    if (count_now > 1) step.changed = true;
}

}  // namespace

void* (*allocate_record)(std::size_t size) = zero_filled;

namespace {

// What a table tells the user.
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

// One of the two tables of a roof, with the record the user stands on, its
// texts and what the steps so far did.
template <typename Record>
struct RecordTable {
    Record** slots;  // slots 1 to limit; slot 0 is never used
    int16_t& count;
    int16_t& current;
    int16_t limit;
    const TableTexts& texts;
    TableStep& step;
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

RecordTable<Point> point_table(RoofTables& roof, int16_t& current, TableStep& step) {
    return {roof.points, roof.point_count, current, MAX_POINTS, POINT_TEXTS, step};
}

RecordTable<Plane> plane_table(RoofTables& roof, int16_t& current, TableStep& step) {
    return {roof.planes, roof.plane_count, current, MAX_PLANES, PLANE_TEXTS, step};
}

template <typename Record>
void say(const RecordTable<Record>& table, const char* text) {
    table.step.text = text;
}

template <typename Record>
void append_record(const RecordTable<Record>& table) {
    if (table.count >= table.limit) return;
    ++table.count;
    table.slots[table.count] = static_cast<Record*>(allocate_record(sizeof(Record)));
    if (table.slots[table.count] == nullptr) {
        say(table, table.texts.no_memory);
        --table.count;
        return;
    }
    note_new_record(table.count, table.step);
}

// Steps to the next record, appending one when the current is the last.
template <typename Record>
void step_to_next(const RecordTable<Record>& table) {
    if (table.current >= table.limit) {
        say(table, table.texts.no_further);
        return;
    }
    ++table.current;
    if (table.current > table.count) append_record(table);
    if (table.current == table.count)
        say(table, table.count < table.limit ? table.texts.last_more_possible : table.texts.last_table_full);
    if (table.current > table.count) --table.current;
}

template <typename Record>
void step_to_previous(const RecordTable<Record>& table) {
    if (table.current <= 1) {
        say(table, table.texts.first);
        return;
    }
    --table.current;
    if (table.current == 1) say(table, table.texts.first);
}

template <typename Record>
void delete_current(const RecordTable<Record>& table) {
    if (table.current < 1 || table.current > table.count) {
        say(table, table.texts.nothing_to_delete);
        return;
    }
    remove_current(table.slots, table.count, table.current, table.step);
    if (table.count == 0)
        say(table, table.texts.deleted_last);
    else if (table.count == 1)
        say(table, table.texts.deleted_all_but_one);
    else if (table.current == 1)
        say(table, table.texts.deleted_first);
    else if (table.current == table.count)
        say(table, table.texts.deleted_last);
}

template <typename Record>
void delete_every_record(const RecordTable<Record>& table) {
    while (table.count > 0) {
        table.current = table.count;
        delete_current(table);
    }
}

// Each step starts afresh: no text, nothing changed.
template <typename Record, typename Act>
TableStep run_step(RecordTable<Record> (*table_of)(RoofTables&, int16_t&, TableStep&), RoofTables& roof,
                   int16_t& current, Act act) {
    TableStep step{nullptr, false};
    act(table_of(roof, current, step));
    return step;
}

}  // namespace

TableStep append_point(RoofTables& roof, int16_t& current) {
    return run_step(point_table, roof, current, [](const RecordTable<Point>& t) { append_record(t); });
}
TableStep append_plane(RoofTables& roof, int16_t& current) {
    return run_step(plane_table, roof, current, [](const RecordTable<Plane>& t) { append_record(t); });
}
TableStep next_point(RoofTables& roof, int16_t& current) {
    return run_step(point_table, roof, current, [](const RecordTable<Point>& t) { step_to_next(t); });
}
TableStep next_plane(RoofTables& roof, int16_t& current) {
    return run_step(plane_table, roof, current, [](const RecordTable<Plane>& t) { step_to_next(t); });
}
TableStep previous_point(RoofTables& roof, int16_t& current) {
    return run_step(point_table, roof, current, [](const RecordTable<Point>& t) { step_to_previous(t); });
}
TableStep previous_plane(RoofTables& roof, int16_t& current) {
    return run_step(plane_table, roof, current, [](const RecordTable<Plane>& t) { step_to_previous(t); });
}
TableStep delete_point(RoofTables& roof, int16_t& current) {
    return run_step(point_table, roof, current, [](const RecordTable<Point>& t) { delete_current(t); });
}
TableStep delete_plane(RoofTables& roof, int16_t& current) {
    return run_step(plane_table, roof, current, [](const RecordTable<Plane>& t) { delete_current(t); });
}
TableStep delete_all_points(RoofTables& roof, int16_t& current) {
    return run_step(point_table, roof, current, [](const RecordTable<Point>& t) { delete_every_record(t); });
}
TableStep delete_all_planes(RoofTables& roof, int16_t& current) {
    return run_step(plane_table, roof, current, [](const RecordTable<Plane>& t) { delete_every_record(t); });
}

void release_roof(RoofTables& roof) {
    for (Point*& point : roof.points) {
        std::free(point);
        point = nullptr;
    }
    for (Plane*& plane : roof.planes) {
        std::free(plane);
        plane = nullptr;
    }
    roof.point_count = 0;
    roof.plane_count = 0;
}
