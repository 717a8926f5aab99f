#include "roof/quantities.h"

#include <algorithm>

#include "roof/edge_graph.h"
#include "roof/roof_volume.h"

Takeoff take_off(const RoofTables& tables) {
    Takeoff takeoff{plane_figures(tables), {}, {}, 0.0, 0.0, 0.0, 0.0, roof_volume(tables).volume};
    takeoff.edges = roof_edges(tables, build_edge_graph(tables), takeoff.planes);
    // The roof's edges kind by kind, as an offer lists them.
    std::stable_sort(takeoff.edges.begin(), takeoff.edges.end(),
                     [](const RoofEdge& a, const RoofEdge& b) { return a.kind < b.kind; });
    for (const RoofEdge& edge : takeoff.edges) takeoff.edge_sums[edge.kind] += edge.length;
    for (const PlaneFigures& plane : takeoff.planes) {
        switch (plane.kind) {
            case PLANE_ROOF: (!is_flat_roof(plane) ? takeoff.sloped_roof_area : takeoff.flat_roof_area) += plane.area; break;
            case PLANE_WALL: takeoff.wall_area += plane.area; break;
            case PLANE_FLOOR: takeoff.floor_area += plane.area; break;
        }
    }
    return takeoff;
}
