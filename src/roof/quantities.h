// The take-off of a roof: the figures of its planes, the kind and length of
// its edges, the running metres per kind of edge, the areas and the volume.
#pragma once

#include <vector>

#include "roof/edge_kinds.h"
#include "roof/plane_figures.h"
#include "roof/roof_tables.h"

struct Takeoff {
    std::vector<PlaneFigures> planes;
    std::vector<RoofEdge> edges;        // by kind, within a kind in the graph's order
    double edge_sums[EDGE_KIND_COUNT];  // metres per kind of edge
    double sloped_roof_area;            // square metres, roof planes steeper than FLAT_ROOF_DEGREES
    double flat_roof_area;              // square metres, flat roofs (at most FLAT_ROOF_DEGREES)
    double wall_area;
    double floor_area;
    double volume;                      // cubic metres, the roof volume as the panel shows it
};

Takeoff take_off(const RoofTables& tables);
