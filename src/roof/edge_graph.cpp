#include "roof/edge_graph.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "roof/plane_crossing.h"

namespace {

// Lets points exactly the tolerance apart count as one despite the rounding
// of their coordinates.
constexpr double DISTANCE_EPSILON = 1e-9;
constexpr double TOLERANCE_SQUARED = (CORNER_TOLERANCE + DISTANCE_EPSILON) * (CORNER_TOLERANCE + DISTANCE_EPSILON);

// Corners are numbered 1 to 99, so a 16-bit key names each piece.
static_assert((MAX_POINTS + 1) * (MAX_POINTS + 1) <= INT16_MAX);

int16_t edge_key(int16_t a, int16_t b) {
    return static_cast<int16_t>(a < b ? a * (MAX_POINTS + 1) + b : b * (MAX_POINTS + 1) + a);
}

double squared_distance(const Point& a, const Point& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Each point's corner: the lowest number of a point within the tolerance of
// it, or of a point that is, and so on.
std::vector<int16_t> corners_of_points(const RoofTables& tables) {
    std::vector<int16_t> corner(static_cast<std::size_t>(tables.point_count) + 1, 0);
    for (int16_t i = 1; i <= tables.point_count; ++i) {
        const Point* p = named_point(tables, i);
        if (p == nullptr) continue;
        corner[i] = i;
        for (int16_t j = 1; j < i && corner[i] == i; ++j) {
            const Point* q = named_point(tables, j);
            if (q != nullptr && squared_distance(*p, *q) <= TOLERANCE_SQUARED) corner[i] = corner[j];
        }
    }
    return corner;
}

int16_t corner_of_number(const std::vector<int16_t>& corner_of, int16_t number) {
    return number >= 1 && static_cast<std::size_t>(number) < corner_of.size() ? corner_of[number] : 0;
}

// The list without a point that follows itself and without a last point
// equal to the first.
std::vector<int16_t> cleaned_list(const Plane& plane) {
    const int length = point_list_length(plane);
    std::vector<int16_t> points;
    points.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        if (points.empty() || points.back() != plane.point_list[i]) points.push_back(plane.point_list[i]);
    while (points.size() > 1 && points.back() == points.front()) points.pop_back();
    return points;
}

// The same as corners, with a corner that follows itself taken once.
std::vector<int16_t> corner_list(const std::vector<int16_t>& points, const std::vector<int16_t>& corner_of) {
    std::vector<int16_t> corners;
    corners.reserve(points.size());
    for (int16_t number : points) {
        const int16_t corner = corner_of_number(corner_of, number);
        if (corners.empty() || corners.back() != corner || corner == 0) corners.push_back(corner);
    }
    while (corners.size() > 1 && corners.back() == corners.front() && corners.back() != 0) corners.pop_back();
    return corners;
}

// Counts the different corners and finds the first one the list comes back
// to, named by the number the list gives it there. A point that follows its
// own corner is no return, nor is a last point at the first one's corner,
// which closes the outline.
void count_corners(GraphPlane& plane, const std::vector<int16_t>& corner_of) {
    std::bitset<MAX_POINTS + 1> seen;
    plane.corner_count = 0;
    plane.doubled = 0;
    const int16_t first = corner_of_number(corner_of, plane.points.front());
    int16_t previous = 0;
    for (std::size_t i = 0; i < plane.points.size(); ++i) {
        const int16_t number = plane.points[i];
        const int16_t corner = corner_of_number(corner_of, number);
        const bool follows_itself = corner == 0 || corner == previous;
        previous = corner;
        if (follows_itself) continue;
        const bool closes = i + 1 == plane.points.size() && corner == first;
        if (!seen.test(static_cast<std::size_t>(corner))) {
            seen.set(static_cast<std::size_t>(corner));
            ++plane.corner_count;
        } else if (plane.doubled == 0 && !closes) {
            plane.doubled = number;
        }
    }
}

void find_crossing(GraphPlane& plane, const RoofTables& tables) {
    std::fill(plane.crossing, plane.crossing + 4, int16_t{0});
    std::vector<int16_t> ring;
    ring.reserve(plane.corners.size());
    for (int16_t corner : plane.corners)
        if (corner != 0) ring.push_back(corner);
    std::vector<const Point*> corners;
    corners.reserve(ring.size());
    for (int16_t corner : ring) corners.push_back(named_point(tables, corner));
    const OutlineCrossing crossing = outline_crossing(corners);
    if (!crossing.found) return;
    const std::size_t n = ring.size();
    const auto i = static_cast<std::size_t>(crossing.first_edge), j = static_cast<std::size_t>(crossing.second_edge);
    plane.crossing[0] = ring[i];
    plane.crossing[1] = ring[(i + 1) % n];
    plane.crossing[2] = ring[j];
    plane.crossing[3] = ring[(j + 1) % n];
}

std::vector<GraphPlane> graph_planes(const RoofTables& tables, const std::vector<int16_t>& corner_of) {
    std::vector<GraphPlane> planes;
    planes.reserve(static_cast<std::size_t>(tables.plane_count));
    for (int16_t i = 1; i <= tables.plane_count; ++i) {
        GraphPlane plane{i, cleaned_list(*tables.planes[i]), {}, 0, 0, {0, 0, 0, 0}, false};
        if (plane.points.empty()) continue;
        plane.corners = corner_list(plane.points, corner_of);
        count_corners(plane, corner_of);
        if (plane.corner_count >= 3 && plane.doubled == 0) find_crossing(plane, tables);
        plane.has_edges = plane.corner_count >= 3 && plane.doubled == 0 && plane.crossing[0] == 0;
        planes.push_back(std::move(plane));
    }
    return planes;
}

// The corners that some plane with edges has, with their places.
struct UsedCorner {
    int16_t number;
    const Point* place;
};

std::vector<UsedCorner> used_corners(const RoofTables& tables, const std::vector<GraphPlane>& planes) {
    std::bitset<MAX_POINTS + 1> used;
    for (const GraphPlane& plane : planes)
        if (plane.has_edges)
            for (int16_t corner : plane.corners)
                if (corner != 0) used.set(static_cast<std::size_t>(corner));
    std::vector<UsedCorner> corners;
    corners.reserve(used.count());
    for (int16_t c = 1; c <= MAX_POINTS; ++c)
        if (used.test(static_cast<std::size_t>(c))) corners.push_back(UsedCorner{c, named_point(tables, c)});
    return corners;
}

// A corner lying on the edge a -> b, strictly between its ends, and how far
// along it lies.
struct SplitPoint {
    double along;
    int16_t corner;
};

// The corners on the edge from a to b, in order from a. A corner counts
// when it lies within the tolerance of the segment and farther than the
// tolerance from both ends.
void corners_on_edge(const Point& a, const Point& b, int16_t from, int16_t to,
                     const std::vector<UsedCorner>& corners, std::vector<SplitPoint>& on_edge) {
    on_edge.clear();
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const double length_squared = dx * dx + dy * dy + dz * dz;
    const double reach = CORNER_TOLERANCE + DISTANCE_EPSILON;
    const double low_x = std::min(a.x, b.x) - reach, high_x = std::max(a.x, b.x) + reach;
    const double low_y = std::min(a.y, b.y) - reach, high_y = std::max(a.y, b.y) + reach;
    const double low_z = std::min(a.z, b.z) - reach, high_z = std::max(a.z, b.z) + reach;
    for (const UsedCorner& c : corners) {
        const Point& p = *c.place;
        if (p.x < low_x || p.x > high_x || p.y < low_y || p.y > high_y || p.z < low_z || p.z > high_z) continue;
        if (c.number == from || c.number == to) continue;
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / length_squared;
        const Point foot{a.x + t * dx, a.y + t * dy, a.z + t * dz};
        if (squared_distance(p, foot) > TOLERANCE_SQUARED) continue;
        if (squared_distance(p, a) <= TOLERANCE_SQUARED || squared_distance(p, b) <= TOLERANCE_SQUARED) continue;
        if (t <= 0.0 || t >= 1.0) continue;
        on_edge.push_back(SplitPoint{t, c.number});
    }
    std::sort(on_edge.begin(), on_edge.end(), [](const SplitPoint& l, const SplitPoint& r) { return l.along < r.along; });
}

// The edges of the outlines as typed, before any split, that exactly two
// different planes run along in opposite directions, by key. Such an
// edge is matched on both sides and is not split at a T-joint: a corner
// that lies within the tolerance of it (a sliver triangle beside it) is no
// joint of the two planes, and splitting would give both of them pieces
// that a third plane runs along as well.
std::vector<int16_t> matched_edges(const std::vector<GraphPlane>& planes) {
    std::vector<EdgeUse> typed;
    for (std::size_t index = 0; index < planes.size(); ++index) {
        if (!planes[index].has_edges) continue;
        const std::vector<int16_t>& ring = planes[index].corners;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int16_t from = ring[i], to = ring[i + 1 < ring.size() ? i + 1 : 0];
            if (from != 0 && to != 0 && from != to)
                typed.push_back(EdgeUse{edge_key(from, to), static_cast<int16_t>(index), from, to});
        }
    }
    std::sort(typed.begin(), typed.end(), [](const EdgeUse& l, const EdgeUse& r) { return l.key < r.key; });
    std::vector<int16_t> matched;  // ascending
    for (std::size_t start = 0; start < typed.size();) {
        std::size_t end = start;
        while (end < typed.size() && typed[end].key == typed[start].key) ++end;
        const EdgeUse& first = typed[start];
        if (end - start == 2 && first.plane_index != typed[start + 1].plane_index && first.from == typed[start + 1].to)
            matched.push_back(first.key);
        start = end;
    }
    return matched;
}

// The corners an edge of the outline is split at: none for an edge matched
// on both sides, else those lying on it.
void split_corners(const RoofTables& tables, const std::vector<int16_t>& matched, int16_t from, int16_t to,
                   const std::vector<UsedCorner>& corners, std::vector<SplitPoint>& on_edge) {
    on_edge.clear();
    if (std::binary_search(matched.begin(), matched.end(), edge_key(from, to))) return;
    corners_on_edge(*named_point(tables, from), *named_point(tables, to), from, to, corners, on_edge);
}

// A plane whose outline comes back through one of its own corners lying on
// one of its own edges (5,6,7,8,10 with P10 on the edge P6-P7), which once
// split there visits that corner twice, has a doubled point, named as its
// list names it, and no edges. The corners next to the edge's ends in the
// outline do not count: a sliver triangle's third corner lies that close
// to its long edge, and it comes back to nothing.
void find_self_touching(const RoofTables& tables, const std::vector<int16_t>& corner_of, std::vector<GraphPlane>& planes) {
    std::vector<SplitPoint> on_edge;
    std::vector<UsedCorner> own;
    for (GraphPlane& plane : planes) {
        const std::vector<int16_t>& ring = plane.corners;
        const std::size_t n = ring.size();
        if (!plane.has_edges || n < 4) continue;
        for (std::size_t i = 0; i < n && plane.doubled == 0; ++i) {
            const int16_t from = ring[i], to = ring[(i + 1) % n];
            if (from == 0 || to == 0) continue;  // a number without a point makes no edge
            own.clear();
            // The corners from the second after `to` up to the second before
            // `from`: all but the edge's ends and their neighbours.
            for (std::size_t k = 3; k + 1 < n; ++k) {
                const int16_t corner = ring[(i + k) % n];
                if (corner != 0) own.push_back(UsedCorner{corner, named_point(tables, corner)});
            }
            corners_on_edge(*named_point(tables, from), *named_point(tables, to), from, to, own, on_edge);
            for (const SplitPoint& split : on_edge)
                for (int16_t number : plane.points)
                    if (plane.doubled == 0 && corner_of_number(corner_of, number) == split.corner) plane.doubled = number;
        }
        if (plane.doubled != 0) plane.has_edges = false;
    }
}

// Every piece of every edge of the planes with edges, in plane order. An
// edge that touches a number without a point is no edge.
std::vector<EdgeUse> uses_by_plane(const RoofTables& tables, const std::vector<GraphPlane>& planes,
                                   const std::vector<UsedCorner>& corners, const std::vector<int16_t>& matched) {
    std::size_t most = 0;
    for (const GraphPlane& plane : planes) most += plane.corners.size();
    std::vector<EdgeUse> uses;
    uses.reserve(2 * most);  // room for a few splits
    std::vector<SplitPoint> on_edge;
    on_edge.reserve(corners.size());
    for (std::size_t index = 0; index < planes.size(); ++index) {
        if (!planes[index].has_edges) continue;
        const std::vector<int16_t>& ring = planes[index].corners;
        const auto plane_index = static_cast<int16_t>(index);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int16_t from = ring[i];
            const int16_t to = ring[i + 1 < ring.size() ? i + 1 : 0];
            if (from == 0 || to == 0 || from == to) continue;
            split_corners(tables, matched, from, to, corners, on_edge);
            int16_t start = from;
            for (const SplitPoint& split : on_edge) {
                if (split.corner == start) continue;
                uses.push_back(EdgeUse{edge_key(start, split.corner), plane_index, start, split.corner});
                start = split.corner;
            }
            uses.push_back(EdgeUse{edge_key(start, to), plane_index, start, to});
        }
    }
    return uses;
}

// The same uses by key, and within a key by plane: a stable sort by key
// keeps the plane order.
std::vector<EdgeUse> sorted_by_key(std::vector<EdgeUse> uses) {
    std::stable_sort(uses.begin(), uses.end(), [](const EdgeUse& a, const EdgeUse& b) { return a.key < b.key; });
    return uses;
}

}  // namespace

std::vector<const Point*> plane_corners(const RoofTables& tables, const std::vector<int16_t>& points) {
    std::vector<const Point*> corners;
    corners.reserve(points.size());
    for (int16_t number : points)
        if (const Point* p = named_point(tables, number)) corners.push_back(p);
    return corners;
}

EdgeGraph build_edge_graph(const RoofTables& tables) {
    EdgeGraph graph;
    graph.corner_of = corners_of_points(tables);
    graph.planes = graph_planes(tables, graph.corner_of);
    find_self_touching(tables, graph.corner_of, graph.planes);
    const std::vector<UsedCorner> corners = used_corners(tables, graph.planes);
    const std::vector<int16_t> matched = matched_edges(graph.planes);
    graph.uses = sorted_by_key(uses_by_plane(tables, graph.planes, corners, matched));
    return graph;
}
