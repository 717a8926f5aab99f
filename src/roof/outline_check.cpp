// Whether an outline can be worked out: its corners, sides and numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp437.h"
#include "roof/outline_roof.h"
#include "roof/outline_shape.h"
#include "roof/roof_file.h"

namespace {

// Sides and corners count from 0 in the result but from 1 in the text: side 0 reads "Seite 1". A
// format without %d ignores the numbers, so -1 can stand for none.
OutlineRoofResult problem(OutlineRoofProblem kind, int side, int other, const char* format) {
    char text[120];
    std::snprintf(text, sizeof text, format, side + 1, other + 1);
    return OutlineRoofResult{kind, side, other, text};
}

// The half centimetre admits values that still round to the end of the column: with an end at
// 327.67, 327.674 passes and 327.68 does not.
bool in_column(double metres) {
    return std::isfinite(metres) && metres >= COLUMN_LOWEST_METRES - 0.005 && metres <= COLUMN_HIGHEST_METRES + 0.005;
}

// Whether p lies within a centimetre of the segment a-b.
bool within_centimetre(const CentimetrePoint& a, const CentimetrePoint& b, const CentimetrePoint& p) {
    // t is the foot of the perpendicular, clamped so that past an end the distance to that end
    // counts. For a (0,0), b (100,0), p (50,1) gives t 0.5 and a squared distance of 1, just
    // within; p (103,0) gives 9, outside. a and b must differ, or this divides by zero.
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    const double px = static_cast<double>(p.x - a.x), py = static_cast<double>(p.y - a.y);
    const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy) <= 1.0;
}

}  // namespace

// Returns the first problem found, and later steps lean on earlier ones: numbers are tested before
// they become whole centimetres, and sides of no length are refused before distances to them are
// taken. Side i runs from corner i to corner i + 1, the last one back to corner 0.
OutlineRoofResult check_outline(const Outline& outline) {
    const int n = static_cast<int>(outline.corners.size());
    if (n < 3 || outline.sides.size() != outline.corners.size())
        return problem(OUTLINE_TOO_FEW_CORNERS, -1, -1, "Weniger als 3 Ecken.");
    if (!std::isfinite(outline.eave_height)) return problem(OUTLINE_BAD_NUMBER, -1, -1, "Traufhöhe ist keine Zahl."_cp);
    if (!in_column(outline.eave_height))
        return problem(OUTLINE_OUT_OF_RANGE, -1, -1, "Traufhöhe außerhalb von ±327,67 m."_cp);
    for (int i = 0; i < n; ++i) {
        const OutlineCorner& c = outline.corners[i];
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return problem(OUTLINE_BAD_NUMBER, i, -1, "Ecke %d: Koordinate ist keine Zahl.");
        if (!in_column(c.x) || !in_column(c.y))
            return problem(OUTLINE_OUT_OF_RANGE, i, -1, "Ecke %d liegt außerhalb von ±327,67 m."_cp);
    }
    bool any_roof = false;
    for (int i = 0; i < n; ++i) {
        const OutlineSide& s = outline.sides[i];
        // A gable's pitch is not looked at, whatever it holds.
        if (s.kind == SIDE_GABLE) continue;
        any_roof = true;
        if (!std::isfinite(s.pitch_degrees) || s.pitch_degrees <= 0.0 || s.pitch_degrees >= 90.0)
            return problem(OUTLINE_BAD_PITCH, i, -1, "Seite %d: Neigung nicht zwischen 0 und 90 Grad.");
        if (s.kind == SIDE_HALF_HIP && (!std::isfinite(s.half_hip_height) || s.half_hip_height <= 0.0))
            return problem(OUTLINE_BAD_HALF_HIP, i, -1, "Seite %d: Krüppelwalm ohne Höhe."_cp);
        if (s.kind == SIDE_HALF_HIP && !in_column(outline.eave_height + s.half_hip_height))
            return problem(OUTLINE_OUT_OF_RANGE, i, -1, "Seite %d: Krüppelwalm über 327,67 m."_cp);
    }
    const std::vector<CentimetrePoint> p = centimetre_corners(outline);
    // Goes before the side lengths, so that neighbours on one spot are reported as a double corner
    // and not as a short side.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (p[i].x == p[j].x && p[i].y == p[j].y)
                return problem(OUTLINE_DOUBLE_CORNER, i, j, "Ecke %d und Ecke %d liegen aufeinander.");
    for (int i = 0; i < n; ++i) {
        const long long dx = p[(i + 1) % n].x - p[i].x, dy = p[(i + 1) % n].y - p[i].y;
        // Squared whole centimetres: a step of (1,0) is refused, (1,1) at about 1.41 cm passes.
        if (dx * dx + dy * dy <= 1)
            return problem(OUTLINE_SHORT_SIDE, i, -1, "Seite %d ist nicht länger als 1 cm."_cp);
    }
    for (int i = 0; i < n; ++i) {
        const CentimetrePoint &a = p[i], &b = p[(i + 1) % n];
        // A corner within the check's centimetre of another side would be
        // one point with it in the check's eyes.
        for (int k = 0; k < n; ++k)
            if (k != i && k != (i + 1) % n && within_centimetre(a, b, p[k]))
                return problem(OUTLINE_SIDES_TOUCH, i, (k + n - 1) % n,
                               "Seite %d und Seite %d kreuzen oder berühren sich."_cp);
    }
    for (int i = 0; i < n; ++i) {
        const CentimetrePoint &a = p[i], &b = p[(i + 1) % n];
        for (int j = i + 1; j < n; ++j) {
            const CentimetrePoint &c = p[j], &d = p[(j + 1) % n];
            // Neighbours share a corner, b = c for next and d = a for last, and meeting there must
            // not count; only folding back does. With a (0,0) and b (100,0), d (200,0) runs
            // straight on and passes, d (40,0) does not.
            const bool next = j == i + 1, last = i == 0 && j == n - 1;
            bool meet;
            if (next) meet = turn(a, b, d) == 0 && between(a, b, d);         // d folds back onto a-b
            else if (last) meet = turn(c, d, b) == 0 && between(c, d, b);    // b folds back onto c-d
            else meet = segments_meet(a, b, c, d);
            // The other way round, when the second side is the longer: d (-50,0) lies off a-b, but
            // c-d runs over a.
            if (next && turn(a, b, d) == 0 && between(c, d, a)) meet = true;
            if (last && turn(a, b, c) == 0 && between(a, b, c)) meet = true;
            if (meet) return problem(OUTLINE_SIDES_TOUCH, i, j, "Seite %d und Seite %d kreuzen oder berühren sich."_cp);
        }
    }
    // Reported last, so faults in the corners and sides come first.
    if (!any_roof) return problem(OUTLINE_ALL_GABLES, -1, -1, "Alle Seiten sind Giebel: kein Dach.");
    // Here the value says only that no problem was found; no roof has been made yet.
    return OutlineRoofResult{OUTLINE_ROOF_BUILT, -1, -1, ""};
}
