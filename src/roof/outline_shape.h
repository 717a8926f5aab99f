// The outline's corners in whole centimetres, in which parallel sides and
// touching sides are told exactly, and the turns and meetings of segments
// between such points.
#pragma once

#include <vector>

#include "roof/roof_outline.h"

struct CentimetrePoint {
    long long x;
    long long y;
};

// The corners rounded to the nearest centimetre.
std::vector<CentimetrePoint> centimetre_corners(const Outline& outline);

// The sign of the turn from a to b to c: 1 left, -1 right, 0 in line.
int turn(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& c);
// Whether p lies in the box spanned by a and b (on the segment, when in line).
bool between(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& p);
// Whether the segments a-b and c-d have any point in common.
bool segments_meet(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& c,
                   const CentimetrePoint& d);
