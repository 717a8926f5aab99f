// The point and plane tables as the roof's calculations read them: pointers
// into tables that someone else owns, so that the calculations need no
// program state and change nothing.
#pragma once

#include <cstdint>

#include "core/records.h"

struct RoofTables {
    const Point* const* points;  // slot n holds point n, for n from 1 to point_count
    int16_t point_count;
    const Plane* const* planes;  // slot n holds plane n, for n from 1 to plane_count
    int16_t plane_count;
};

// The point that a number of a point list names, or nullptr when it names
// none: 0 ends a list, and a list may keep numbers of deleted points.
inline const Point* table_point(const RoofTables& tables, int16_t number) {
    if (number < 1 || number > tables.point_count) return nullptr;
    return tables.points[number];
}

// The tables of the program as they stand.
RoofTables current_tables();
