#include "roof/overhang.h"

#include <algorithm>
#include <cmath>

#include "platform/figure_text.h"

namespace {

// Consecutive edges closer to parallel than this (the sine of their angle)
// meet nowhere: the corner moves straight out.
constexpr double PARALLEL_SINE = 1e-9;

// One edge of the face's outline, in the face's own direction.
struct BorderEdge {
    int16_t from;
    int16_t to;
    EdgeKind kind;
};

bool in_face(const RoofFace& face, int16_t plane) {
    return std::binary_search(face.pieces.begin(), face.pieces.end(), plane);
}

// The edges of the face's border as its pieces run along them: an edge of
// the take-off that one of the face's pieces has and no second piece of it.
std::vector<BorderEdge> border_of(const RoofFace& face, const std::vector<RoofEdge>& edges) {
    std::vector<BorderEdge> border;
    for (const RoofEdge& e : edges) {
        if (e.plane_count != 2 && e.plane_count != 1) continue;
        const bool first = in_face(face, e.planes[0]);
        const bool second = e.plane_count == 2 && in_face(face, e.planes[1]);
        if (first == second) continue;
        border.push_back(first ? BorderEdge{e.from, e.to, e.kind} : BorderEdge{e.to, e.from, e.kind});
    }
    return border;
}

// The outline as loops: each edge followed by the one that starts where it
// ends.
std::vector<std::vector<BorderEdge>> loops_of(std::vector<BorderEdge> border) {
    std::vector<std::vector<BorderEdge>> loops;
    while (!border.empty()) {
        std::vector<BorderEdge> loop{border.back()};
        border.pop_back();
        while (loop.back().to != loop.front().from) {
            const auto next = std::find_if(border.begin(), border.end(),
                                           [&](const BorderEdge& e) { return e.from == loop.back().to; });
            if (next == border.end()) break;  // not closed: the check has named it
            loop.push_back(*next);
            border.erase(next);
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

double overhang_of(EdgeKind kind, const Overhang& overhang) {
    switch (edge_border(kind)) {
        case BORDER_EAVES: return overhang.eaves;
        case BORDER_VERGE: return overhang.verges;
        case BORDER_BETWEEN:
        case BORDER_FIXED: break;
    }
    return 0.0;
}

struct Plan {
    double x;
    double y;
};

// The line of an edge moved outward by its overhang: a point on it and its
// direction. The face's outline runs counter-clockwise seen from above, so
// outward is to the right.
struct MovedLine {
    Plan at;
    Plan along;
};

MovedLine moved_line(const Point& a, const Point& b, double distance) {
    const Plan along{b.x - a.x, b.y - a.y};
    const double length = std::hypot(along.x, along.y);
    const Plan out{along.y / length, -along.x / length};
    return MovedLine{{a.x + out.x * distance, a.y + out.y * distance}, along};
}

// Where two moved lines meet; for parallel ones, the first one's point at
// the corner `corner`, moved out as the first line is.
Plan meeting(const MovedLine& l, const MovedLine& m, const Point& corner, double distance_l) {
    const double cross = l.along.x * m.along.y - l.along.y * m.along.x;
    const double lengths = std::hypot(l.along.x, l.along.y) * std::hypot(m.along.x, m.along.y);
    if (std::fabs(cross) <= PARALLEL_SINE * lengths) {
        const double length = std::hypot(l.along.x, l.along.y);
        return Plan{corner.x + l.along.y / length * distance_l, corner.y - l.along.x / length * distance_l};
    }
    const double t = ((m.at.x - l.at.x) * m.along.y - (m.at.y - l.at.y) * m.along.x) / cross;
    return Plan{l.at.x + t * l.along.x, l.at.y + t * l.along.y};
}

// The height of the face's plane above a point of the plan.
double height_at(const PlaneFigures& face, const Point& on_plane, Plan p) {
    const Point& n = face.unit_normal;
    return on_plane.z - (n.x * (p.x - on_plane.x) + n.y * (p.y - on_plane.y)) / n.z;
}

}  // namespace

CoveredFace covered_face(const RoofTables& tables, const RoofFace& face, const std::vector<RoofEdge>& edges,
                         const Overhang& overhang) {
    CoveredFace covered{0.0, {}};
    const PlaneFigures& figures = face.figures;
    if (std::fabs(figures.unit_normal.z) < PARALLEL_SINE) return covered;
    double plan_area = 0.0;
    for (const std::vector<BorderEdge>& loop : loops_of(border_of(face, edges))) {
        const std::size_t n = loop.size();
        if (n < 3) continue;
        std::vector<MovedLine> lines;
        for (const BorderEdge& e : loop)
            lines.push_back(moved_line(*named_point(tables, e.from), *named_point(tables, e.to), overhang_of(e.kind, overhang)));
        // Corner i, where edge i begins: the meeting of edge i - 1 and edge i.
        std::vector<Plan> corners(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t before = (i + n - 1) % n;
            corners[i] = meeting(lines[before], lines[i], *named_point(tables, loop[i].from),
                                 overhang_of(loop[before].kind, overhang));
        }
        const Point& on_plane = *named_point(tables, loop[0].from);
        for (std::size_t i = 0; i < n; ++i) {
            const Plan a = corners[i], b = corners[(i + 1) % n];
            plan_area += (a.x * b.y - b.x * a.y) / 2.0;
            const double rise = height_at(figures, on_plane, b) - height_at(figures, on_plane, a);
            covered.edge_sums[loop[i].kind] += rounded_figure(std::sqrt((b.x - a.x) * (b.x - a.x) +
                                                                        (b.y - a.y) * (b.y - a.y) + rise * rise), 2);
        }
    }
    covered.area = std::fabs(plan_area) / std::fabs(figures.unit_normal.z);
    return covered;
}
