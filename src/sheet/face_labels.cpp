/*
 * Finds places for a label inside a polygon and tests boxes and lines against it, all in paper
 * coordinates. The signed depth of a point, its distance to the nearest side and negative outside,
 * drives both searches: polygon_pole refines a grid around the deepest point, and spots_inside
 * ranks that pole with the points of one coarse grid. The box tests combine the point tests with
 * line_crosses_box. Nothing is kept between calls, and polygons close themselves, the last corner
 * joining the first.
 */
#include "sheet/face_labels.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int GRID = 16;        // cells of the search grid along the polygon's longer extent
constexpr int REFINEMENTS = 6;  // times the grid is laid again, finer, around the best point
constexpr std::size_t MOST_SPOTS = 64;  // the deepest spots tried, enough for a label that fits at all

// Clamping t to 0..1 measures to the nearer end where the foot of the perpendicular falls beyond
// the piece; a piece of no length counts as its point a.
double distance_to_line(Paper p, const PaperLine& line) {
    const double dx = line.b.x - line.a.x, dy = line.b.y - line.a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - line.a.x) * dx + (p.y - line.a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (line.a.x + t * dx), p.y - (line.a.y + t * dy));
}

// Inside distance: the distance to the sides, negative outside.
double depth(Paper p, const std::vector<Paper>& polygon) {
    const double d = distance_to_sides(p, polygon);
    return point_in_polygon(p, polygon) ? d : -d;
}

double cross(Paper o, Paper a, Paper b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Compares bounding ranges only, so it holds just for a p already known to lie on the line through
// o and a, where cross gives 0.
bool on_piece(Paper o, Paper a, Paper p) {
    return std::min(o.x, a.x) <= p.x && p.x <= std::max(o.x, a.x) && std::min(o.y, a.y) <= p.y && p.y <= std::max(o.y, a.y);
}

}  // namespace

Rect polygon_bounds(const std::vector<Paper>& polygon) {
    double left = polygon[0].x, right = left, top = polygon[0].y, bottom = top;
    for (const Paper& p : polygon) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

bool point_in_polygon(Paper p, const std::vector<Paper>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Paper a = polygon[i], b = polygon[j];
        // The half-open test of heights counts a corner level with p for one of its two sides at
        // most when the outline passes through, and skips level sides, so the division never meets
        // zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double distance_to_sides(Paper p, const std::vector<Paper>& polygon) {
    double nearest = INFINITY;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        nearest = std::min(nearest, distance_to_line(p, {polygon[j], polygon[i]}));
    return nearest;
}

Pole polygon_pole(const std::vector<Paper>& polygon) {
    Paper middle{0.0, 0.0};
    for (const Paper& p : polygon) middle.x += p.x / polygon.size(), middle.y += p.y / polygon.size();
    if (polygon.size() < 3) return {middle, 0.0};
    const Rect box = polygon_bounds(polygon);
    // A longer extent of 80 mm starts with cells of 5 mm; the seventh and last round has 5 / 4096,
    // about 0.001 mm.
    double cell = std::max(box.width, box.height) / GRID;
    if (cell <= 0.0) return {middle, 0.0};
    Pole best{middle, depth(middle, polygon)};
    Rect area = box;
    for (int round = 0; round <= REFINEMENTS; ++round) {
        for (double y = area.y + cell / 2; y < area.y + area.height; y += cell)
            for (double x = area.x + cell / 2; x < area.x + area.width; x += cell) {
                const double d = depth({x, y}, polygon);
                if (d > best.distance) best = {{x, y}, d};
            }
        // Around the best point, a cell each way, four times finer.
        area = {best.at.x - cell, best.at.y - cell, 2 * cell, 2 * cell};
        // Only after the area is set from the old cell: two old cells across then make eight new
        // ones, 64 points a round.
        cell /= 4.0;
    }
    // No point tried lies inside, as with a sliver thinner than the grid finds; callers tell this
    // by the distance 0.
    if (best.distance <= 0.0) return {middle, 0.0};
    return best;
}

bool box_in_polygon(const Rect& box, const std::vector<Paper>& polygon, double margin) {
    const Paper corners[4] = {{box.x, box.y}, {box.x + box.width, box.y}, {box.x + box.width, box.y + box.height},
                              {box.x, box.y + box.height}};
    for (const Paper& c : corners)
        if (!point_in_polygon(c, polygon) || distance_to_sides(c, polygon) < margin) return false;
    // Four clear corners are not enough: a notch of a bent polygon can reach in between them, so
    // no side may cross the box widened by the margin either.
    const Rect wider{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        if (line_crosses_box({polygon[j], polygon[i]}, wider)) return false;
    return true;
}

bool box_meets_polygon(const Rect& box, const std::vector<Paper>& polygon) {
    // One corner of the box is enough: where no side meets the box, it lies wholly inside or
    // wholly outside.
    if (polygon.empty() || point_in_polygon({box.x, box.y}, polygon)) return !polygon.empty();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        if (line_crosses_box({polygon[j], polygon[i]}, box)) return true;
    return false;
}

bool lines_cross(const PaperLine& a, const PaperLine& b) {
    const double d1 = cross(b.a, b.b, a.a), d2 = cross(b.a, b.b, a.b), d3 = cross(a.a, a.b, b.a), d4 = cross(a.a, a.b, b.b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A cross product of exactly 0 puts an end on the other piece's line; the range check then
    // tells a touch from mere alignment.
    return (d1 == 0 && on_piece(b.a, b.b, a.a)) || (d2 == 0 && on_piece(b.a, b.b, a.b)) ||
           (d3 == 0 && on_piece(a.a, a.b, b.a)) || (d4 == 0 && on_piece(a.a, a.b, b.b));
}

std::vector<Paper> spots_inside(const std::vector<Paper>& polygon) {
    if (polygon.size() < 3) return {};
    const Pole pole = polygon_pole(polygon);
    const Rect box = polygon_bounds(polygon);
    // The same grid as the first round of polygon_pole, so no spot here is deeper than the pole,
    // and the stable sort keeps the pole first among equals.
    const double cell = std::max(box.width, box.height) / GRID;
    std::vector<std::pair<double, Paper>> spots;
    if (pole.distance > 0.0) spots.push_back({pole.distance, pole.at});
    if (cell > 0.0)
        for (double y = box.y + cell / 2; y < box.y + box.height; y += cell)
            for (double x = box.x + cell / 2; x < box.x + box.width; x += cell) {
                const double d = depth({x, y}, polygon);
                if (d > 0.0) spots.push_back({d, {x, y}});
            }
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Paper> out;
    for (const auto& [d, p] : spots)
        if (out.size() < MOST_SPOTS) out.push_back(p);
    return out;
}
