#include "sheet/chain_dimensions.h"

#include <algorithm>
#include <cmath>

#include "sheet/geometry.h"

namespace {

// Metres within which two stops are one, and a crossing at the corner
// itself is no crossing.
constexpr double SAME_STOP = 0.005;
// Metres below the corner at which an edge crossing in front of it still
// hides it: an edge at its own height hides it, a lower eave does not.
constexpr double HEIGHT_SLACK = 0.01;

// The corners the chains are taken from: both ends of an eave and the foot
// of a verge, the lower of its two ends.
std::vector<const Point*> chain_corners(const SheetInput& input) {
    std::vector<const Point*> corners;
    for (const RoofEdge& edge : input.edges) {
        const Point* a = sheet_point(input, edge.from);
        const Point* b = sheet_point(input, edge.to);
        if (a == nullptr || b == nullptr) continue;
        switch (edge.kind) {
            case EDGE_TRAUFE:
            case EDGE_PULTFIRST:
            case EDGE_DACHRAND: corners.push_back(a), corners.push_back(b); break;
            case EDGE_ORTGANG: corners.push_back(a->z <= b->z ? a : b); break;
            case EDGE_FIRST:
            case EDGE_GRAT:
            case EDGE_KEHLE:
            case EDGE_KNICK:
            case EDGE_ANSCHLUSS:
            case EDGE_STOSS:
            case EDGE_NOT_ROOF:
            case EDGE_UNCLEAR:
            case EDGE_KIND_COUNT: break;
        }
    }
    return corners;
}

// Whether an edge of the roof other than the corner's own runs across the
// straight way from the corner (in plan) to the side, `reach` metres long in
// direction (du, dv), at the corner's height or above.
bool hidden_from_side(const SheetInput& input, const Point& corner, double du, double dv, double reach) {
    for (const RoofEdge& edge : input.edges) {
        const Point* a = sheet_point(input, edge.from);
        const Point* b = sheet_point(input, edge.to);
        if (a == nullptr || b == nullptr || a == &corner || b == &corner) continue;
        // The way is corner + t (du, dv), the edge a + s (b - a); solved
        // where they meet. Edges along the way do not cross it.
        const double eu = b->x - a->x, ev = b->y - a->y;
        const double det = du * (-ev) - dv * (-eu);
        if (std::fabs(det) < 1e-12) continue;
        const double wu = a->x - corner.x, wv = a->y - corner.y;
        const double t = (wu * (-ev) - wv * (-eu)) / det;
        const double s = (du * wv - dv * wu) / det;
        if (s < 0.0 || s > 1.0 || t <= SAME_STOP || t > reach + SAME_STOP) continue;
        if (a->z + s * (b->z - a->z) >= corner.z - HEIGHT_SLACK) return true;
    }
    return false;
}

// The kinds of the edges say where the eaves are only when the roof is
// closed and every plane flat and turned the right way.
bool sound_roof(const SheetInput& input) {
    const SheetMarks& marks = input.marks;
    return marks.open_edges.empty() && marks.reversed_planes.empty() && marks.clockwise_planes.empty() &&
           marks.bent_planes.empty();
}

// Whether the corner stands in plan on another edge, inside it and above
// it: a half-hip's eave ends over the foot of their gable wall, which are
// no corners of the outline.
bool over_an_edge(const SheetInput& input, const Point& corner) {
    for (const RoofEdge& edge : input.edges) {
        const Point* a = sheet_point(input, edge.from);
        const Point* b = sheet_point(input, edge.to);
        if (a == nullptr || b == nullptr || a == &corner || b == &corner) continue;
        const double eu = b->x - a->x, ev = b->y - a->y, length = std::hypot(eu, ev);
        if (length < 2 * SAME_STOP) continue;
        const double along = ((corner.x - a->x) * eu + (corner.y - a->y) * ev) / length;
        const double aside = std::fabs((corner.x - a->x) * ev - (corner.y - a->y) * eu) / length;
        if (aside >= SAME_STOP || along <= SAME_STOP || along >= length - SAME_STOP) continue;
        if (a->z + along / length * (b->z - a->z) < corner.z - HEIGHT_SLACK) return true;
    }
    return false;
}

}  // namespace

std::vector<double> chain_stops(const SheetInput& input, PlanSide side) {
    const Extent2 extent = view_extent(input, VIEW_PLAN);
    if (is_empty(extent) || !sound_roof(input)) return {};
    const bool across_x = side == PLAN_SOUTH || side == PLAN_NORTH;
    std::vector<double> stops = across_x ? std::vector<double>{extent.u_low, extent.u_high}
                                         : std::vector<double>{extent.v_low, extent.v_high};
    for (const Point* corner : chain_corners(input)) {
        double du = 0.0, dv = 0.0, reach = 0.0;
        switch (side) {
            case PLAN_SOUTH: dv = -1.0, reach = corner->y - extent.v_low; break;
            case PLAN_NORTH: dv = 1.0, reach = extent.v_high - corner->y; break;
            case PLAN_WEST: du = -1.0, reach = corner->x - extent.u_low; break;
            case PLAN_EAST:
            case PLAN_SIDE_COUNT: du = 1.0, reach = extent.u_high - corner->x; break;
        }
        if (!hidden_from_side(input, *corner, du, dv, reach) && !over_an_edge(input, *corner)) stops.push_back(across_x ? corner->x : corner->y);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<double> kept{stops.front()};
    for (double stop : stops)
        if (stop - kept.back() >= SAME_STOP) kept.push_back(stop);
    // The overall dimension's far end, where a corner lay within half a
    // centimetre of it.
    kept.back() = stops.back();
    if (kept.size() < 3) return {};
    return kept;
}

PlanChains plan_chains(const SheetInput& input) {
    PlanChains chains{};
    for (int side = 0; side < PLAN_SIDE_COUNT; ++side) chains.sides[side] = !chain_stops(input, static_cast<PlanSide>(side)).empty();
    return chains;
}
