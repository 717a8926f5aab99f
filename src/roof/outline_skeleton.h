// The weighted straight skeleton of an outline, worked out as a rising
// wavefront: every side of the outline moves inwards as the height rises,
// a pitched side by the cotangent of its pitch per metre of height, a gable
// side not at all (it stays where it stands and becomes an upright wall).
// Where the moving sides meet, the corners of the wavefront trace the hips,
// valleys and ridges; each side sweeps the plan of its own roof face.
//
// Events are found one at a time in height order: a side of the wavefront
// shrinking to nothing (edge event), a reflex corner running into a side
// that is not its neighbour (split event). Everything that happens at the
// same height within a micrometre is handled as one event, so a square
// closes in one point and a rectangle in one ridge.
#pragma once

#include <vector>

// One side of the wavefront's start, the outline counter-clockwise in plan.
struct SkeletonSide {
    double speed_below;   // metres inwards per metre of height below `switch_height`
    double switch_height; // where the speed changes (a half-hip's gable ends); huge for none
    double speed_above;   // metres inwards per metre of height above it
};

// A point of the skeleton: plan position and height above the eaves.
struct SkeletonNode {
    double x;
    double y;
    double h;
};

// The boundary of one face of the skeleton, counter-clockwise seen from
// outside the body (from above for a roof face, from outside the building
// for an upright one). A half-hip's hip face may come in several pieces,
// one per part of its side that the wavefront had cut apart below the
// height where the gable ends; each is a face of its own here.
struct SkeletonFace {
    int side;             // the side of the outline that sweeps it; -1 for a level roof closing a
                          // part of the plan that walls surround on every side
    bool upper;           // a half-hip's hip face above its gable wall
    bool upright;         // the side stands still while it is swept: a wall
    std::vector<int> nodes;
};

enum SkeletonOutcome {
    SKELETON_BUILT,
    SKELETON_COLLINEAR_SPEEDS,  // two sides in one line with different pitches
    SKELETON_FAILED,            // the wavefront could not be followed to its end
};

struct Skeleton {
    SkeletonOutcome outcome;
    int side;  // SKELETON_COLLINEAR_SPEEDS: the first of the two sides
    std::vector<SkeletonNode> nodes;  // the corners of the outline first, in order
    std::vector<SkeletonFace> faces;
};

// `corners` in metres, counter-clockwise, corner i to i + 1 being side i;
// `direction_cm` the whole-centimetre vector of each side, which tells
// exactly which sides are parallel.
struct SkeletonCorner {
    double x;
    double y;
    long long dx_cm;
    long long dy_cm;
};

Skeleton weighted_skeleton(const std::vector<SkeletonCorner>& corners, const std::vector<SkeletonSide>& sides);
