// Areas and slopes from Newell's normal, which needs no flat plane and no
// particular first point: every edge adds its share.
#include "roof/plane_measure.h"

#include <cmath>

Point newell_normal(const std::vector<const Point*>& corners) {
    Point normal{0.0, 0.0, 0.0};
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point& a = *corners[i];
        const Point& b = *corners[i + 1 < count ? i + 1 : 0];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    return normal;
}

double plane_area(const Point& normal) {
    return 0.5 * std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
}

double plane_slope(const Point& normal) {
    const double horizontal_part = std::hypot(normal.x, normal.y);
    const double vertical_part = std::fabs(normal.z);
    if (horizontal_part == 0.0 && vertical_part == 0.0) return -1.0;
    return std::atan2(horizontal_part, vertical_part) * 180.0 / M_PI;
}
