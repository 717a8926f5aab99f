#include "sheet/geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/figure_text.h"

// Orthographic and axonometric projection. The axonometric viewer looks
// from -Y, a little from +X, and from above, so the front (the side toward
// -Y), the side toward +X and the roof are seen, the faces the two
// elevations show.
namespace {

// The axonometric view looks from 30 degrees east of south (from -Y toward
// +X) and 50 degrees above the horizon: every roof plane of up to 45 degrees
// turns its face to the viewer whichever way it falls, where the isometric
// view (45 and 35.3 degrees) sees a 45-degree plane falling to -X edge-on.
constexpr double VIEW_AZIMUTH = 30.0 * M_PI / 180.0;
constexpr double VIEW_ELEVATION = 50.0 * M_PI / 180.0;

// Toward the viewer; right on the paper (Z x toward), level; up on the
// paper (toward x right), Z's own direction seen by the viewer. Worked out
// on first use, not when the program starts: the interactive start calls
// nothing of the math library.
struct ViewAxes {
    Point toward;
    Point right;
    Point up;
};

const ViewAxes& view_axes() {
    static const ViewAxes axes = [] {
        const Point d{std::cos(VIEW_ELEVATION) * std::sin(VIEW_AZIMUTH),
                        -std::cos(VIEW_ELEVATION) * std::cos(VIEW_AZIMUTH), std::sin(VIEW_ELEVATION)};
        const Point r{std::cos(VIEW_AZIMUTH), std::sin(VIEW_AZIMUTH), 0.0};
        return ViewAxes{d, r, {d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x}};
    }();
    return axes;
}

double dot(const Point& a, const Point& p) { return a.x * p.x + a.y * p.y + a.z * p.z; }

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
    return {dot(view_axes().right, p), dot(view_axes().up, p)};
}

double view_depth(const Point& p) { return dot(view_axes().toward, p); }

Point toward_viewer() { return view_axes().toward; }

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

Point outward_normal(const SheetInput& input, const SheetPlane& plane) {
    Point n = newell_normal(input, plane);
    bool turned = plane_listed(input.marks.clockwise_planes, plane.number);
    if (plane_listed(input.marks.reversed_planes, plane.number)) turned = !turned;
    if (turned) n = {-n.x, -n.y, -n.z};
    return n;
}

bool faces_viewer(const SheetInput& input, const SheetPlane& plane) {
    return view_depth(outward_normal(input, plane)) > 0.0;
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

Point newell_normal(const SheetInput& input, const SheetPlane& plane) {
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
        const Point normal = newell_normal(input, plane);
        // The plane's area as its table prints it, so that the sums add up.
        const double area = rounded_figure(plane_area(normal), 2);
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
