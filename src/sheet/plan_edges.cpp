/*
 * Draws the take-off's edges into the plan by kind, and works out which parts of a plane's side
 * are to be drawn where seams lie on it. For the second, seam_sides gathers the seams once, and
 * drawn_pieces cuts a side at the points on it and drops the stretches found in that set. Point
 * and plane numbers count from 1.
 */
#include "sheet/plan_edges.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"

namespace {

// Paper millimetres under which a projected edge is a point.
constexpr double POINT_LENGTH = 1e-6;

void write_edge(Page& out, const SheetInput& input, const RoofEdge& edge, const ViewPlacement& placement,
                const char* classes) {
    const Point* a = sheet_point(input, edge.from);
    const Point* b = sheet_point(input, edge.to);
    if (a == nullptr || b == nullptr) return;
    const Paper from = to_paper(placement, project(VIEW_PLAN, *a)), to = to_paper(placement, project(VIEW_PLAN, *b));
    if (std::hypot(to.x - from.x, to.y - from.y) < POINT_LENGTH) return;
    page_line(out, from, to, classes);
}

}  // namespace

const char* edge_class(EdgeKind kind) {
    switch (kind) {
        case EDGE_TRAUFE: return CLASS_EAVES;
        case EDGE_FIRST: return CLASS_RIDGE;
        case EDGE_PULTFIRST: return CLASS_MONO_RIDGE;
        case EDGE_GRAT: return CLASS_HIP;
        case EDGE_KEHLE: return CLASS_VALLEY;
        case EDGE_ORTGANG: return CLASS_VERGE;
        case EDGE_KNICK: return CLASS_FOLD;
        case EDGE_ANSCHLUSS: return CLASS_ABUTMENT;
        // The free edge of a flat roof bounds the roof as an eave does.
        case EDGE_DACHRAND: return CLASS_EAVES;
        // With no default here, a compiler's switch warning can point out a kind added later.
        case EDGE_STOSS:
        case EDGE_NOT_ROOF:
        case EDGE_UNCLEAR:
        case EDGE_KIND_COUNT: break;
    }
    return nullptr;
}

std::vector<bool> planes_with_edges(const SheetInput& input) {
    // One slot more than there are planes, so that a number is its own index: three planes give
    // four slots, 1 to 3 in use. Numbers outside that range are passed over.
    std::vector<bool> with(input.planes.size() + 1, false);
    for (const RoofEdge& edge : input.edges)
        for (int side = 0; side < edge.plane_count && side < 2; ++side)
            if (edge.planes[side] > 0 && edge.planes[side] < static_cast<int>(with.size())) with[edge.planes[side]] = true;
    return with;
}

SeamSides seam_sides(const SheetInput& input) {
    SeamSides seams;
    for (const RoofEdge& edge : input.edges)
        if (edge.kind == EDGE_STOSS) seams.insert({std::min(edge.from, edge.to), std::max(edge.from, edge.to)});
    return seams;
}

// Orders the pair as seam_sides does, so a seam stored as (3, 7) is found from 7 to 3 as well.
bool is_seam(const SeamSides& seams, int16_t a, int16_t b) { return seams.count({std::min(a, b), std::max(a, b)}) > 0; }

namespace {

// Metres within which a point lies on a side, as the take-off's corners
// are one within a centimetre.
constexpr double ON_SIDE = 0.01;

// The points of the roof that lie on the side from a to b, by how far along
// it (0 to 1), those at one place together; its ends first and last.
std::vector<std::pair<double, std::vector<int16_t>>> points_along(const SheetInput& input, int16_t from, int16_t to) {
    // Both numbers must name points, as they index the list directly.
    const Point& a = input.points[from - 1];
    const Point& b = input.points[to - 1];
    const Point d{b.x - a.x, b.y - a.y, b.z - a.z};
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    std::vector<std::pair<double, int16_t>> on;
    // A side no longer than ON_SIDE collects no points, which also keeps the divisions below from
    // a length of zero.
    for (std::size_t i = 0; i < input.points.size() && length > ON_SIDE; ++i) {
        const Point& p = input.points[i];
        const Point ap{p.x - a.x, p.y - a.y, p.z - a.z};
        // Metres from a, by the dot product; off is what remains square to the side. From (0,0,0)
        // to (4,0,0), the point (1,0.005,0) gives along 1 and off 0.005, so it lies on the side.
        const double along = (ap.x * d.x + ap.y * d.y + ap.z * d.z) / length;
        const Point off{ap.x - d.x * along / length, ap.y - d.y * along / length, ap.z - d.z * along / length};
        if (along < -ON_SIDE || along > length + ON_SIDE || std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z) > ON_SIDE)
            continue;
        on.push_back({along, static_cast<int16_t>(i + 1)});
    }
    std::sort(on.begin(), on.end());
    std::vector<std::pair<double, std::vector<int16_t>>> places{{0.0, {from}}};
    for (const auto& [along, number] : on) {
        // Measured from the place's first point, so places do not grow by chaining: 1.000 and
        // 1.008 share one, while 1.016 starts the next.
        if (along - places.back().first <= ON_SIDE) places.back().second.push_back(number);
        else places.push_back({along, {number}});
    }
    // The far end is `to`, whichever point stands there first.
    if (places.size() == 1 || length - places.back().first > ON_SIDE) places.push_back({length, {}});
    places.back().second.insert(places.back().second.begin(), to);
    return places;
}

bool any_seam(const SeamSides& seams, const std::vector<int16_t>& here, const std::vector<int16_t>& there) {
    // Several numbers may stand at one place, and a seam may be listed under any of them, so each
    // pair across the two places is tried.
    for (int16_t a : here)
        for (int16_t b : there)
            if (a != b && is_seam(seams, a, b)) return true;
    return false;
}

}  // namespace

std::vector<std::pair<int16_t, int16_t>> drawn_pieces(const SheetInput& input, const SeamSides& seams, int16_t from,
                                                      int16_t to) {
    if (seams.empty()) return {{from, to}};
    const auto places = points_along(input, from, to);
    std::vector<std::pair<int16_t, int16_t>> pieces;
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        // On a side from 1 to 4 with points 2 and 3 between and a seam (2, 3), this leaves {1, 2}
        // and {3, 4}. A side that is seam throughout gives no pieces.
        if (any_seam(seams, places[i].second, places[i + 1].second)) continue;
        const int16_t a = places[i].second.front(), b = places[i + 1].second.front();
        // Pieces alike joined, so that a side without seams stays one line.
        if (!pieces.empty() && pieces.back().second == a) pieces.back().second = b;
        else pieces.push_back({a, b});
    }
    return pieces;
}

void write_plan_edges(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    // Seams have no class either, so they need their own test to stay out of the outlines.
    for (const RoofEdge& edge : input.edges)
        if (edge_class(edge.kind) == nullptr && edge.kind != EDGE_STOSS) write_edge(out, input, edge, placement, CLASS_OUTLINE);
    for (const RoofEdge& edge : input.edges)
        if (const char* look = edge_class(edge.kind)) write_edge(out, input, edge, placement, look);
}
