// The roof check: whether the planes of the tables enclose a body whose
// volume the roof volume can be. It reads the point and plane tables it is
// given and changes nothing.
//
// Every plane with a non-empty list is looked at in its cleaned form: a
// point that follows itself is taken once, and a last point equal to the
// first is dropped (1,2,3,4,1 is the quadrilateral 1,2,3,4).
#pragma once

#include <cstdint>
#include <vector>

#include "roof/roof_tables.h"

// The kinds of findings, most important first. The message line shows a
// finding of the first kind that has any.
enum RoofFindingKind : int16_t {
    FINDING_MISSING_POINT,    // a number of the list names no point
    FINDING_TOO_FEW_POINTS,   // fewer than three different points
    FINDING_OPEN_EDGE,        // an edge that no other plane has: the body is not closed
    FINDING_CROWDED_EDGE,     // an edge that more than two planes have
    FINDING_REVERSED_PLANE,   // the plane is listed the other way round from its body
    FINDING_NOT_FLAT,         // a point lies off the plane by more than FLATNESS_TOLERANCE
    FINDING_NEGATIVE_VOLUME,  // a closed body whose planes are all listed clockwise
};

// How far a point may lie from its plane, in metres, before the plane counts
// as not flat: one centimetre, the step in which coordinates are stored.
constexpr double FLATNESS_TOLERANCE = 0.01;

// Room for the text of a finding: 70 characters, the width of the message
// field, and the terminator.
constexpr int FINDING_TEXT_SIZE = 71;

// One finding. Which fields mean something depends on the kind:
//   MISSING_POINT   plane; point_a = the number that names no point
//   TOO_FEW_POINTS  plane
//   OPEN_EDGE       plane = the one plane that has the edge; point_a -> point_b
//                   in that plane's order
//   CROWDED_EDGE    point_a -> point_b (the smaller number first);
//                   other_planes = every plane that has it, ascending;
//                   plane = the first of them
//   REVERSED_PLANE  plane = the plane to reverse; other_planes = every plane
//                   of that group (the smaller group of its body), ascending;
//                   neighbour = a plane of the other group that runs along the
//                   edge point_a -> point_b in the same direction (0 and no
//                   edge when the plane borders only planes of its own group).
//                   Sides are found by passing the orientation from plane to
//                   plane across edges of exactly two planes; a body whose
//                   sides contradict themselves (a surface with no inside,
//                   like a Moebius strip) is not reported.
//   NOT_FLAT        plane; point_a = the point farthest from the plane,
//                   distance = how far, in metres
//   NEGATIVE_VOLUME plane = the lowest plane of the body; other_planes = every
//                   plane of the body, ascending; distance = the body's volume
//                   in cubic metres (negative); whole_roof = the body has every
//                   plane with points
// Unused number fields are 0.
struct RoofFinding {
    RoofFindingKind kind;
    int16_t plane;
    int16_t point_a;
    int16_t point_b;
    int16_t neighbour;
    std::vector<int16_t> other_planes;
    double distance;
    bool whole_roof = false;
};

// Every finding over the current tables, ordered by kind (most important
// first) and within a kind by plane number, then by edge.
std::vector<RoofFinding> check_roof(const RoofTables& roof);
