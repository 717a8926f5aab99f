// The outline is laid flat by dropping the axis along which its normal
// points most; a plane that is nearly flat keeps its crossings so.
#include "roof/plane_crossing.h"

#include <cmath>

#include "roof/plane_measure.h"

namespace {

struct Flat {
    double u;
    double v;
};

// Smaller turns than this, in square metres, count as none: far below
// what centimetre coordinates can make, far above the rounding.
constexpr double TURN_EPSILON = 1e-9;

Point cross(const Point& o, const Point& a, const Point& b) {
    const double ax = a.x - o.x, ay = a.y - o.y, az = a.z - o.z;
    const double bx = b.x - o.x, by = b.y - o.y, bz = b.z - o.z;
    return Point{ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
}

double size_of(const Point& v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); }

// The direction the outline faces. Newell's normal vanishes for a bow tie
// whose two halves are alike; then the widest triangle of corners tells.
Point facing(const std::vector<const Point*>& corners) {
    Point best = newell_normal(corners);
    if (size_of(best) > TURN_EPSILON) return best;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j) {
            const Point n = cross(*corners[0], *corners[i], *corners[j]);
            if (size_of(n) > size_of(best)) best = n;
        }
    return best;
}

std::vector<Flat> laid_flat(const std::vector<const Point*>& corners) {
    const Point n = facing(corners);
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    std::vector<Flat> flat;
    flat.reserve(corners.size());
    for (const Point* p : corners) {
        if (az >= ax && az >= ay) flat.push_back(Flat{p->x, p->y});
        else if (ay >= ax) flat.push_back(Flat{p->z, p->x});
        else flat.push_back(Flat{p->y, p->z});
    }
    return flat;
}

// Which side of the line a -> b the point c lies on: +1, -1, or 0 on it.
int side(const Flat& a, const Flat& b, const Flat& c) {
    const double turn = (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    return turn > TURN_EPSILON ? 1 : turn < -TURN_EPSILON ? -1 : 0;
}

bool cross_properly(const Flat& a, const Flat& b, const Flat& c, const Flat& d) {
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

}  // namespace

OutlineCrossing outline_crossing(const std::vector<const Point*>& corners) {
    const std::size_t n = corners.size();
    if (n < 4) return OutlineCrossing{false, 0, 0};
    const std::vector<Flat> flat = laid_flat(corners);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
            if (cross_properly(flat[i], flat[i + 1], flat[j], flat[(j + 1) % n]))
                return OutlineCrossing{true, static_cast<int>(i), static_cast<int>(j)};
        }
    return OutlineCrossing{false, 0, 0};
}
