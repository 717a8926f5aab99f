// The point and plane tables of a roof stepped through, grown and emptied,
// with the record the user stands on (`current`, 0 = none). Every step
// returns what it has to tell: a text for the user and whether the data set
// changed by it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "roof/roof_tables.h"

struct TableStep {
    const char* text;  // what the step tells the user; nullptr: nothing
    bool changed;      // the step made, changed or deleted a record of the data set
};

TableStep append_point(RoofTables& roof, int16_t& current);
TableStep next_point(RoofTables& roof, int16_t& current);
TableStep previous_point(RoofTables& roof, int16_t& current);
TableStep delete_point(RoofTables& roof, int16_t& current);
TableStep append_plane(RoofTables& roof, int16_t& current);
TableStep next_plane(RoofTables& roof, int16_t& current);
TableStep previous_plane(RoofTables& roof, int16_t& current);
TableStep delete_plane(RoofTables& roof, int16_t& current);

// Empty a table by deleting its last record until none is left; the text is
// that of the last deletion.
TableStep delete_all_points(RoofTables& roof, int16_t& current);
TableStep delete_all_planes(RoofTables& roof, int16_t& current);

// Gives back every record of both tables and leaves them empty.
void release_roof(RoofTables& roof);

// Where new records come from: zero-filled memory, or nullptr when none is
// left. Tests replace it to make an allocation fail.
extern void* (*allocate_record)(std::size_t size);
