#include "roof/quantities.h"

#include <algorithm>

#include "platform/figure_text.h"
#include "roof/edge_graph.h"
#include "roof/roof_volume.h"

namespace {

// The covered roof: each face with its overhang; an edge between two faces
// is measured by both, so the roof counts half of each.
void cover(const RoofTables& tables, const Overhang& overhang, Takeoff& takeoff) {
    takeoff.has_overhang = true;
    takeoff.overhang = overhang;
    for (const RoofFace& face : takeoff.faces) {
        const CoveredFace covered = covered_face(tables, face, takeoff.edges, overhang);
        takeoff.covered_area += rounded_figure(covered.area, 2);
        for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind)
            takeoff.covered_edge_sums[kind] +=
                covered.edge_sums[kind] * (edge_border(static_cast<EdgeKind>(kind)) == BORDER_BETWEEN ? 0.5 : 1.0);
        takeoff.covered.push_back(covered);
    }
}

}  // namespace

Takeoff take_off(const RoofTables& tables, const Overhang* overhang) {
    Takeoff takeoff;
    takeoff.planes = plane_figures(tables);
    takeoff.volume = roof_volume(tables).volume;
    takeoff.edges = roof_edges(tables, build_edge_graph(tables), takeoff.planes);
    takeoff.faces = roof_faces(tables, takeoff.planes, takeoff.edges);
    // The roof's edges kind by kind, as an offer lists them.
    std::stable_sort(takeoff.edges.begin(), takeoff.edges.end(),
                     [](const RoofEdge& a, const RoofEdge& b) { return a.kind < b.kind; });
    // Each sum is the sum of its lines as they are printed, in centimetres
    // and hundredths of a square metre, so that a bill adds up on paper.
    for (const RoofEdge& edge : takeoff.edges) takeoff.edge_sums[edge.kind] += rounded_figure(edge.length, 2);
    for (const PlaneFigures& plane : takeoff.planes) {
        const double area = rounded_figure(plane.area, 2);
        switch (plane.kind) {
            case PLANE_ROOF: (!is_flat_roof(plane) ? takeoff.sloped_roof_area : takeoff.flat_roof_area) += area; break;
            case PLANE_WALL: takeoff.wall_area += area; break;
            case PLANE_FLOOR: takeoff.floor_area += area; break;
        }
    }
    if (overhang != nullptr) cover(tables, *overhang, takeoff);
    return takeoff;
}
