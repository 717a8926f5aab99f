// Which planes are not flat, and which corner of each to blame.
#pragma once

#include <cstddef>
#include <vector>

#include "roof/roof_tables.h"

// How far a point may lie from its plane, in metres, before the plane counts
// as not flat: one centimetre, the step in which coordinates are stored.
constexpr double FLATNESS_TOLERANCE = 0.01;

// An outline that is not flat: which one, the corner to blame (an index into
// it) and how far that corner lies from the plane of the others, in metres.
struct NotFlatPlane {
    std::size_t outline;
    std::size_t corner;
    double distance;
};

// The outlines (the points of each plane in list order) that are not flat.
// In each outline that is bent at all, the corner to blame is the one whose
// removal leaves the others flattest; where several do equally well (in a
// quadrilateral every corner left out leaves a flat triangle), the one that
// lies in the most bent outlines, then the one for which the others lie in
// a level or upright plane in the most outlines of four or more points that
// hold it, then the one that the shortest move puts into the plane of the
// others in each of those outlines, then the one farthest off. The outline
// is not flat when that corner lies more than the tolerance off the plane
// of the others, or the others lie more than it off their own plane.
std::vector<NotFlatPlane> planes_not_flat(const std::vector<std::vector<const Point*>>& outlines);
