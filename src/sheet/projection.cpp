// Orthographic and isometric projection. The axonometric viewer looks along
// -(1, -1, 1), so the front (the side toward -Y), the side toward +X and the
// roof are seen, the faces the two elevations show.
#include "sheet/projection.h"

#include <algorithm>
#include <cmath>

#include "sheet/plane_measure.h"

namespace {

const double INV_SQRT2 = 1.0 / std::sqrt(2.0);
const double INV_SQRT3 = 1.0 / std::sqrt(3.0);
const double INV_SQRT6 = 1.0 / std::sqrt(6.0);

double mean_depth(const SheetInput& input, const SheetPlane& plane) {
    double sum = 0.0;
    int count = 0;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) {
            sum += view_depth(*p);
            ++count;
        }
    // A plane none of whose numbers names a point gets depth 0, so it still has a place in the
    // order and nothing is divided by zero.
    return count == 0 ? 0.0 : sum / count;
}

}  // namespace

Point2 project(SheetView view, const Point& p) {
    switch (view) {
        case VIEW_PLAN: return {p.x, p.y};
        case VIEW_FRONT: return {p.x, p.z};
        case VIEW_SIDE: return {p.y, p.z};
        default: break;
    }
    // Right on the paper is (1, 1, 0) / sqrt 2, up is (-1, 1, 2) / sqrt 6:
    // both at right angles to the line of sight and to each other.
    return {(p.x + p.y) * INV_SQRT2, (-p.x + p.y + 2.0 * p.z) * INV_SQRT6};
}

// The product of the point with the unit vector (1, -1, 1) / sqrt 3, which points toward the
// viewer. The point (1, -1, 1) has depth 1.73 and projects to (0, 0) in the axonometric view, as
// it lies on the line of sight through the origin.
double view_depth(const Point& p) { return (p.x - p.y + p.z) * INV_SQRT3; }

void extend(Extent2& extent, const Point2& p) {
    extent.u_low = std::min(extent.u_low, p.u);
    extent.u_high = std::max(extent.u_high, p.u);
    extent.v_low = std::min(extent.v_low, p.v);
    extent.v_high = std::max(extent.v_high, p.v);
}

bool is_empty(const Extent2& extent) { return extent.u_low > extent.u_high; }
double width_of(const Extent2& extent) { return is_empty(extent) ? 0.0 : extent.u_high - extent.u_low; }
double height_of(const Extent2& extent) { return is_empty(extent) ? 0.0 : extent.v_high - extent.v_low; }

Extent2 view_extent(const SheetInput& input, SheetView view) {
    // Starts with low above high, so the first point sets both bounds; without points the extent
    // stays empty and measures 0 by 0.
    Extent2 extent = EMPTY_EXTENT;
    for (const Point& p : input.points) extend(extent, project(view, p));
    return extent;
}

bool faces_viewer(const SheetInput& input, const SheetPlane& plane) {
    const Vector3 n = newell_normal(input, plane);
    // view_depth has no constant part, so applied to a normal it gives the normal's share toward
    // the viewer. A plane seen edge-on gives 0 and counts as not facing.
    double toward_viewer = view_depth(Point{n.x, n.y, n.z});
    // The two turns are independent: a plane listed as reversed in a roof of negative volume is
    // turned twice and keeps its sign.
    if (input.roof_volume < 0.0) toward_viewer = -toward_viewer;
    if (plane_listed(input.marks.reversed_planes, plane.number)) toward_viewer = -toward_viewer;
    return toward_viewer > 0.0;
}

std::vector<std::size_t> back_to_front(const SheetInput& input) {
    struct Key {
        bool facing;
        double depth;
    };
    std::vector<Key> keys(input.planes.size());
    std::vector<std::size_t> order(input.planes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        keys[i] = {faces_viewer(input, input.planes[i]), mean_depth(input, input.planes[i])};
    }
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        // When a turns away and b faces the viewer this is true, so a is painted first whatever
        // the depths; depth decides only within a group.
        if (keys[a].facing != keys[b].facing) return keys[b].facing;
        return keys[a].depth < keys[b].depth;
    });
    return order;
}
