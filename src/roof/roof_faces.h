// The faces of a roof as a roofer bills them: roof planes that lie in one
// plane and meet at a seam (a Stoss, as the edge kinds call a fold of less
// than SQUARE_DEGREES) are one face, however many pieces the data gives it
// (a slope typed round a dormer, rafters split in two). Each face has its
// number, its pieces, its area, pitch, fall and rafter length, and the
// running metres of each kind of its edges.
#pragma once

#include <cstdint>
#include <vector>

#include "roof/edge_kinds.h"
#include "roof/plane_figures.h"
#include "roof/roof_tables.h"

struct RoofFace {
    int16_t number;               // 1, 2, ... in the order of the faces' lowest plane numbers
    std::vector<int16_t> pieces;  // its roof planes, ascending
    // The figures of the face as one outline: pitch, percent, fall and
    // rafter over all its pieces; area and plan_area are the sums of its
    // pieces' areas as they are printed, to the hundredth, so that the
    // faces add up to the roof surface.
    PlaneFigures figures;
    // Metres of each kind of edge along the face's border, each edge to
    // the centimetre (a hip counts for both faces it divides; the seams
    // within the face are none of its border).
    double edge_sums[EDGE_KIND_COUNT];
};

// The faces of the roof planes among the figures, from the edges that join
// them.
std::vector<RoofFace> roof_faces(const RoofTables& tables, const std::vector<PlaneFigures>& planes,
                                 const std::vector<RoofEdge>& edges);

// The face that holds the plane, or nullptr for a wall, a floor or a plane
// without figures.
const RoofFace* face_of_plane(const std::vector<RoofFace>& faces, int16_t plane);
