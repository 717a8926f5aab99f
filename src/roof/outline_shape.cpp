/*
 * Rounds the corners to integers first, so that turn, and segments_meet built on it, decide by
 * exact signs without a tolerance.
 */
#include "roof/outline_shape.h"

#include <algorithm>
#include <cmath>

std::vector<CentimetrePoint> centimetre_corners(const Outline& outline) {
    std::vector<CentimetrePoint> corners;
    for (const OutlineCorner& c : outline.corners)
        corners.push_back(CentimetrePoint{std::lround(c.x * 100.0), std::lround(c.y * 100.0)});
    return corners;
}

int turn(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& c) {
    // Twice the signed area of the triangle: (0,0), (100,0), (100,50) give 100 * 50 - 0 * 100 =
    // 5000, a left turn.
    const long long t = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (t > 0) - (t < 0);
}

bool between(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_meet(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& c,
                   const CentimetrePoint& d) {
    const int t1 = turn(a, b, c), t2 = turn(a, b, d), t3 = turn(c, d, a), t4 = turn(c, d, b);
    // A zero turn makes its product 0, so touching ends fall through to the tests below.
    if (t1 * t2 < 0 && t3 * t4 < 0) return true;
    // The box test keeps segments in one line but apart from counting as meeting.
    return (t1 == 0 && between(a, b, c)) || (t2 == 0 && between(a, b, d)) || (t3 == 0 && between(c, d, a)) ||
           (t4 == 0 && between(c, d, b));
}
