// The measures of a roof plane that the sheet lists: its true area and its
// slope, and the sum of the areas by how the planes lie.
#pragma once

#include "calc/newell_normal.h"
#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

// Newell's normal of the plane's polygon (calc/newell_normal.h). Numbers
// that name no point are left out.
Vector3 newell_normal(const SheetInput& input, const SheetPlane& plane);

// Area in square metres: half the length of Newell's normal.
double plane_area(const Vector3& normal);

// Slope in degrees from the horizontal, 0 to 90, whichever way the plane is
// listed. A plane without area has no slope: -1.
double plane_slope(const Vector3& normal);

// How a plane lies, judged by its slope as the sheet shows it (one decimal):
// what shows as 0.0 is horizontal, what shows as 90.0 is vertical.
enum PlaneLie { LIE_NONE, LIE_SLOPED, LIE_VERTICAL, LIE_HORIZONTAL };
PlaneLie plane_lie(double slope);

// The roof surface in all and its parts, in square metres.
struct AreaSums {
    double total;
    double sloped;
    double vertical;
    double horizontal;
};
AreaSums area_sums(const SheetInput& input);
