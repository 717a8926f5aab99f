// Areas and slopes of the planes, compared with the closed forms of the
// shipped samples and of solids whose measures are known.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/geometry.h"
#include "sheet/sheet_fixtures.h"

namespace {

constexpr double DEGREES = 180.0 / M_PI;

struct PlaneMeasure {
    int16_t plane;
    double area;   // square metres, from the dimensions
    double slope;  // degrees, from the dimensions
};

void expect_measures(const SheetInput& input, const std::vector<PlaneMeasure>& expected) {
    ASSERT_EQ(input.planes.size(), expected.size());
    for (const PlaneMeasure& m : expected) {
        const Point normal = newell_normal(input, input.planes[m.plane - 1]);
        EXPECT_NEAR(plane_area(normal), m.area, 1e-9) << "plane " << m.plane;
        EXPECT_NEAR(plane_slope(normal), m.slope, 1e-9) << "plane " << m.plane;
    }
}

TEST(PlaneMeasure, EinfachGableRoof) {
    // 8 m long, 6 m wide, ridge 3 m above the floor: each roof side runs
    // sqrt(3² + 3²) = sqrt(18) m up to the ridge.
    const double length = 8.0, half_width = 3.0, height = 3.0;
    const double rafter = std::sqrt(half_width * half_width + height * height);
    const double gable = 2 * half_width * height / 2;
    const double pitch = std::atan(height / half_width) * DEGREES;
    expect_measures(sample_sheet("EINFACH"), {{1, length * 2 * half_width, 0.0},
                                             {2, length * rafter, pitch},
                                             {3, length * rafter, pitch},
                                             {4, gable, 90.0},
                                             {5, gable, 90.0}});
}

TEST(PlaneMeasure, BeispielHipRoof) {
    // 10 m by 8 m at Z 2.5, ridge of 2 m at Z 5.5 above the middle: the long
    // sides are trapezoids, the short ones triangles, both rising 3 m over a
    // run of 4 m.
    const double length = 10.0, width = 8.0, ridge = 2.0, rise = 3.0;
    const double side_run = width / 2, end_run = (length - ridge) / 2;
    const double side_height = std::hypot(side_run, rise), end_height = std::hypot(end_run, rise);
    const double trapezoid = (length + ridge) / 2 * side_height;
    const double triangle = width * end_height / 2;
    const double side_slope = std::atan(rise / side_run) * DEGREES;
    const double end_slope = std::atan(rise / end_run) * DEGREES;
    expect_measures(sample_sheet("BEISPIEL"), {{1, length * width, 0.0},
                                              {2, trapezoid, side_slope},
                                              {3, triangle, end_slope},
                                              {4, trapezoid, side_slope},
                                              {5, triangle, end_slope}});
}

TEST(PlaneMeasure, SumsSplitTheSurfaceByHowThePlanesLie) {
    const SheetInput gable = sample_sheet("EINFACH");
    const AreaSums sums = area_sums(gable);
    // The sums of the areas as the plane table prints them: each roof plane
    // of 8 x sqrt(18) = 33.941 m² counts 33.94.
    const double sloped = 2 * 33.94, vertical = 2 * 9.0, horizontal = 48.0;
    EXPECT_NEAR(sums.sloped, sloped, 1e-9);
    EXPECT_NEAR(sums.vertical, vertical, 1e-9);
    EXPECT_NEAR(sums.horizontal, horizontal, 1e-9);
    EXPECT_NEAR(sums.total, sloped + vertical + horizontal, 1e-9);
}

TEST(PlaneMeasure, AreaAndSlopeDoNotDependOnOrderOrFirstPoint) {
    const SheetInput forward = model_sheet(pyramid(3.0, 2.0, {0.5, 1.75, 4.0}));
    const SheetInput backward = model_sheet(reversed(pyramid(3.0, 2.0, {0.5, 1.75, 4.0})));
    SheetInput rotated = forward;
    for (SheetPlane& plane : rotated.planes) std::rotate(plane.points.begin(), plane.points.begin() + 1, plane.points.end());
    for (std::size_t i = 0; i < forward.planes.size(); ++i) {
        const Point n = newell_normal(forward, forward.planes[i]);
        const Point r = newell_normal(backward, backward.planes[i]);
        const Point s = newell_normal(rotated, rotated.planes[i]);
        EXPECT_NEAR(n.x, -r.x, 1e-12);
        EXPECT_NEAR(n.z, -r.z, 1e-12);
        EXPECT_NEAR(plane_area(n), plane_area(s), 1e-12);
        EXPECT_NEAR(plane_slope(n), plane_slope(r), 1e-12);
    }
    // The triangle (0,0,0) (3,0,0) apex: base 3 m, height to the apex in its plane.
    const double triangle_height = std::hypot(1.75, 4.0);
    EXPECT_NEAR(plane_area(newell_normal(forward, forward.planes[1])), 3.0 * triangle_height / 2, 1e-12);
}

TEST(PlaneMeasure, PointsThatAreMissingOrRepeatedAddNothing) {
    SheetInput input = sample_sheet("EINFACH");
    const double floor = plane_area(newell_normal(input, input.planes[0]));
    input.planes[0].points = {1, 4, 4, 3, 2, 1, 57};
    EXPECT_NEAR(plane_area(newell_normal(input, input.planes[0])), floor, 1e-12);
    input.planes[0].points = {1, 2};
    EXPECT_EQ(plane_area(newell_normal(input, input.planes[0])), 0.0);
    EXPECT_EQ(plane_slope(newell_normal(input, input.planes[0])), -1.0);
    input.planes[0].points = {};
    EXPECT_EQ(plane_slope(newell_normal(input, input.planes[0])), -1.0);
}

TEST(PlaneMeasure, LieFollowsTheSlopeAsShownWithOneDecimal) {
    const struct {
        double slope;
        PlaneLie lie;
    } cases[] = {
        {-1.0, LIE_NONE},   {0.0, LIE_HORIZONTAL}, {0.049, LIE_HORIZONTAL}, {0.05, LIE_SLOPED},
        {45.0, LIE_SLOPED}, {89.94, LIE_SLOPED},   {89.95, LIE_VERTICAL},   {90.0, LIE_VERTICAL},
    };
    for (const auto& c : cases) EXPECT_EQ(plane_lie(c.slope), c.lie) << c.slope;
}

}  // namespace
