#include "roof/plane_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <cmath>

#include "roof/outline_shape.h"
#include "roof/plane_flatness.h"
#include "roof/plane_measure.h"

namespace {

// Flat enough for the check, with room for the error of its arithmetic.
constexpr double FLATNESS_MARGIN = FLATNESS_TOLERANCE - 1e-6;
// Metres within which the check takes two corners' leaving out to leave
// the others equally flat, with room for the error of arithmetic done in
// another order.
constexpr double BLAME_TIE = 1e-6 + 1e-9;
// Centimetres within which the check takes a corner to lie on an edge.
constexpr double SPIKE_WIDTH = 1.0;
// Centimetres a seam keeps from every other corner of its plane: more than
// the check's centimetre within which it would join them.
constexpr double SEAM_CLEARANCE = 2.0;

// A corner seen in the plane of its polygon.
using Flat = CentimetrePoint;

// The polygon seen along the axis its plane faces most, corners doubled so
// that the middle of a diagonal is a whole point too.
std::vector<Flat> flattened(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners) {
    long long nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CentimetreCorner& a = points[corners[i]];
        const CentimetreCorner& b = points[corners[(i + 1) % corners.size()]];
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
    }
    std::vector<Flat> flat;
    for (int index : corners) {
        const CentimetreCorner& p = points[index];
        if (std::llabs(nz) >= std::llabs(nx) && std::llabs(nz) >= std::llabs(ny)) flat.push_back(Flat{2 * p.x, 2 * p.y});
        else if (std::llabs(ny) >= std::llabs(nx)) flat.push_back(Flat{2 * p.z, 2 * p.x});
        else flat.push_back(Flat{2 * p.y, 2 * p.z});
    }
    return flat;
}

bool inside(const std::vector<Flat>& polygon, const Flat& p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Flat &a = polygon[i], &b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double u = static_cast<double>(a.x) + static_cast<double>(p.y - a.y) * static_cast<double>(b.x - a.x) /
                                                            static_cast<double>(b.y - a.y);
            if (static_cast<double>(p.x) < u) in = !in;
        }
    }
    return in;
}

// Whether the diagonal from corner a to corner b runs inside the polygon
// and touches its boundary only at its two ends.
bool is_diagonal(const std::vector<Flat>& polygon, std::size_t a, std::size_t b) {
    const std::size_t n = polygon.size();
    if ((a + 1) % n == b || (b + 1) % n == a) return false;
    for (std::size_t c = 0; c < n; ++c)
        if (c != a && c != b && turn(polygon[a], polygon[b], polygon[c]) == 0 &&
            between(polygon[a], polygon[b], polygon[c]))
            return false;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t l = (k + 1) % n;
        if (k == a || k == b || l == a || l == b) continue;
        if (segments_meet(polygon[a], polygon[b], polygon[k], polygon[l])) return false;
    }
    const Flat middle{(polygon[a].x + polygon[b].x) / 2, (polygon[a].y + polygon[b].y) / 2};
    return inside(polygon, middle);
}

// What leaving one corner out of a polygon shows: how far the other
// corners lie from the plane through their centre with their Newell normal
// (the plane the check measures against), and how far the corner left out
// lies from it, in metres; `exists` false when the others span no area.
struct LeftOut {
    bool exists;
    double rest_off;
    double corner_off;
};

LeftOut leave_out(const std::vector<Point>& corners, std::size_t left_out) {
    std::vector<const Point*> rest;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (i != left_out) rest.push_back(&corners[i]);
    const Point n = newell_normal(rest);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length < 1e-9) return LeftOut{false, HUGE_VAL, HUGE_VAL};
    double cx = 0, cy = 0, cz = 0;
    for (const Point* p : rest) cx += p->x, cy += p->y, cz += p->z;
    const double count = static_cast<double>(rest.size());
    cx /= count, cy /= count, cz /= count;
    auto off = [&](const Point& p) { return std::fabs(((p.x - cx) * n.x + (p.y - cy) * n.y + (p.z - cz) * n.z) / length); };
    LeftOut figures{true, 0.0, off(corners[left_out])};
    for (const Point* p : rest) figures.rest_off = std::max(figures.rest_off, off(*p));
    return figures;
}

// How far the other corners of the polygon lie from the diagonal from
// corner a to corner b, in centimetres: a seam that passes within the check's
// centimetre of a corner would be split there.
double clearance(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners, std::size_t a,
                 std::size_t b) {
    const CentimetreCorner &p = points[corners[a]], &q = points[corners[b]];
    const double dx = static_cast<double>(q.x - p.x), dy = static_cast<double>(q.y - p.y),
                 dz = static_cast<double>(q.z - p.z);
    const double length2 = dx * dx + dy * dy + dz * dz;
    double least = HUGE_VAL;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        if (c == a || c == b) continue;
        const CentimetreCorner& r = points[corners[c]];
        const double rx = static_cast<double>(r.x - p.x), ry = static_cast<double>(r.y - p.y),
                     rz = static_cast<double>(r.z - p.z);
        const double t = std::clamp((rx * dx + ry * dy + rz * dz) / length2, 0.0, 1.0);
        least = std::min(least, std::sqrt((rx - t * dx) * (rx - t * dx) + (ry - t * dy) * (ry - t * dy) +
                                          (rz - t * dz) * (rz - t * dz)));
    }
    return least;
}

// How round the part of the polygon from corner a to corner b (and back
// along the diagonal) is: its area over its perimeter squared, largest for
// a compact piece, near 0 for a sliver whose rounded corners tilt it.
double roundness(const std::vector<Flat>& polygon, std::size_t a, std::size_t b) {
    double twice_area = 0.0, perimeter = 0.0;
    const std::size_t n = polygon.size();
    for (std::size_t i = a;; i = (i + 1) % n) {
        const std::size_t j = i == b ? a : (i + 1) % n;
        const Flat &p = polygon[i], &q = polygon[j];
        twice_area += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
        const double du = static_cast<double>(q.x - p.x), dv = static_cast<double>(q.y - p.y);
        perimeter += std::sqrt(du * du + dv * dv);
        if (i == b) break;
    }
    return perimeter > 0 ? std::fabs(twice_area) / (perimeter * perimeter) : 0.0;
}

// Whether the piece fits a plane line and the check finds it flat. The
// check blames the corner whose leaving out leaves the others flattest
// (ties within BLAME_TIE weighed by the other planes); the piece is flat
// when that corner and the others lie within its tolerance of the others'
// plane. Which of the tied corners it blames is not known here, so every
// one of them must do.
bool fits(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners, bool flat) {
    if (plane_text_of(corners).size() > static_cast<std::size_t>(PLANE_TEXT_MAX)) return false;
    if (!flat || corners.size() <= 3) return true;
    std::vector<Point> metres;
    for (int index : corners) {
        const CentimetreCorner& p = points[index];
        metres.push_back(Point{p.x / 100.0, p.y / 100.0, p.z / 100.0});
    }
    std::vector<LeftOut> left_out;
    double flattest = HUGE_VAL;
    for (std::size_t k = 0; k < metres.size(); ++k) {
        left_out.push_back(leave_out(metres, k));
        flattest = std::min(flattest, left_out.back().rest_off);
    }
    for (const LeftOut& figures : left_out)
        if (figures.rest_off <= flattest + BLAME_TIE &&
            (!figures.exists || std::max(figures.rest_off, figures.corner_off) > FLATNESS_MARGIN))
            return false;
    return true;
}

void cut(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners, bool flat,
         std::vector<std::vector<int>>& pieces) {
    if (corners.size() <= 3 || fits(points, corners, flat)) {
        pieces.push_back(corners);
        return;
    }
    const std::vector<Flat> polygon = flattened(points, corners);
    const std::size_t n = corners.size();
    std::size_t best_a = 0, best_b = 0;
    double best_shape = -1.0;
    auto consider = [&](std::size_t a, std::size_t b) {
        if (!is_diagonal(polygon, a, b) || clearance(points, corners, a, b) < SEAM_CLEARANCE) return;
        const double shape = std::min(roundness(polygon, a, b), roundness(polygon, b, a));
        if (shape > best_shape) best_a = a, best_b = b, best_shape = shape;
    };
    // A piece too long for its text is cut as near its middle as a
    // diagonal allows (the roundest of equally even cuts); one that is not
    // flat wherever it is cut roundest.
    if (plane_text_of(corners).size() > static_cast<std::size_t>(PLANE_TEXT_MAX)) {
        for (std::size_t span = n / 2; span >= 2 && best_shape < 0.0; --span)
            for (std::size_t a = 0; a < n; ++a) {
                const std::size_t b = a + span;
                if (b < n) consider(a, b);
                else if (n - span != span) consider(b - n, a);
            }
    } else {
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 2; b < n; ++b) consider(a, b);
    }
    if (best_shape < 0.0) {
        pieces.push_back(corners);
        return;
    }
    std::vector<int> first(corners.begin() + static_cast<long>(best_a), corners.begin() + static_cast<long>(best_b) + 1);
    std::vector<int> second(corners.begin() + static_cast<long>(best_b), corners.end());
    second.insert(second.end(), corners.begin(), corners.begin() + static_cast<long>(best_a) + 1);
    cut(points, first, flat, pieces);
    cut(points, second, flat, pieces);
}

// The distance of r from the segment p-q, in centimetres.
double segment_distance(const CentimetreCorner& p, const CentimetreCorner& q, const CentimetreCorner& r) {
    const double dx = static_cast<double>(q.x - p.x), dy = static_cast<double>(q.y - p.y),
                 dz = static_cast<double>(q.z - p.z);
    const double rx = static_cast<double>(r.x - p.x), ry = static_cast<double>(r.y - p.y),
                 rz = static_cast<double>(r.z - p.z);
    const double length2 = dx * dx + dy * dy + dz * dz;
    const double t = length2 > 0 ? std::clamp((rx * dx + ry * dy + rz * dz) / length2, 0.0, 1.0) : 0.0;
    return std::sqrt((rx - t * dx) * (rx - t * dx) + (ry - t * dy) * (ry - t * dy) + (rz - t * dz) * (rz - t * dz));
}

}  // namespace

void drop_spikes(const std::vector<CentimetreCorner>& points, std::vector<int>& corners) {
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        const std::size_t n = corners.size();
        const CentimetreCorner& u = points[corners[(i + n - 1) % n]];
        const CentimetreCorner& v = points[corners[i]];
        const CentimetreCorner& w = points[corners[(i + 1) % n]];
        if (segment_distance(u, v, w) <= SPIKE_WIDTH || segment_distance(v, w, u) <= SPIKE_WIDTH) {
            corners.erase(corners.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (corners.size() < 3) corners.clear();
}

std::vector<std::vector<int>> split_where_touching(const std::vector<CentimetreCorner>& points,
                                                   const std::vector<int>& corners) {
    const std::size_t n = corners.size();
    for (std::size_t i = 0; n >= 5 && i < n; ++i) {
        const CentimetreCorner& a = points[corners[i]];
        const CentimetreCorner& b = points[corners[(i + 1) % n]];
        // All corners but the edge's ends and their neighbours, as the
        // check looks at them.
        for (std::size_t k = 3; k + 1 < n; ++k) {
            const std::size_t j = (i + k) % n;
            const CentimetreCorner& c = points[corners[j]];
            if (segment_distance(a, b, c) > SPIKE_WIDTH || segment_distance(a, a, c) <= SPIKE_WIDTH ||
                segment_distance(b, b, c) <= SPIKE_WIDTH)
                continue;
            // The corner, put into the edge a-b, closes two loops.
            std::vector<int> first{corners[j]}, second;
            for (std::size_t m = (i + 1) % n; m != j; m = (m + 1) % n) first.push_back(corners[m]);
            for (std::size_t m = j; m != (i + 1) % n; m = (m + 1) % n) second.push_back(corners[m]);
            std::vector<std::vector<int>> parts;
            for (std::vector<int>* loop : {&first, &second}) {
                drop_spikes(points, *loop);
                if (loop->empty()) continue;
                for (std::vector<int>& part : split_where_touching(points, *loop)) parts.push_back(std::move(part));
            }
            return parts;
        }
    }
    return {corners};
}

void add_joints(const std::vector<CentimetreCorner>& points, std::vector<std::vector<int>>& polygons) {
    std::vector<std::pair<int, int>> edges;
    std::vector<bool> used(points.size(), false);
    for (const std::vector<int>& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            edges.emplace_back(polygon[i], polygon[(i + 1) % polygon.size()]);
            used[static_cast<std::size_t>(polygon[i])] = true;
        }
    std::sort(edges.begin(), edges.end());
    for (std::vector<int>& polygon : polygons) {
        std::vector<int> joined;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const int from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            joined.push_back(from);
            if (std::binary_search(edges.begin(), edges.end(), std::make_pair(to, from))) continue;
            const CentimetreCorner &a = points[static_cast<std::size_t>(from)], &b = points[static_cast<std::size_t>(to)];
            const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y),
                         dz = static_cast<double>(b.z - a.z);
            std::vector<std::pair<double, int>> on_edge;
            const long long low_x = std::min(a.x, b.x) - 1, high_x = std::max(a.x, b.x) + 1;
            const long long low_y = std::min(a.y, b.y) - 1, high_y = std::max(a.y, b.y) + 1;
            const long long low_z = std::min(a.z, b.z) - 1, high_z = std::max(a.z, b.z) + 1;
            for (std::size_t c = 0; c < points.size(); ++c) {
                const CentimetreCorner& r = points[c];
                if (!used[c] || static_cast<int>(c) == from || static_cast<int>(c) == to) continue;
                if (r.x < low_x || r.x > high_x || r.y < low_y || r.y > high_y || r.z < low_z || r.z > high_z) continue;
                if (segment_distance(a, b, r) > SPIKE_WIDTH || segment_distance(a, a, r) <= SPIKE_WIDTH ||
                    segment_distance(b, b, r) <= SPIKE_WIDTH)
                    continue;
                const double t = (static_cast<double>(r.x - a.x) * dx + static_cast<double>(r.y - a.y) * dy +
                                  static_cast<double>(r.z - a.z) * dz) / (dx * dx + dy * dy + dz * dz);
                if (t > 0.0 && t < 1.0) on_edge.emplace_back(t, static_cast<int>(c));
            }
            std::sort(on_edge.begin(), on_edge.end());
            for (const auto& [t, c] : on_edge) joined.push_back(c);
        }
        if (plane_text_of(joined).size() <= static_cast<std::size_t>(PLANE_TEXT_MAX)) polygon = std::move(joined);
    }
}

std::string plane_text_of(const std::vector<int>& corners) {
    std::string text;
    for (int index : corners) {
        if (!text.empty()) text += ',';
        text += std::to_string(index + 1);
    }
    return text;
}

std::vector<std::vector<int>> plane_pieces(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners,
                                           bool flat) {
    std::vector<std::vector<int>> pieces;
    cut(points, corners, flat, pieces);
    return pieces;
}
