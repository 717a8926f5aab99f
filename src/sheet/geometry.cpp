#include "sheet/geometry.h"

#include <algorithm>
#include <cmath>

// Orthographic and isometric projection. The axonometric viewer looks along
// -(1, -1, 1), so the front (the side toward -Y), the side toward +X and the
// roof are seen, the faces the two elevations show.
namespace {

const double INV_SQRT2 = 1.0 / std::sqrt(2.0);
const double INV_SQRT3 = 1.0 / std::sqrt(3.0);
const double INV_SQRT6 = 1.0 / std::sqrt(6.0);

double mean_depth(const SheetInput& input, const SheetPlane& plane) {
    double sum = 0.0;
    int count = 0;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) {
            sum += view_depth(*p);
            ++count;
        }
    return count == 0 ? 0.0 : sum / count;
}

}  // namespace

Point2 project(SheetView view, const Point& p) {
    switch (view) {
        case VIEW_PLAN: return {p.x, p.y};
        case VIEW_FRONT: return {p.x, p.z};
        case VIEW_SIDE: return {p.y, p.z};
        default: break;
    }
    // Right on the paper is (1, 1, 0) / sqrt 2, up is (-1, 1, 2) / sqrt 6:
    // both at right angles to the line of sight and to each other.
    return {(p.x + p.y) * INV_SQRT2, (-p.x + p.y + 2.0 * p.z) * INV_SQRT6};
}

double view_depth(const Point& p) { return (p.x - p.y + p.z) * INV_SQRT3; }

void extend(Extent2& extent, const Point2& p) {
    extent.u_low = std::min(extent.u_low, p.u);
    extent.u_high = std::max(extent.u_high, p.u);
    extent.v_low = std::min(extent.v_low, p.v);
    extent.v_high = std::max(extent.v_high, p.v);
}

bool is_empty(const Extent2& extent) { return extent.u_low > extent.u_high; }
double width_of(const Extent2& extent) { return is_empty(extent) ? 0.0 : extent.u_high - extent.u_low; }
double height_of(const Extent2& extent) { return is_empty(extent) ? 0.0 : extent.v_high - extent.v_low; }

Extent2 view_extent(const SheetInput& input, SheetView view) {
    Extent2 extent = EMPTY_EXTENT;
    for (const Point& p : input.points) extend(extent, project(view, p));
    return extent;
}

bool faces_viewer(const SheetInput& input, const SheetPlane& plane) {
    const Vector3 n = newell_normal(input, plane);
    double toward_viewer = view_depth(Point{n.x, n.y, n.z});
    if (input.roof_volume < 0.0) toward_viewer = -toward_viewer;
    if (plane_listed(input.marks.reversed_planes, plane.number)) toward_viewer = -toward_viewer;
    return toward_viewer > 0.0;
}

std::vector<std::size_t> back_to_front(const SheetInput& input) {
    struct Key {
        bool facing;
        double depth;
    };
    std::vector<Key> keys(input.planes.size());
    std::vector<std::size_t> order(input.planes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        keys[i] = {faces_viewer(input, input.planes[i]), mean_depth(input, input.planes[i])};
    }
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        if (keys[a].facing != keys[b].facing) return keys[b].facing;
        return keys[a].depth < keys[b].depth;
    });
    return order;
}

namespace {

bool fits(const Extent2& extent, double scale, double fit_width, double fit_height) {
    return width_of(extent) * scale <= fit_width && height_of(extent) * scale <= fit_height;
}

}  // namespace

int choose_scale(const Extent2* extents, int count, double fit_width, double fit_height) {
    for (int denominator : SCALE_DENOMINATORS) {
        const double scale = millimetres_per_metre(denominator);
        bool all_fit = true;
        for (int i = 0; i < count; ++i) all_fit = all_fit && fits(extents[i], scale, fit_width, fit_height);
        if (all_fit) return denominator;
    }
    return std::end(SCALE_DENOMINATORS)[-1];
}

ViewPlacement centred_view(const Extent2& extent, const Rect& fit, double scale) {
    const double u_middle = is_empty(extent) ? 0.0 : (extent.u_low + extent.u_high) / 2.0;
    const double v_middle = is_empty(extent) ? 0.0 : (extent.v_low + extent.v_high) / 2.0;
    return {scale, fit.x + fit.width / 2.0 - u_middle * scale, fit.y + fit.height / 2.0 + v_middle * scale};
}

ViewPlacement filling_view(const Extent2& extent, const Rect& fit) {
    const double width = width_of(extent), height = height_of(extent);
    double scale = 1.0;
    if (width > 0.0 || height > 0.0)
        scale = std::min(width > 0.0 ? fit.width / width : 1e300, height > 0.0 ? fit.height / height : 1e300);
    return centred_view(extent, fit, scale);
}

Paper to_paper(const ViewPlacement& placement, const Point2& p) {
    return {placement.left + p.u * placement.scale, placement.bottom - p.v * placement.scale};
}

double scale_bar_metres(double scale, double max_length) {
    double best = 0.0;
    for (int exponent = -2; exponent <= 3; ++exponent)
        for (double step : {1.0, 2.0, 5.0}) {
            const double metres = step * std::pow(10.0, exponent);
            if (metres * scale <= max_length) best = metres;
        }
    return best;
}

// The sheet's planes measured: their normals, how they lie, and the sums.
namespace {

// One decimal, the way the sheet writes a slope.
double shown_slope(double slope) { return std::round(slope * 10.0) / 10.0; }

}  // namespace

Vector3 newell_normal(const SheetInput& input, const SheetPlane& plane) {
    std::vector<const Point*> corners;
    for (int16_t number : plane.points)
        if (const Point* p = sheet_point(input, number)) corners.push_back(p);
    return newell_normal(corners);
}

PlaneLie plane_lie(double slope) {
    if (slope < 0.0) return LIE_NONE;
    const double shown = shown_slope(slope);
    if (shown == 0.0) return LIE_HORIZONTAL;
    if (shown == 90.0) return LIE_VERTICAL;
    return LIE_SLOPED;
}

AreaSums area_sums(const SheetInput& input) {
    AreaSums sums{0.0, 0.0, 0.0, 0.0};
    for (const SheetPlane& plane : input.planes) {
        const Vector3 normal = newell_normal(input, plane);
        const double area = plane_area(normal);
        sums.total += area;
        switch (plane_lie(plane_slope(normal))) {
            case LIE_SLOPED: sums.sloped += area; break;
            case LIE_VERTICAL: sums.vertical += area; break;
            case LIE_HORIZONTAL: sums.horizontal += area; break;
            case LIE_NONE: break;
        }
    }
    return sums;
}
