// The common scale of the plan and the two elevations, and where a view
// lies on the paper. Paper measures are millimetres, y running down.
#pragma once

#include "page/page.h"
#include "sheet/projection.h"

// The usual architectural scales, largest drawing first, then the scales of
// site plans for what does not fit at 1:1000 (coordinates reach 327 m).
inline constexpr int SCALE_DENOMINATORS[] = {20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 20000};

// Millimetres of paper for a metre at 1:denominator.
inline double millimetres_per_metre(int denominator) { return 1000.0 / denominator; }

// The first scale of the list at which each extent fits a rectangle of
// fit_width by fit_height millimetres (extents[i].u across, .v up); the
// last one when none fits.
int choose_scale(const Extent2* extents, int count, double fit_width, double fit_height);

// Where the metres of one view go on the paper.
struct ViewPlacement {
    double scale;   // millimetres of paper per metre
    double left;    // paper x of u = 0
    double bottom;  // paper y of v = 0
};

// The extent at the given scale, centred in the rectangle.
ViewPlacement centred_view(const Extent2& extent, const Rect& fit, double scale);
// The extent as large as it fits in the rectangle, centred.
ViewPlacement filling_view(const Extent2& extent, const Rect& fit);
Paper to_paper(const ViewPlacement& placement, const Point2& p);

// The length of a scale bar in metres: the largest of 1, 2 and 5 times a
// power of ten that is at most max_length millimetres long at this scale.
double scale_bar_metres(double scale, double max_length);
