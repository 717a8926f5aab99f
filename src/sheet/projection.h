// The four views of the sheet: the plan, two elevations and an isometric
// axonometry, each a parallel projection of the roof onto the paper.
#pragma once

#include <cstddef>
#include <vector>

#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

enum SheetView {
    VIEW_PLAN,         // looking down: X to the right, Y up
    VIEW_FRONT,        // looking along +Y: X to the right, Z up
    VIEW_SIDE,         // looking along -X: Y to the right, Z up
    VIEW_AXONOMETRIC,  // isometric, seen from +X, -Y and above
    VIEW_COUNT
};

// A projected point in metres: u to the right, v up on the paper.
struct Point2 {
    double u;
    double v;
};

Point2 project(SheetView view, const Point& p);

// How near a point is to the viewer of the axonometric view, in metres along
// the line of sight: the larger, the nearer.
double view_depth(const Point& p);

// The smallest rectangle holding the projected points.
struct Extent2 {
    double u_low;
    double u_high;
    double v_low;
    double v_high;
};
constexpr Extent2 EMPTY_EXTENT{1e300, -1e300, 1e300, -1e300};
void extend(Extent2& extent, const Point2& p);
bool is_empty(const Extent2& extent);
double width_of(const Extent2& extent);
double height_of(const Extent2& extent);

// Every point of the table, projected: what a view must have room for.
Extent2 view_extent(const SheetInput& input, SheetView view);

// Whether a plane turns its outside toward the viewer of the axonometric
// view. Its outside is where its Newell normal points, turned round for a
// plane the check found reversed and for all planes when the roof volume is
// negative (all planes listed clockwise).
bool faces_viewer(const SheetInput& input, const SheetPlane& plane);

// The indices into input.planes in drawing order for the axonometric view,
// so that nearer planes are painted over farther ones: first the planes that
// turn away from the viewer, then those that face it, each group farthest
// first by the mean depth of its points; equal depths keep plane number
// order. For a closed convex roof this order is exact.
std::vector<std::size_t> back_to_front(const SheetInput& input);
