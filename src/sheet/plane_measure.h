// The measures of the sheet's planes: their normals, how they lie, and the
// sum of the areas by how they lie. Area and slope are the roof's own
// (roof/plane_measure.h).
#pragma once

#include "roof/plane_measure.h"
#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

// Newell's normal of the plane's polygon (roof/plane_measure.h). Numbers
// that name no point are left out.
Vector3 newell_normal(const SheetInput& input, const SheetPlane& plane);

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
