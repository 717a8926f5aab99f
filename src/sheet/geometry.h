// The geometry of the drawing sheet: the roof projected into its views and
// their depth order, the common scale and where a view lies on the paper,
// and the measures of the sheet's planes.
#pragma once

#include <cstddef>
#include <vector>

#include "page/page.h"
#include "roof/plane_measure.h"
#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

// The four views of the sheet: the plan, two elevations and an isometric
// axonometry, each a parallel projection of the roof onto the paper.
enum SheetView {
    VIEW_PLAN,         // looking down: X to the right, Y up
    VIEW_FRONT,        // looking along +Y: X to the right, Z up
    VIEW_SIDE,         // looking along -X: Y to the right, Z up
    VIEW_AXONOMETRIC,  // axonometric, seen from +X, -Y and above (30 degrees east of south, 50 degrees up)
    VIEW_COUNT
};

// The four sides of the plan's rectangle, +Y being north, and which of them
// carry a chain of dimensions (chain_dimensions.h).
enum PlanSide { PLAN_SOUTH, PLAN_EAST, PLAN_NORTH, PLAN_WEST, PLAN_SIDE_COUNT };
struct PlanChains {
    bool sides[PLAN_SIDE_COUNT];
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
// plane the check found reversed and for the planes of a body the check
// found listed clockwise all through (a negative volume).
bool faces_viewer(const SheetInput& input, const SheetPlane& plane);
// That outside as a normal: Newell's, turned where faces_viewer turns it.
Point outward_normal(const SheetInput& input, const SheetPlane& plane);
// The unit vector from the roof toward the viewer of the axonometric view.
Point toward_viewer();

// The indices into input.planes in drawing order for the axonometric view,
// so that nearer planes are painted over farther ones: first the planes that
// turn away from the viewer, then those that face it, each group farthest
// first by the mean depth of its points; equal depths keep plane number
// order. For a closed convex roof this order is exact.
std::vector<std::size_t> back_to_front(const SheetInput& input);

// The common scale of the plan and the two elevations, and where a view
// lies on the paper. Paper measures are millimetres, y running down.
// The usual architectural scales, largest drawing first, then the scales of
// site plans for what does not fit at 1:1000 (coordinates reach 327 m).
inline constexpr int SCALE_DENOMINATORS[] = {20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 20000};

// Millimetres of paper for a metre at 1:denominator.
inline double millimetres_per_metre(int denominator) { return 1000.0 / denominator; }

// The first scale of the list at which each extent fits a rectangle of
// fit_width by fit_height millimetres (extents[i].u across, .v up); the
// last one when none fits.
int choose_scale(const Extent2* extents, int count, double fit_width, double fit_height);

// Where the metres of one view go on the paper.
struct ViewPlacement {
    double scale;   // millimetres of paper per metre
    double left;    // paper x of u = 0
    double bottom;  // paper y of v = 0
};

// The extent at the given scale, centred in the rectangle.
ViewPlacement centred_view(const Extent2& extent, const Rect& fit, double scale);
// The extent as large as it fits in the rectangle, centred.
ViewPlacement filling_view(const Extent2& extent, const Rect& fit);
Paper to_paper(const ViewPlacement& placement, const Point2& p);

// The length of a scale bar in metres: the largest of 1, 2 and 5 times a
// power of ten that is at most max_length millimetres long at this scale.
double scale_bar_metres(double scale, double max_length);

// The measures of the sheet's planes: their normals, how they lie, and the
// sum of the areas by how they lie. Area and slope are the roof's own
// (roof/plane_measure.h).
// Newell's normal of the plane's polygon (roof/plane_measure.h). Numbers
// that name no point are left out.
Point newell_normal(const SheetInput& input, const SheetPlane& plane);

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
