/*
 * Adds one term per edge to each component, wrapping from the last corner to the first; an empty
 * list gives the zero vector.
 */
#include "calc/newell_normal.h"

Vector3 newell_normal(const std::vector<const Point*>& corners) {
    Vector3 normal{0.0, 0.0, 0.0};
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
