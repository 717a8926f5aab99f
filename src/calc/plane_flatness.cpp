#include "calc/plane_flatness.h"

#include <algorithm>
#include <cmath>

#include "calc/newell_normal.h"

namespace {

// A normal shorter than this belongs to an outline without area, which has
// no plane to measure against.
constexpr double AREA_EPSILON = 1e-9;
// Lets a point lifted by exactly the tolerance count as flat despite the
// rounding of its coordinates.
constexpr double DISTANCE_EPSILON = 1e-9;
// Outlines bent by less than this, in metres, are flat as far as centimetre
// coordinates go, and need no corner named.
constexpr double BENT_AT_ALL = 1e-6;
// Removals whose rests are flat to within this many metres do equally well.
constexpr double TIE_EPSILON = 1e-6;
// Rounds of projections that find the smallest move of a corner.
constexpr int MOVE_ROUNDS = 64;
// A unit normal this close to upright or to level makes its plane level or
// upright: far below what a centimetre over the largest roof tilts.
constexpr double SQUARE_EPSILON = 1e-9;

// A plane through `centre` with a normal of unit length.
struct MeanPlane {
    bool exists;
    Vector3 centre;
    Vector3 unit_normal;
};

using Outline = std::vector<const Point*>;

// The plane through the outline's centre with its Newell normal.
MeanPlane mean_plane(const Outline& outline) {
    const Vector3 n = newell_normal(outline);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length < AREA_EPSILON || outline.empty()) return MeanPlane{false, {}, {}};
    Vector3 c{0.0, 0.0, 0.0};
    for (const Point* p : outline) c = Vector3{c.x + p->x, c.y + p->y, c.z + p->z};
    const double count = static_cast<double>(outline.size());
    return MeanPlane{true, Vector3{c.x / count, c.y / count, c.z / count},
                     Vector3{n.x / length, n.y / length, n.z / length}};
}

// How far p lies above the plane, along its normal.
double height_over(const MeanPlane& plane, const Point& p) {
    const Vector3& c = plane.centre;
    const Vector3& n = plane.unit_normal;
    return (p.x - c.x) * n.x + (p.y - c.y) * n.y + (p.z - c.z) * n.z;
}

double largest_distance(const Outline& outline) {
    const MeanPlane plane = mean_plane(outline);
    double largest = 0.0;
    if (plane.exists)
        for (const Point* p : outline) largest = std::max(largest, std::fabs(height_over(plane, *p)));
    return largest;
}

Outline without(const Outline& outline, const Point* corner) {
    Outline rest;
    for (const Point* p : outline)
        if (p != corner) rest.push_back(p);
    return rest;
}

// What removing one corner leaves: how far the rest is from flat, how far
// the corner lies from the rest's plane; in how many bent outlines the
// corner lies, in how many of those of four or more points that hold it the
// others lie in a level or upright plane (a corner that spoils a level base
// is more likely wrong than one that would tilt it), and how far it must
// move to lie in the plane of the others in each of them.
struct Removal {
    double rest_off;
    double corner_off;
    int in_bent;
    int square_rests;
    double move;
};

bool level_or_upright(const MeanPlane& plane) {
    const double z = std::fabs(plane.unit_normal.z);
    return z >= 1.0 - SQUARE_EPSILON || z <= SQUARE_EPSILON;
}

// The shortest move that puts the corner into each of the planes, found by
// projecting onto them in turn from no move at all.
double smallest_move(const std::vector<MeanPlane>& planes, const Point& corner) {
    Vector3 d{0.0, 0.0, 0.0};
    for (int round = 0; round < MOVE_ROUNDS; ++round)
        for (const MeanPlane& plane : planes) {
            const Point moved{corner.x + d.x, corner.y + d.y, corner.z + d.z};
            const double off = height_over(plane, moved);
            const Vector3& n = plane.unit_normal;
            d = Vector3{d.x - off * n.x, d.y - off * n.y, d.z - off * n.z};
        }
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Removal removal_of(const std::vector<Outline>& outlines, const std::vector<bool>& bent, std::size_t index,
                   const Point* corner) {
    const Outline rest = without(outlines[index], corner);
    const MeanPlane plane = mean_plane(rest);
    if (!plane.exists) return Removal{HUGE_VAL, 0.0, 0, 0, HUGE_VAL};
    Removal removal{largest_distance(rest), std::fabs(height_over(plane, *corner)), 0, 0, 0.0};
    std::vector<MeanPlane> others;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Outline& outline = outlines[i];
        if (outline.size() < 4 || std::find(outline.begin(), outline.end(), corner) == outline.end()) continue;
        if (bent[i]) ++removal.in_bent;
        const MeanPlane other = mean_plane(without(outline, corner));
        if (!other.exists) continue;
        others.push_back(other);
        if (level_or_upright(other)) ++removal.square_rests;
    }
    removal.move = smallest_move(others, *corner);
    return removal;
}

bool blames_better(const Removal& a, const Removal& b) {
    if (std::fabs(a.rest_off - b.rest_off) > TIE_EPSILON) return a.rest_off < b.rest_off;
    if (a.in_bent != b.in_bent) return a.in_bent > b.in_bent;
    if (a.square_rests != b.square_rests) return a.square_rests > b.square_rests;
    if (std::fabs(a.move - b.move) > TIE_EPSILON) return a.move < b.move;
    return a.corner_off > b.corner_off + TIE_EPSILON;
}

}  // namespace

std::vector<NotFlatPlane> planes_not_flat(const std::vector<Outline>& outlines) {
    std::vector<bool> bent(outlines.size(), false);
    for (std::size_t i = 0; i < outlines.size(); ++i)
        bent[i] = outlines[i].size() >= 4 && largest_distance(outlines[i]) > BENT_AT_ALL;
    std::vector<NotFlatPlane> found;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (!bent[i]) continue;
        const Outline& outline = outlines[i];
        std::size_t blamed = 0;
        Removal best = removal_of(outlines, bent, i, outline[0]);
        for (std::size_t k = 1; k < outline.size(); ++k) {
            const Removal removal = removal_of(outlines, bent, i, outline[k]);
            if (blames_better(removal, best)) best = removal, blamed = k;
        }
        if (std::max(best.rest_off, best.corner_off) > FLATNESS_TOLERANCE + DISTANCE_EPSILON)
            found.push_back(NotFlatPlane{i, blamed, best.corner_off});
    }
    return found;
}
