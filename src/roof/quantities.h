// The take-off of a roof: the figures of its planes, the kind and length of
// its edges, the running metres per kind of edge, the areas and the volume.
#pragma once

#include <vector>

#include "roof/edge_kinds.h"
#include "roof/plane_figures.h"
#include "roof/roof_faces.h"
#include "roof/roof_tables.h"

struct Takeoff {
    std::vector<PlaneFigures> planes;
    std::vector<RoofEdge> edges;        // by kind, within a kind in the graph's order
    std::vector<RoofFace> faces;        // the roof planes joined at their seams
    double edge_sums[EDGE_KIND_COUNT];  // metres per kind of edge: the sum of the lengths to the centimetre
    double sloped_roof_area;            // square metres, roof planes steeper than FLAT_ROOF_DEGREES
    double flat_roof_area;              // square metres, flat roofs (at most FLAT_ROOF_DEGREES)
    double wall_area;                   // areas: sums of the planes' areas to the hundredth
    double floor_area;
    double volume;                      // cubic metres, the roof volume as the panel shows it
};

// The roof surface, flat and sloped together: the sum of its faces.
inline double roof_area(const Takeoff& takeoff) { return takeoff.sloped_roof_area + takeoff.flat_roof_area; }

Takeoff take_off(const RoofTables& tables);
