// Whether the outline of a plane crosses itself, like a bow tie typed as
// 1,4,2,3 where 1,4,3,2 was meant.
#pragma once

#include <vector>

#include "roof/roof_tables.h"

// Two edges of the outline that cross each other: edge i runs from corner i
// to corner i + 1 (the last one back to the first).
struct OutlineCrossing {
    bool found;
    int first_edge;
    int second_edge;
};

// Looks at the outline through the corners in their order, seen along its
// normal. Only edges that are not neighbours and that cross properly count:
// an outline that merely touches itself is left alone.
OutlineCrossing outline_crossing(const std::vector<const Point*>& corners);
