// Where a roof face's label goes in the plan: well inside the face, clear of
// every line and text drawn there. The spot is searched from the face's pole
// of inaccessibility (the point inside it farthest from its sides) outward,
// over a grid of the face, so that a narrow or bent face gets its label
// where it is widest, never at the average of its corners, which may lie
// outside it.
#pragma once

#include <vector>

#include "page/page.h"
#include "sheet/label_places.h"

// The rectangle a polygon of at least one corner spans.
Rect polygon_bounds(const std::vector<Paper>& polygon);

// Whether a point lies inside a polygon (even-odd rule).
bool point_in_polygon(Paper p, const std::vector<Paper>& polygon);

// The distance from a point to the nearest side of a polygon.
double distance_to_sides(Paper p, const std::vector<Paper>& polygon);

// The point inside a polygon farthest from its sides, to a hundredth of its
// smaller extent, and that distance; for a polygon without inside (fewer
// than three corners, or all on one line) the middle of its corners and 0.
struct Pole {
    Paper at;
    double distance;
};
Pole polygon_pole(const std::vector<Paper>& polygon);

// Whether a box lies wholly inside a polygon, `margin` millimetres clear of
// its sides.
bool box_in_polygon(const Rect& box, const std::vector<Paper>& polygon, double margin);

// Whether a box and a polygon share any point: a corner of either inside
// the other, or a side through the box.
bool box_meets_polygon(const Rect& box, const std::vector<Paper>& polygon);

// Whether two line pieces cross or touch.
bool lines_cross(const PaperLine& a, const PaperLine& b);

// The candidate spots for a label inside a polygon, the deepest first: its
// pole, then the points of a grid over it that lie inside it, by their
// distance from its sides; the 64 deepest.
std::vector<Paper> spots_inside(const std::vector<Paper>& polygon);
