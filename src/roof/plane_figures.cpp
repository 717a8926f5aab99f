#include "roof/plane_figures.h"

#include <algorithm>
#include <cmath>

#include "roof/edge_graph.h"
#include "platform/cp437.h"

namespace {

// A plane whose Newell normal is shorter than this, in square metres, spans
// no area.
constexpr double AREA_EPSILON = 1e-9;
constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;

double degrees(double radians) { return radians * DEGREES_PER_RADIAN; }

PlaneKind kind_of(double pitch, double up) {
    if (pitch >= 90.0 - WALL_DEGREES) return PLANE_WALL;
    return up > 0.0 ? PLANE_ROOF : PLANE_FLOOR;
}

// The extent of the points along the direction of fall, a horizontal
// direction tilted into the plane.
double rafter_length(const std::vector<const Point*>& corners, const Point& n) {
    // The line of fall: the plane's steepest direction, -Z with its part
    // along the normal taken away.
    const Point down{n.x * n.z, n.y * n.z, n.z * n.z - 1.0};
    const double length = std::sqrt(down.x * down.x + down.y * down.y + down.z * down.z);
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const Point* p : corners) {
        const double along = (p->x * down.x + p->y * down.y + p->z * down.z) / length;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return high - low;
}

}  // namespace

PlaneFigures figures_of_outline(int16_t number, const Point& n, const std::vector<const Point*>& corners) {
    const double twice_area = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    const Point unit{n.x / twice_area, n.y / twice_area, n.z / twice_area};
    const double pitch = plane_slope(n);
    PlaneFigures f{number, kind_of(pitch, unit.z), twice_area / 2.0, std::fabs(n.z) / 2.0, pitch, -1.0, -1.0, -1.0, unit};
    // The rise per run is the normal's level part over its upright part.
    if (f.kind != PLANE_WALL) f.pitch_percent = std::hypot(n.x, n.y) / std::fabs(n.z) * 100.0;
    if (f.kind == PLANE_ROOF && pitch >= SQUARE_DEGREES) {
        const double fall = degrees(std::atan2(unit.x, unit.y));
        f.fall = fall < 0.0 ? fall + 360.0 : fall;
        if (pitch > FLAT_ROOF_DEGREES) f.rafter = rafter_length(corners, unit);
    }
    return f;
}

std::vector<PlaneFigures> plane_figures(const RoofTables& tables) {
    std::vector<PlaneFigures> figures;
    std::vector<int16_t> list;
    for (int16_t i = 1; i <= tables.plane_count; ++i) {
        const Plane& plane = *tables.planes[i];
        list.assign(plane.point_list, plane.point_list + point_list_length(plane));
        const std::vector<const Point*> corners = plane_corners(tables, list);
        if (corners.size() < 3) continue;
        const Point n = newell_normal(corners);
        if (std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) < AREA_EPSILON) continue;
        figures.push_back(figures_of_outline(i, n, corners));
    }
    return figures;
}

const char* plane_kind_name(PlaneKind kind) {
    switch (kind) {
        case PLANE_ROOF: return "Dachfläche"_cp;
        case PLANE_WALL: return "Wand";
        case PLANE_FLOOR: return "Boden";
    }
    return "";
}

const char* plane_name(const PlaneFigures& plane) { return is_flat_roof(plane) ? "Flachdach" : plane_kind_name(plane.kind); }
