// Looking up the corner points that a plane's point list names.
#pragma once

#include <cstdint>

#include "core/program_state.h"

// The point that a number of a point list names, or nullptr when it names
// none: 0 ends a list, and a list keeps the numbers of points deleted since
// it was typed, so a number may lie above point_count.
inline const Point* named_point(int16_t number) {
    if (number < 1 || number > state.point_count) return nullptr;
    return state.points[number];
}
