// The roof a roofer covers and bills: the body ends at the wall line, the
// covering reaches past it by the overhangs. Both are measured level, in
// metres: `eaves` out from the free low and high edges of each face
// (Traufe, Pultfirst, and the rim of a flat roof, Dachrand), `verges` out
// from its verges (Ortgang). Edges between faces (First, Grat, Kehle,
// Knick) and against a wall above (Anschluss) stay where they are: they
// only grow to meet the moved edges, so a ridge reaches out to the gable's
// overhang and a hip to the eave's corner.
//
// Each face's outline is taken in plan, its free edges moved outward by
// their overhang, the corners put where the moved lines meet, and the
// outline lifted back into the face's plane: the covered area is the plan
// area over the cosine of the pitch, and each edge is measured there along
// the face, so a verge gains the eave overhang along the slope.
#pragma once

#include "roof/roof_faces.h"

struct Overhang {
    double eaves;   // metres, level
    double verges;  // metres, level
};

// The figures of one face with its overhang.
struct CoveredFace {
    double area;                        // square metres, the covered area of the face
    double edge_sums[EDGE_KIND_COUNT];  // metres per kind of its border, each edge to the centimetre
};

// The covered figures of the face, from the edges of the take-off.
CoveredFace covered_face(const RoofTables& tables, const RoofFace& face, const std::vector<RoofEdge>& edges,
                         const Overhang& overhang);
