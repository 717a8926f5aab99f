// Newell's normal of a polygon, which the roof check and the drawing sheet
// both measure planes by.
#pragma once

#include <vector>

#include "roof/roof_tables.h"

struct Vector3 {
    double x;
    double y;
    double z;
};

// The normal of the polygon through the corners in their order, closing edge
// included: its length is twice the area, its direction follows the order of
// the corners (counter-clockwise seen from where it points), and it stays
// sound for polygons that are not quite flat.
Vector3 newell_normal(const std::vector<const Point*>& corners);
