/*
 * Names the kind of each piece of edge in the graph. roof_edges cuts the graph's uses into runs of
 * one key and hands each run to edge_of, which measures the piece. Where exactly two different
 * planes with figures share it, edge_of turns each into a Side, and kind_between chooses by their
 * kinds, slopes and fold. What a kind means to callers (name, roof edge or not, border) comes from
 * a constant table indexed by kind, without any geometry.
 */
#include "roof/edge_kinds.h"

#include <cmath>

#include "platform/cp437.h"

namespace {

// The sine of SQUARE_DEGREES, written out so that nothing is computed at
// start-up.
constexpr double SQUARE_SINE = 0.017452406437283512;
// The compiler cannot tie the literal to the angle, so a change of SQUARE_DEGREES fails here until
// the sine is written anew.
static_assert(SQUARE_DEGREES == 1.0);
// The sine of LEVEL_EDGE_DEGREES.
constexpr double LEVEL_EDGE_SINE = 0.03489949670250097;
static_assert(LEVEL_EDGE_DEGREES == 2.0);

Point difference(const Point& a, const Point& b) { return Point{a.x - b.x, a.y - b.y, a.z - b.z}; }
Point cross(const Point& a, const Point& b) {
    return Point{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length_of(const Point& v) { return std::sqrt(dot(v, v)); }

// How a plane leaves the edge: +1 rising, -1 falling, 0 level.
int way_from_edge(const Point& into) { return into.z > SQUARE_SINE ? 1 : into.z < -SQUARE_SINE ? -1 : 0; }

// One plane at the edge: its figures and the unit direction into it.
struct Side {
    // Points into the caller's figures, which have to outlive the Side.
    const PlaneFigures* plane;
    Point into;
};

// The ends have to come in the order in which this plane runs along the edge: normal (0,0,1) and
// edge (1,0,0) give (0,1,0), to the left and so inwards, while swapped ends would point out of the
// plane. Dividing by the length makes into.z the sine of the slope, which way_from_edge needs.
Side side_of(const PlaneFigures& plane, const Point& from, const Point& to) {
    const Point along = difference(to, from);
    const Point into = cross(plane.unit_normal, along);
    const double length = length_of(into);
    return Side{&plane, Point{into.x / length, into.y / length, into.z / length}};
}

// With unit vectors square to the edge, the fold is the sine of the angle between the planes. At
// the ridge of a 45° roof, a's normal (0,-0.71,0.71) and b's direction (0,0.71,-0.71) give about
// -1: convex, and First as both fall. Stoss goes first because the sign of a fold near 0 tells
// nothing.
EdgeKind roof_and_roof(const Side& a, const Side& b, bool horizontal) {
    const double fold = dot(b.into, a.plane->unit_normal);
    if (std::fabs(fold) <= SQUARE_SINE) return EDGE_STOSS;
    const bool convex = fold < 0.0;
    if (!horizontal) return convex ? EDGE_GRAT : EDGE_KEHLE;
    const int way_a = way_from_edge(a.into), way_b = way_from_edge(b.into);
    if (way_a < 0 && way_b < 0 && convex) return EDGE_FIRST;
    if (way_a > 0 && way_b > 0) return EDGE_KEHLE;
    return EDGE_KNICK;
}

// The order decides: a wall that does not fall from the edge, level included, gives Anschluss for
// any roof plane, and a flat roof gives Dachrand even along a sloped edge.
EdgeKind roof_and_wall(const Side& roof, const Side& wall, bool horizontal) {
    if (way_from_edge(wall.into) >= 0) return EDGE_ANSCHLUSS;
    if (is_flat_roof(*roof.plane)) return EDGE_DACHRAND;
    if (!horizontal) return EDGE_ORTGANG;
    return way_from_edge(roof.into) < 0 ? EDGE_PULTFIRST : EDGE_TRAUFE;
}

// The sides are copies, so the swap that brings a roof plane to the front stays local. If a is
// still no roof plane afterwards, neither is.
EdgeKind kind_between(Side a, Side b, bool horizontal) {
    if (a.plane->kind != PLANE_ROOF) std::swap(a, b);
    if (a.plane->kind != PLANE_ROOF) return EDGE_NOT_ROOF;
    switch (b.plane->kind) {
        case PLANE_ROOF: return roof_and_roof(a, b, horizontal);
        case PLANE_WALL: return roof_and_wall(a, b, horizontal);
        case PLANE_FLOOR:
            if (is_flat_roof(*a.plane)) return EDGE_DACHRAND;
            return horizontal ? EDGE_TRAUFE : EDGE_ORTGANG;
    }
    return EDGE_UNCLEAR;
}

const PlaneFigures* figures_of(const std::vector<PlaneFigures>& figures, int16_t number) {
    for (const PlaneFigures& f : figures)
        if (f.number == number) return &f;
    return nullptr;
}

RoofEdge edge_of(const RoofTables& tables, const EdgeGraph& graph, const std::vector<PlaneFigures>& figures,
                 const EdgeUse* begin, const EdgeUse* end) {
    const Point& from = *named_point(tables, begin->from);
    const Point& to = *named_point(tables, begin->to);
    RoofEdge edge{begin->from, begin->to, {graph.planes[begin->plane_index].number, 0},
                  static_cast<int16_t>(end - begin), EDGE_UNCLEAR, length_of(difference(to, from)), {}};
    for (const EdgeUse* use = begin; use != end; ++use) edge.plane_list.push_back(graph.planes[use->plane_index].number);
    // One use, or three and more, leave the kind unclear and planes[1] at 0; plane_list still
    // names them all.
    if (end - begin != 2) return edge;
    const EdgeUse& second = begin[1];
    edge.planes[1] = graph.planes[second.plane_index].number;
    const PlaneFigures* a = figures_of(figures, edge.planes[0]);
    const PlaneFigures* b = figures_of(figures, edge.planes[1]);
    if (a == nullptr || b == nullptr || edge.planes[0] == edge.planes[1]) return edge;
    // The length is measured along the slope, so rise over length is a sine: a 10 m piece may rise
    // about 0.349 m.
    const bool horizontal = std::fabs(to.z - from.z) <= LEVEL_EDGE_SINE * edge.length;
    // The second plane brings its own ends, usually the reverse of the first's; with the first's
    // order its direction could point outwards.
    edge.kind = kind_between(side_of(*a, from, to),
                             side_of(*b, *named_point(tables, second.from), *named_point(tables, second.to)), horizontal);
    return edge;
}

}  // namespace

std::vector<RoofEdge> roof_edges(const RoofTables& tables, const EdgeGraph& graph,
                                 const std::vector<PlaneFigures>& figures) {
    std::vector<RoofEdge> edges;
    const std::vector<EdgeUse>& uses = graph.uses;
    // Needs the uses sorted by key: a key in two separate runs would come out as two edges.
    for (std::size_t start = 0; start < uses.size();) {
        std::size_t end = start;
        while (end < uses.size() && uses[end].key == uses[start].key) ++end;
        // The end is reached by pointer arithmetic because uses[end] does not exist for the last
        // run.
        edges.push_back(edge_of(tables, graph, figures, &uses[start], &uses[start] + (end - start)));
        start = end;
    }
    return edges;
}

namespace {

// What the program says of each kind: its German name (code page 437),
// whether it is an edge of the roof, and what it is to the faces along it.
struct EdgeKindEntry {
    EdgeKind kind;
    const char* name;
    bool roof_edge;
    EdgeBorder border;
};

// The row number is the kind's value, so a new kind needs its row at the same place as in the
// enum.
constexpr EdgeKindEntry EDGE_KIND_ENTRIES[] = {
    {EDGE_TRAUFE, "Traufe", true, BORDER_EAVES},
    {EDGE_FIRST, "First", true, BORDER_BETWEEN},
    {EDGE_PULTFIRST, "Pultfirst", true, BORDER_EAVES},
    {EDGE_GRAT, "Grat", true, BORDER_BETWEEN},
    {EDGE_KEHLE, "Kehle", true, BORDER_BETWEEN},
    {EDGE_ORTGANG, "Ortgang", true, BORDER_VERGE},
    {EDGE_KNICK, "Knick", true, BORDER_BETWEEN},
    {EDGE_ANSCHLUSS, "Anschluss", true, BORDER_FIXED},
    {EDGE_DACHRAND, "Dachrand", true, BORDER_EAVES},
    {EDGE_STOSS, "Stoß"_cp, false, BORDER_FIXED},
    {EDGE_NOT_ROOF, "Wand/Boden", false, BORDER_FIXED},
    {EDGE_UNCLEAR, "unklar", false, BORDER_FIXED},
};
static_assert(indexed_by_edge_kind(EDGE_KIND_ENTRIES));

// Null for EDGE_KIND_COUNT and values outside the enum; the functions below then answer with an
// empty name, no roof edge and BORDER_FIXED.
const EdgeKindEntry* entry_of(EdgeKind kind) {
    return kind >= 0 && kind < EDGE_KIND_COUNT ? &EDGE_KIND_ENTRIES[kind] : nullptr;
}

}  // namespace

const char* edge_kind_name(EdgeKind kind) {
    const EdgeKindEntry* entry = entry_of(kind);
    return entry != nullptr ? entry->name : "";
}

bool is_roof_edge(EdgeKind kind) {
    const EdgeKindEntry* entry = entry_of(kind);
    return entry != nullptr && entry->roof_edge;
}

EdgeBorder edge_border(EdgeKind kind) {
    const EdgeKindEntry* entry = entry_of(kind);
    return entry != nullptr ? entry->border : BORDER_FIXED;
}
