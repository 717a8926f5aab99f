// A building's outline as a roofer gives it: the corners in plan, the height
// of the eaves and, for each side, whether a roof face rises from it at a
// pitch or the side ends in a gable wall. The outline file is read into this
// record, and the roof body is worked out from it.
#pragma once

#include <vector>

// What stands on one side of the outline.
enum OutlineSideKind {
    SIDE_PITCHED,   // the eave of a roof face rising inwards at `pitch_degrees`
    SIDE_GABLE,     // an upright gable wall; the faces beside it end in verges against it
    SIDE_HALF_HIP,  // a gable wall up to `half_hip_height` above the eaves, above it a hip face
                    // at `pitch_degrees`
};

// One side of the outline, from its corner to the next one.
struct OutlineSide {
    OutlineSideKind kind;
    double pitch_degrees;    // SIDE_PITCHED, SIDE_HALF_HIP: more than 0, less than 90
    double half_hip_height;  // SIDE_HALF_HIP: metres above the eaves; else 0
};

// One corner in plan, metres, in whole centimetres.
struct OutlineCorner {
    double x;
    double y;
};

// A closed outline: side i runs from corner i to corner i + 1, the last one
// back to the first. The corners may run either way round; the reader has
// already refused outlines that cross or touch themselves, corners typed
// twice, sides shorter than 1 cm and fewer than 3 corners.
struct Outline {
    std::vector<OutlineCorner> corners;
    std::vector<OutlineSide> sides;  // as many as corners
    double eave_height;              // metres; the base of the body lies at this height
};
