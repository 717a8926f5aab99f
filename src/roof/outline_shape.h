// The outline's corners in whole centimetres, in which parallel sides and
// touching sides are told exactly.
#pragma once

#include <vector>

#include "roof/roof_outline.h"

struct CentimetrePoint {
    long long x;
    long long y;
};

// The corners rounded to the nearest centimetre.
std::vector<CentimetrePoint> centimetre_corners(const Outline& outline);
