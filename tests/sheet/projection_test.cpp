// The projections of the four views and the drawing order of the
// axonometric view.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "page/page_style.h"
#include "sheet/geometry.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"

namespace {

TEST(Projection, OrthographicViewsKeepTwoCoordinates) {
    const Point p{1.5, -2.25, 7.0};
    const struct {
        SheetView view;
        double u, v;
    } cases[] = {
        {VIEW_PLAN, 1.5, -2.25},   // looking down: X right, Y up
        {VIEW_FRONT, 1.5, 7.0},    // looking along +Y: X right, Z up
        {VIEW_SIDE, -2.25, 7.0},   // looking along -X: Y right, Z up
    };
    for (const auto& c : cases) {
        const Point2 q = project(c.view, p);
        EXPECT_EQ(q.u, c.u) << c.view;
        EXPECT_EQ(q.v, c.v) << c.view;
    }
}

TEST(Projection, AxonometryLooksFromPlusXMinusYAbove) {
    const Point2 x = project(VIEW_AXONOMETRIC, {1, 0, 0});
    const Point2 y = project(VIEW_AXONOMETRIC, {0, 1, 0});
    const Point2 z = project(VIEW_AXONOMETRIC, {0, 0, 1});
    // A parallel projection onto the paper: right and up at right angles,
    // each of unit length, so that lengths across the paper keep the scale.
    EXPECT_NEAR(x.u * x.u + y.u * y.u + z.u * z.u, 1.0, 1e-12);
    EXPECT_NEAR(x.v * x.v + y.v * y.v + z.v * z.v, 1.0, 1e-12);
    EXPECT_NEAR(x.u * x.v + y.u * y.v + z.u * z.v, 0.0, 1e-12);
    EXPECT_NEAR(z.u, 0.0, 1e-12);  // verticals stay vertical
    EXPECT_GT(z.v, 0.0);
    EXPECT_GT(x.u, 0.0);  // X runs to the right and toward the viewer (down the paper)
    EXPECT_LT(x.v, 0.0);
    // Points on the line of sight fall on one spot; the one toward the viewer is nearer.
    const Point d = toward_viewer();
    EXPECT_GT(d.x, 0.0);
    EXPECT_LT(d.y, 0.0);
    EXPECT_GT(d.z, 0.0);
    const Point a{2, 3, 4}, b{2 + 5.0 * d.x, 3 + 5.0 * d.y, 4 + 5.0 * d.z};
    EXPECT_NEAR(project(VIEW_AXONOMETRIC, a).u, project(VIEW_AXONOMETRIC, b).u, 1e-12);
    EXPECT_NEAR(project(VIEW_AXONOMETRIC, a).v, project(VIEW_AXONOMETRIC, b).v, 1e-12);
    EXPECT_NEAR(view_depth(b) - view_depth(a), 5.0, 1e-12);
}

// Roof planes of 30 and 45 degrees falling to each of the four sides are
// seen face on, none edge-on (the isometric view saw a 45-degree plane
// falling to -X as a line), and no two of one pitch get the same grey.
TEST(Projection, CommonRoofPlanesAreSeenFaceOnAndShadedApart) {
    const Point d = toward_viewer();
    for (double pitch : {30.0, 45.0}) {
        const double s = std::sin(pitch * M_PI / 180.0), c = std::cos(pitch * M_PI / 180.0);
        const Point falls[4] = {{s, 0, c}, {-s, 0, c}, {0, s, c}, {0, -s, c}};
        for (const Point& n : falls) EXPECT_GT(n.x * d.x + n.y * d.y + n.z * d.z, 0.1) << pitch;
    }
    // BEISPIEL's four slopes of 36.9 degrees fall to four sides: four greys.
    std::set<std::string> greys;
    const std::vector<Page> pages = sheet_pages(sample_sheet("BEISPIEL"));
    for (const PageElement& element : pages.front().elements)
        if ((element.classes + " ").rfind(std::string(CLASS_SHADED) + " ", 0) == 0) greys.insert(element.fill);
    EXPECT_EQ(greys.size(), 5u);  // and the base's
}


TEST(Projection, ExtentHoldsEveryPoint) {
    SheetInput input{};
    input.points = {{1, 2, 3}, {-4, 5, 0.5}, {2, -1, 9}};
    const Extent2 side = view_extent(input, VIEW_SIDE);
    EXPECT_EQ(side.u_low, -1.0);
    EXPECT_EQ(side.u_high, 5.0);
    EXPECT_EQ(side.v_low, 0.5);
    EXPECT_EQ(side.v_high, 9.0);
    EXPECT_TRUE(is_empty(view_extent(SheetInput{}, VIEW_PLAN)));
    EXPECT_EQ(width_of(view_extent(SheetInput{}, VIEW_PLAN)), 0.0);
}

// The planes of the unit cube as box() lists them: 1-4 the walls toward -Y,
// +X, +Y, -X, then the floor and the top.
std::vector<int16_t> drawing_order(const SheetInput& input) {
    std::vector<int16_t> numbers;
    for (std::size_t index : back_to_front(input)) numbers.push_back(input.planes[index].number);
    return numbers;
}

TEST(DepthOrder, CubeFacesAwayFromTheViewerComeFirst) {
    const std::vector<int16_t> order = drawing_order(model_sheet(box(1, 1, 1)));
    ASSERT_EQ(order.size(), 6u);
    // Away from the viewer: +Y wall, -X wall, floor; then toward it: -Y, +X, top.
    const std::set<int16_t> back(order.begin(), order.begin() + 3), front(order.begin() + 3, order.end());
    EXPECT_EQ(back, (std::set<int16_t>{3, 4, 5}));
    EXPECT_EQ(front, (std::set<int16_t>{1, 2, 6}));
}

TEST(DepthOrder, OrientationIsTakenFromTheVolumeAndTheReversedPlanes) {
    SheetInput clockwise = model_sheet(reversed(box(1, 1, 1)));
    ASSERT_LT(clockwise.roof_volume, 0.0);
    std::vector<int16_t> order = drawing_order(clockwise);
    EXPECT_EQ(std::set<int16_t>(order.begin() + 3, order.end()), (std::set<int16_t>{1, 2, 6}));

    SheetInput one_reversed = model_sheet(box(1, 1, 1));
    std::reverse(one_reversed.planes[5].points.begin(), one_reversed.planes[5].points.end());
    EXPECT_FALSE(faces_viewer(one_reversed, one_reversed.planes[5]));
    one_reversed.marks.reversed_planes = {6};
    EXPECT_TRUE(faces_viewer(one_reversed, one_reversed.planes[5]));
}

// BEISPIEL with its back (4) listed the other way round: the roof volume
// turns negative (-48 m3), but only plane 4 is to be turned for drawing,
// so the base still turns away and is painted first, under the roof.
TEST(DepthOrder, OneReversedPlaneTurnsOnlyItselfNotTheWholeRoof) {
    SheetInput input = sample_sheet("BEISPIEL");
    std::reverse(input.planes[3].points.begin(), input.planes[3].points.end());
    input.roof_volume = -48.0;
    input.marks = {};
    input.marks.reversed_planes = {4};
    EXPECT_FALSE(faces_viewer(input, input.planes[0]));
    // Seen from above, every roof plane turns toward the viewer.
    for (std::size_t p = 1; p < 5; ++p) EXPECT_TRUE(faces_viewer(input, input.planes[p])) << p + 1;
    EXPECT_EQ(drawing_order(input).front(), 1);
}

TEST(DepthOrder, HipRoofFloorIsPaintedBeforeTheRoofPlanesThatCoverIt) {
    // The back roof plane (4) lies farther from the viewer by its mean depth
    // than the floor (1), but the floor turns away and must not cover it.
    const std::vector<int16_t> order = drawing_order(sample_sheet("BEISPIEL"));
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], 1);
    // Among the roof planes, nearer ones later: the front (2) and the +X end
    // (3) after the back (4) and the -X end (5).
    auto at = [&](int16_t n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(at(4), at(2));
    EXPECT_LT(at(5), at(3));
}

TEST(DepthOrder, EqualDepthsKeepPlaneNumberOrder) {
    SheetInput input{};
    input.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (int16_t n = 1; n <= 4; ++n) input.planes.push_back({n, "1,2,3", {1, 2, 3}});
    EXPECT_EQ(drawing_order(input), (std::vector<int16_t>{1, 2, 3, 4}));
}

}  // namespace
