#include "sheet/hidden_edges.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "sheet/plan_edges.h"

// An edge is tested at the middles of equal pieces along it: a piece is
// hidden when its middle, projected, lies inside the projected outline of a
// plane that is nearer to the viewer there by more than a tolerance. Planes
// that have the edge are as near as the edge itself, so the tolerance keeps
// them from hiding it; points on the rim of an outline are not inside it.
namespace {

constexpr int PIECES = 48;               // pieces each edge is tested in
constexpr double NEARER_BY = 0.01;       // metres a plane must be nearer to hide
constexpr double RIM = 0.001;            // metres inside an outline that count as its rim
constexpr double EDGE_ON = 1e-6;         // planes seen edge-on hide nothing

// The directions of an elevation: right and up on the paper and toward its
// viewer, and whether the view has them at all.
struct ViewFrame {
    Point right;
    Point up;
    Point toward;
};

bool view_frame(SheetView view, ViewFrame& frame) {
    switch (view) {
        case VIEW_FRONT: frame = {{1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, -1.0, 0.0}}; return true;  // from -Y
        case VIEW_SIDE: frame = {{0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}}; return true;   // from +X
        default: return false;
    }
}

double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A plane as the view sees it: its projected outline and how near to the
// viewer it is at a point of the paper (n . p = offset).
struct SeenPlane {
    std::vector<Point2> outline;
    Point normal;
    double offset;
    Point2 lowest;   // the corner of the outline's bounding box with the smallest u and v
    Point2 highest;  // and the one with the largest
};

// Outside the outline's bounding box a point is outside the outline: the
// cheap test that spares most of the even-odd walks round the outline.
bool within_box(const SeenPlane& plane, const Point2& p) {
    return p.u >= plane.lowest.u && p.u <= plane.highest.u && p.v >= plane.lowest.v && p.v <= plane.highest.v;
}

std::vector<SeenPlane> seen_planes(const SheetInput& input, SheetView view, const ViewFrame& frame) {
    std::vector<SeenPlane> planes;
    for (const SheetPlane& plane : input.planes) {
        SeenPlane seen{{}, newell_normal(input, plane), 0.0, {}, {}};
        const double length = std::sqrt(dot(seen.normal, seen.normal));
        if (length <= 0.0 || std::fabs(dot(seen.normal, frame.toward)) <= EDGE_ON * length) continue;
        double offset_sum = 0.0;
        for (int16_t number : plane.points)
            if (const Point* p = sheet_point(input, number)) {
                seen.outline.push_back(project(view, *p));
                offset_sum += dot(seen.normal, *p);
            }
        if (seen.outline.size() < 3) continue;
        seen.offset = offset_sum / seen.outline.size();
        seen.lowest = seen.highest = seen.outline.front();
        for (const Point2& corner : seen.outline) {
            seen.lowest = {std::min(seen.lowest.u, corner.u), std::min(seen.lowest.v, corner.v)};
            seen.highest = {std::max(seen.highest.u, corner.u), std::max(seen.highest.v, corner.v)};
        }
        planes.push_back(seen);
    }
    return planes;
}

double nearness_at(const SeenPlane& plane, const ViewFrame& frame, const Point2& at) {
    return (plane.offset - at.u * dot(plane.normal, frame.right) - at.v * dot(plane.normal, frame.up)) /
           dot(plane.normal, frame.toward);
}

// The square of the distance, which is all the rim test needs.
double squared_distance_to_segment(const Point2& p, const Point2& a, const Point2& b) {
    const double du = b.u - a.u, dv = b.v - a.v;
    const double squared = du * du + dv * dv;
    const double t = squared > 0.0 ? std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / squared, 0.0, 1.0) : 0.0;
    const double off_u = p.u - a.u - t * du, off_v = p.v - a.v - t * dv;
    return off_u * off_u + off_v * off_v;
}

// Inside by the even-odd rule and farther from the rim than RIM.
bool well_inside(const std::vector<Point2>& outline, const Point2& p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Point2& a = outline[i];
        const Point2& b = outline[j];
        if (squared_distance_to_segment(p, a, b) <= RIM * RIM) return false;
        if ((a.v > p.v) != (b.v > p.v) && p.u < (b.u - a.u) * (p.v - a.v) / (b.v - a.v) + a.u) inside = !inside;
    }
    return inside;
}

bool is_hidden(const std::vector<SeenPlane>& planes, const ViewFrame& frame, const Point& p, const Point2& at) {
    const double own = dot(frame.toward, p);
    for (const SeenPlane& plane : planes)
        if (within_box(plane, at) && nearness_at(plane, frame, at) > own + NEARER_BY && well_inside(plane.outline, at))
            return true;
    return false;
}

Point between(const Point& a, const Point& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// One edge cut into its seen and hidden stretches, pieces alike joined.
void add_stretches(std::vector<EdgeStretch>& out, const std::vector<SeenPlane>& planes, const ViewFrame& frame,
                   SheetView view, const Point& a, const Point& b) {
    bool open = false;
    for (int piece = 0; piece < PIECES; ++piece) {
        const Point middle = between(a, b, (piece + 0.5) / PIECES);
        const bool hidden = is_hidden(planes, frame, middle, project(view, middle));
        const Point2 end = project(view, between(a, b, (piece + 1.0) / PIECES));
        if (open && out.back().hidden == hidden) {
            out.back().to = end;
        } else {
            out.push_back({project(view, between(a, b, static_cast<double>(piece) / PIECES)), end, hidden});
            open = true;
        }
    }
}

}  // namespace

std::vector<EdgeStretch> edge_stretches(const SheetInput& input, SheetView view) {
    ViewFrame frame{};
    const bool has_viewer = view_frame(view, frame);
    const std::vector<SeenPlane> planes = has_viewer ? seen_planes(input, view, frame) : std::vector<SeenPlane>{};
    // A seam is no edge to the eye: of each side, only the pieces that are none.
    const SeamSides seams = seam_sides(input);
    std::set<std::pair<int16_t, int16_t>> drawn;
    std::vector<EdgeStretch> stretches;
    for (const SheetPlane& plane : input.planes) {
        const std::size_t count = plane.points.size();
        for (std::size_t i = 0; count >= 2 && i < count; ++i) {
            const int16_t from = plane.points[i], to = plane.points[(i + 1) % count];
            if (sheet_point(input, from) == nullptr || sheet_point(input, to) == nullptr || from == to) continue;
            for (const auto& [p, q] : drawn_pieces(input, seams, from, to)) {
                if (!drawn.insert({std::min(p, q), std::max(p, q)}).second) continue;
                const Point& a = *sheet_point(input, p);
                const Point& b = *sheet_point(input, q);
                if (has_viewer) add_stretches(stretches, planes, frame, view, a, b);
                else stretches.push_back({project(view, a), project(view, b), false});
            }
        }
    }
    return stretches;
}
