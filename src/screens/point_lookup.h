// Looking up the corner points that a plane's point list names.
#pragma once

#include <cstdint>

#include "ui/program_state.h"

// The point of the edited tables that a number of a point list names, or
// nullptr when it names none.
inline const Point* named_point(int16_t number) { return named_point(state.roof, number); }
