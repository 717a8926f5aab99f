// The sheet's planes measured: their normals, how they lie, and the sums.
#include "sheet/plane_measure.h"

#include <cmath>

namespace {

// One decimal, the way the sheet writes a slope.
double shown_slope(double slope) { return std::round(slope * 10.0) / 10.0; }

}  // namespace

// The corners keep the order of the plane's list, which gives the normal its direction: the same
// list backwards turns it round.
Vector3 newell_normal(const SheetInput& input, const SheetPlane& plane) {
    std::vector<const Point*> corners;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) corners.push_back(p);
    return newell_normal(corners);
}

// A negative slope stands for a plane without one. Rounding comes before comparing: 0.04 counts as
// horizontal and 89.96 as vertical, while 0.06 shows as 0.1 and is sloped.
PlaneLie plane_lie(double slope) {
    if (slope < 0.0) return LIE_NONE;
    const double shown = shown_slope(slope);
    if (shown == 0.0) return LIE_HORIZONTAL;
    if (shown == 90.0) return LIE_VERTICAL;
    return LIE_SLOPED;
}

AreaSums area_sums(const SheetInput& input) {
    AreaSums sums{0.0, 0.0, 0.0, 0.0};
    for (const SheetPlane& plane : input.planes) {
        const Vector3 normal = newell_normal(input, plane);
        const double area = plane_area(normal);
        sums.total += area;
        switch (plane_lie(plane_slope(normal))) {
            case LIE_SLOPED: sums.sloped += area; break;
            case LIE_VERTICAL: sums.vertical += area; break;
            case LIE_HORIZONTAL: sums.horizontal += area; break;
            // Its area is already in the total, so the three parts make up the total only when no
            // plane ends here.
            case LIE_NONE: break;
        }
    }
    return sums;
}
