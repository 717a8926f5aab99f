#include "roof/plane_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "roof/plane_flatness.h"

namespace {

struct Flat {
    long long u;
    long long v;
};

int turn(const Flat& a, const Flat& b, const Flat& c) {
    const long long t = (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    return (t > 0) - (t < 0);
}

bool between(const Flat& a, const Flat& b, const Flat& p) {
    return std::min(a.u, b.u) <= p.u && p.u <= std::max(a.u, b.u) && std::min(a.v, b.v) <= p.v &&
           p.v <= std::max(a.v, b.v);
}

bool segments_meet(const Flat& a, const Flat& b, const Flat& c, const Flat& d) {
    const int t1 = turn(a, b, c), t2 = turn(a, b, d), t3 = turn(c, d, a), t4 = turn(c, d, b);
    if (t1 * t2 < 0 && t3 * t4 < 0) return true;
    return (t1 == 0 && between(a, b, c)) || (t2 == 0 && between(a, b, d)) || (t3 == 0 && between(c, d, a)) ||
           (t4 == 0 && between(c, d, b));
}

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
        if ((a.v > p.v) != (b.v > p.v)) {
            const double u = static_cast<double>(a.u) + static_cast<double>(p.v - a.v) * static_cast<double>(b.u - a.u) /
                                                            static_cast<double>(b.v - a.v);
            if (static_cast<double>(p.u) < u) in = !in;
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
    const Flat middle{(polygon[a].u + polygon[b].u) / 2, (polygon[a].v + polygon[b].v) / 2};
    return inside(polygon, middle);
}

bool fits(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners) {
    if (plane_text_of(corners).size() > static_cast<std::size_t>(PLANE_TEXT_MAX)) return false;
    if (corners.size() <= 3) return true;
    std::vector<Point> metres;
    for (int index : corners) {
        const CentimetreCorner& p = points[index];
        metres.push_back(Point{p.x / 100.0, p.y / 100.0, p.z / 100.0});
    }
    std::vector<const Point*> outline;
    for (const Point& p : metres) outline.push_back(&p);
    return planes_not_flat({outline}).empty();
}

void cut(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners,
         std::vector<std::vector<int>>& pieces) {
    if (corners.size() <= 3 || fits(points, corners)) {
        pieces.push_back(corners);
        return;
    }
    const std::vector<Flat> polygon = flattened(points, corners);
    const std::size_t n = corners.size();
    std::size_t best_a = 0, best_b = 0, best_size = n + 1;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 2; b < n; ++b) {
            const std::size_t larger = std::max(b - a + 1, n - (b - a) + 1);
            if (larger >= best_size || !is_diagonal(polygon, a, b)) continue;
            best_a = a, best_b = b, best_size = larger;
        }
    if (best_size > n) {
        pieces.push_back(corners);
        return;
    }
    std::vector<int> first(corners.begin() + static_cast<long>(best_a), corners.begin() + static_cast<long>(best_b) + 1);
    std::vector<int> second(corners.begin() + static_cast<long>(best_b), corners.end());
    second.insert(second.end(), corners.begin(), corners.begin() + static_cast<long>(best_a) + 1);
    cut(points, first, pieces);
    cut(points, second, pieces);
}

}  // namespace

std::string plane_text_of(const std::vector<int>& corners) {
    std::string text;
    for (int index : corners) {
        if (!text.empty()) text += ',';
        text += std::to_string(index + 1);
    }
    return text;
}

std::vector<std::vector<int>> plane_pieces(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners) {
    std::vector<std::vector<int>> pieces;
    cut(points, corners, pieces);
    return pieces;
}
