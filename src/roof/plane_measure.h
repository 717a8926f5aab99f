// The measures of a roof plane: Newell's normal of its polygon, which the
// roof check and the drawing sheet both measure planes by, its true area and
// its slope.
#pragma once

#include <vector>

#include "roof/roof_tables.h"

// The normal of the polygon through the corners in their order, closing edge
// included: its length is twice the area, its direction follows the order of
// the corners (counter-clockwise seen from where it points), and it stays
// sound for polygons that are not quite flat.
Point newell_normal(const std::vector<const Point*>& corners);

// Area in square metres: half the length of Newell's normal.
double plane_area(const Point& normal);

// Slope in degrees from the horizontal, 0 to 90, whichever way the plane is
// listed. A plane without area has no slope: -1.
double plane_slope(const Point& normal);
