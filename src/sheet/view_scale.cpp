/*
 * Turns extents in metres into a scale and an offset on the paper. The orthographic views share
 * one listed scale, while the axonometry gets whatever scale fills its rectangle; both are placed
 * by the same centring.
 */
#include "sheet/view_scale.h"

#include <algorithm>
#include <cmath>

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
    // An empty extent has no middle, so the origin goes to the centre.
    const double u_middle = is_empty(extent) ? 0.0 : (extent.u_low + extent.u_high) / 2.0;
    const double v_middle = is_empty(extent) ? 0.0 : (extent.v_low + extent.v_high) / 2.0;
    // Plus for v, since to_paper subtracts it: v from 2 to 6 at scale 10 in a fit from y 0 to 100
    // gives bottom 90, so the ends land at 70 and 30.
    return {scale, fit.x + fit.width / 2.0 - u_middle * scale, fit.y + fit.height / 2.0 + v_middle * scale};
}

ViewPlacement filling_view(const Extent2& extent, const Rect& fit) {
    const double width = width_of(extent), height = height_of(extent);
    double scale = 1.0;
    // A side without length sets no limit and must not be divided by; a single point keeps scale
    // 1.
    if (width > 0.0 || height > 0.0)
        scale = std::min(width > 0.0 ? fit.width / width : 1e300, height > 0.0 ? fit.height / height : 1e300);
    return centred_view(extent, fit, scale);
}

Paper to_paper(const ViewPlacement& placement, const Point2& p) {
    return {placement.left + p.u * placement.scale, placement.bottom - p.v * placement.scale};
}

double scale_bar_metres(double scale, double max_length) {
    double best = 0.0;
    // Lengths rise from 0.01 to 5000 m, so the last that fits is the largest; 0 when none does.
    for (int exponent = -2; exponent <= 3; ++exponent)
        for (double step : {1.0, 2.0, 5.0}) {
            const double metres = step * std::pow(10.0, exponent);
            if (metres * scale <= max_length) best = metres;
        }
    return best;
}
