#include "roof/plane_flatness.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "roof/plane_measure.h"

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
    Point centre;
    Point unit_normal;
};

using Outline = std::vector<const Point*>;

// The plane through the outline's centre with its Newell normal.
MeanPlane mean_plane(const Outline& outline) {
    const Point n = newell_normal(outline);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length < AREA_EPSILON || outline.empty()) return MeanPlane{false, {}, {}};
    Point c{0.0, 0.0, 0.0};
    for (const Point* p : outline) c = Point{c.x + p->x, c.y + p->y, c.z + p->z};
    const double count = static_cast<double>(outline.size());
    return MeanPlane{true, Point{c.x / count, c.y / count, c.z / count},
                     Point{n.x / length, n.y / length, n.z / length}};
}

// How far p lies above the plane, along its normal.
double height_over(const MeanPlane& plane, const Point& p) {
    const Point& c = plane.centre;
    const Point& n = plane.unit_normal;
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
    Point d{0.0, 0.0, 0.0};
    for (int round = 0; round < MOVE_ROUNDS; ++round)
        for (const MeanPlane& plane : planes) {
            const Point moved{corner.x + d.x, corner.y + d.y, corner.z + d.z};
            const double off = height_over(plane, moved);
            const Point& n = plane.unit_normal;
            d = Point{d.x - off * n.x, d.y - off * n.y, d.z - off * n.z};
        }
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// One edge's share of Newell's normal.
Point newell_term(const Point& a, const Point& b) {
    return Point{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
}

// An outline's Newell normal and the sum of its points, from which those of
// the outline without one corner follow without going round it again.
struct OutlineSums {
    Point normal;
    Point point_sum;
    bool repeats;  // a point stands in the outline more than once
    // The corners by their distance from the outline's own plane, farthest
    // first: those are the likeliest to show soon that a rest is far off.
    std::vector<std::size_t> farthest_first;
};

// Whether a point stands in the outline more than once.
bool has_repeats(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        for (std::size_t j = i + 1; j < outline.size(); ++j)
            if (outline[i] == outline[j]) return true;
    return false;
}

OutlineSums sums_of(const Outline& outline, const MeanPlane& plane) {
    Point sum{0.0, 0.0, 0.0};
    for (const Point* p : outline) sum = Point{sum.x + p->x, sum.y + p->y, sum.z + p->z};
    OutlineSums sums{newell_normal(outline), sum, has_repeats(outline), {}};
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(outline.size());
    for (std::size_t j = 0; j < outline.size(); ++j) order.push_back({-std::fabs(height_over(plane, *outline[j])), j});
    std::sort(order.begin(), order.end());
    sums.farthest_first.reserve(outline.size());
    for (const auto& [off, j] : order) sums.farthest_first.push_back(j);
    return sums;
}

// The removal's first two figures, which decide but for ties. The rest's
// normal is the outline's with the two edges at the corner replaced by the
// one that joins its neighbours. Once the rest is found farther off than
// `enough`, how much farther does not matter and is not measured.
Removal first_figures(const Outline& outline, const OutlineSums& sums, std::size_t k, double enough) {
    const std::size_t n = outline.size();
    const Point* corner = outline[k];
    if (sums.repeats && std::count(outline.begin(), outline.end(), corner) > 1) {
        const Outline rest = without(outline, corner);
        const MeanPlane plane = mean_plane(rest);
        if (!plane.exists) return Removal{HUGE_VAL, 0.0, 0, 0, HUGE_VAL};
        return Removal{largest_distance(rest), std::fabs(height_over(plane, *corner)), 0, 0, 0.0};
    }
    const Point& before = *outline[(k + n - 1) % n];
    const Point& after = *outline[(k + 1) % n];
    const Point out_1 = newell_term(before, *corner), out_2 = newell_term(*corner, after), in = newell_term(before, after);
    const Point normal{sums.normal.x - out_1.x - out_2.x + in.x, sums.normal.y - out_1.y - out_2.y + in.y,
                         sums.normal.z - out_1.z - out_2.z + in.z};
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (length < AREA_EPSILON) return Removal{HUGE_VAL, 0.0, 0, 0, HUGE_VAL};
    const double count = static_cast<double>(n - 1);
    const MeanPlane plane{true,
                          Point{(sums.point_sum.x - corner->x) / count, (sums.point_sum.y - corner->y) / count,
                                  (sums.point_sum.z - corner->z) / count},
                          Point{normal.x / length, normal.y / length, normal.z / length}};
    double rest_off = 0.0;
    for (std::size_t i = 0; i < n && rest_off <= enough; ++i)
        if (const std::size_t j = sums.farthest_first[i]; j != k)
            rest_off = std::max(rest_off, std::fabs(height_over(plane, *outline[j])));
    return Removal{rest_off, std::fabs(height_over(plane, *corner)), 0, 0, 0.0};
}

// The figures that break a tie, over the outlines that hold the corner.
void tie_figures(const std::vector<Outline>& outlines, const std::vector<bool>& bent,
                 const std::vector<std::size_t>& holding, const Point* corner, Removal& removal) {
    std::vector<MeanPlane> others;
    for (std::size_t i : holding) {
        if (bent[i]) ++removal.in_bent;
        const MeanPlane other = mean_plane(without(outlines[i], corner));
        if (!other.exists) continue;
        others.push_back(other);
        if (level_or_upright(other)) ++removal.square_rests;
    }
    removal.move = smallest_move(others, *corner);
}

bool blames_better(const Removal& a, const Removal& b) {
    if (a.in_bent != b.in_bent) return a.in_bent > b.in_bent;
    if (a.square_rests != b.square_rests) return a.square_rests > b.square_rests;
    if (std::fabs(a.move - b.move) > TIE_EPSILON) return a.move < b.move;
    return a.corner_off > b.corner_off + TIE_EPSILON;
}

// Per point: the outlines of four or more points that hold it.
std::map<const Point*, std::vector<std::size_t>> outlines_per_point(const std::vector<Outline>& outlines) {
    std::map<const Point*, std::vector<std::size_t>> holding;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (outlines[i].size() < 4) continue;
        for (const Point* p : outlines[i]) {
            std::vector<std::size_t>& list = holding[p];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    }
    return holding;
}

// The corner to blame in a bent outline, with its removal's figures: the
// flattest rest first; only the corners that tie for it are weighed further.
std::pair<std::size_t, Removal> blamed_corner(const std::vector<Outline>& outlines, const std::vector<bool>& bent,
                                              std::map<const Point*, std::vector<std::size_t>>& holding,
                                              std::size_t index, const MeanPlane& plane) {
    const Outline& outline = outlines[index];
    const OutlineSums sums = sums_of(outline, plane);
    std::vector<Removal> removals;
    removals.reserve(outline.size());
    double flattest = HUGE_VAL;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        removals.push_back(first_figures(outline, sums, k, flattest + TIE_EPSILON));
        flattest = std::min(flattest, removals.back().rest_off);
    }
    std::vector<std::size_t> tied;
    for (std::size_t k = 0; k < outline.size(); ++k)
        if (removals[k].rest_off <= flattest + TIE_EPSILON) tied.push_back(k);
    std::size_t blamed = tied.front();
    if (tied.size() == 1) return {blamed, removals[blamed]};
    // Which outlines hold which point is needed only for ties, and then
    // found once.
    if (holding.empty()) holding = outlines_per_point(outlines);
    for (std::size_t k : tied) {
        tie_figures(outlines, bent, holding[outline[k]], outline[k], removals[k]);
        if (k != blamed && blames_better(removals[k], removals[blamed])) blamed = k;
    }
    return {blamed, removals[blamed]};
}

}  // namespace

std::vector<NotFlatPlane> planes_not_flat(const std::vector<Outline>& outlines) {
    std::vector<bool> bent(outlines.size(), false);
    std::vector<MeanPlane> planes(outlines.size(), MeanPlane{false, {}, {}});
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (outlines[i].size() < 4) continue;
        planes[i] = mean_plane(outlines[i]);
        double largest = 0.0;
        if (planes[i].exists)
            for (const Point* p : outlines[i]) largest = std::max(largest, std::fabs(height_over(planes[i], *p)));
        bent[i] = largest > BENT_AT_ALL;
    }
    std::map<const Point*, std::vector<std::size_t>> holding;
    std::vector<NotFlatPlane> found;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (!bent[i]) continue;
        const auto [blamed, removal] = blamed_corner(outlines, bent, holding, i, planes[i]);
        if (std::max(removal.rest_off, removal.corner_off) > FLATNESS_TOLERANCE + DISTANCE_EPSILON)
            found.push_back(NotFlatPlane{i, blamed, removal.corner_off});
    }
    return found;
}
