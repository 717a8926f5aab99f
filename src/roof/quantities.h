// The take-off of a roof: the figures of its planes, the kind and length of
// its edges, the running metres per kind of edge, the areas and the volume.
#pragma once

#include <vector>

#include "roof/edge_kinds.h"
#include "roof/plane_figures.h"
#include "roof/overhang.h"
#include "roof/roof_faces.h"
#include "roof/roof_tables.h"

struct Takeoff {
    std::vector<PlaneFigures> planes;
    std::vector<RoofEdge> edges;        // by kind, within a kind in the graph's order
    std::vector<RoofFace> faces;        // the roof planes joined at their seams
    double edge_sums[EDGE_KIND_COUNT] = {};  // metres per kind of edge: the sum of the lengths to the centimetre
    double sloped_roof_area = 0.0;      // square metres, roof planes steeper than FLAT_ROOF_DEGREES
    double flat_roof_area = 0.0;        // square metres, flat roofs (at most FLAT_ROOF_DEGREES)
    double wall_area = 0.0;             // areas: sums of the planes' areas to the hundredth
    double floor_area = 0.0;
    double volume = 0.0;                      // cubic metres, the roof volume as the panel shows it
    // The covered roof, when an overhang was given; the body's figures
    // above stay as they are, so that volume and billing never mix.
    bool has_overhang = false;
    Overhang overhang = {};
    std::vector<CoveredFace> covered;           // per face, in the order of `faces`
    double covered_area = 0.0;                  // square metres, the sum of the faces' covered areas
    double covered_edge_sums[EDGE_KIND_COUNT] = {};  // metres per kind; an edge between two faces once, the mean of both
};

// The roof surface, flat and sloped together: the sum of its faces.
inline double roof_area(const Takeoff& takeoff) { return takeoff.sloped_roof_area + takeoff.flat_roof_area; }

// The take-off of the roof in the tables, with the covered roof when an
// overhang is given.
Takeoff take_off(const RoofTables& tables, const Overhang* overhang = nullptr);
