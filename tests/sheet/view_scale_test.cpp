// The common scale of the plan and the elevations: the largest usual scale
// at which they fit, and every view inside its frame.
#include <gtest/gtest.h>

#include <iterator>

#include "sheet/sheet_fixtures.h"
#include "sheet/layout.h"
#include "sheet/views.h"
#include "sheet/geometry.h"

namespace {

bool fits_at(const ViewSet& set, const SheetRegions& regions, int denominator) {
    const double scale = millimetres_per_metre(denominator);
    for (int v = 0; v < VIEW_AXONOMETRIC; ++v) {
        const Rect fit = drawing_rect(regions.frames[v], static_cast<SheetView>(v));
        if (width_of(set.extents[v]) * scale > fit.width || height_of(set.extents[v]) * scale > fit.height)
            return false;
    }
    return true;
}

// The scale chosen fits, and the next larger one of the list does not.
void expect_fitting_and_filling(const SheetInput& input, const SheetRegions& regions) {
    const ViewSet set = place_views(input, regions);
    const int* chosen = std::find(std::begin(SCALE_DENOMINATORS), std::end(SCALE_DENOMINATORS), set.denominator);
    ASSERT_NE(chosen, std::end(SCALE_DENOMINATORS));
    EXPECT_TRUE(fits_at(set, regions, set.denominator)) << "1:" << set.denominator;
    if (chosen != std::begin(SCALE_DENOMINATORS)) {
        EXPECT_FALSE(fits_at(set, regions, chosen[-1])) << "1:" << chosen[-1] << " would fit as well";
    }
}

// Each corner of each view lands inside the view's drawing area.
void expect_views_inside_frames(const SheetInput& input, const SheetRegions& regions) {
    const ViewSet set = place_views(input, regions);
    for (int v = 0; v < VIEW_COUNT; ++v) {
        const Rect fit = drawing_rect(regions.frames[v], static_cast<SheetView>(v));
        for (const Point& p : input.points) {
            const Paper at = to_paper(set.placements[v], project(static_cast<SheetView>(v), p));
            EXPECT_GE(at.x, fit.x - 1e-9) << "view " << v;
            EXPECT_LE(at.x, fit.x + fit.width + 1e-9) << "view " << v;
            EXPECT_GE(at.y, fit.y - 1e-9) << "view " << v;
            EXPECT_LE(at.y, fit.y + fit.height + 1e-9) << "view " << v;
        }
    }
}

struct ScaleCase {
    const char* name;
    RoofModel model;
    int denominator;  // for the sheet of the samples' table width
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleChoice : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleChoice, FitsAndFillsItsFrames) {
    const SheetInput input = model_sheet(GetParam().model);
    for (double table_width : {40.0, 90.0, max_table_width()}) {
        const SheetRegions regions = sheet_regions(table_width);
        expect_fitting_and_filling(input, regions);
        expect_views_inside_frames(input, regions);
    }
    EXPECT_EQ(place_views(input, sheet_regions(60.0)).denominator, GetParam().denominator);
}

// Frames of the sheet with tables 60 mm wide are 97 by 57 mm, under a title
// block of 35 mm. The elevations' drawing is 45.5 mm high: too little for
// the cube's 50 mm at 1:20, room for its 40 mm at 1:25. The plan keeps 5 mm
// of that for its dimension line, and so holds the house's 9 m in 36 mm at
// 1:250, not in 45 mm at 1:200.
INSTANTIATE_TEST_SUITE_P(
    Solids, ScaleChoice,
    testing::Values(ScaleCase{"one_metre_cube", box(1, 1, 1), 25},
                    ScaleCase{"house", moved(hip_roof(12.0, 9.0, 4.0, 2.0), {2, 3, 0}), 250},
                    ScaleCase{"hundred_metre_building", box(100, 40, 20), 2000},
                    ScaleCase{"tall_narrow_tower", box(2, 2, 60), 2000},
                    ScaleCase{"corners_of_the_coordinate_range", moved(box(655.35, 655.35, 655.35), {-327.68, -327.68, -327.68}), 20000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleChoice, FirstFittingScaleOfTheList) {
    const Extent2 ten_by_five{0, 10, 0, 5};
    const struct {
        double width, height;
        int denominator;
    } cases[] = {
        {500.0, 250.0, 20},   // exactly 10 m at 50 mm per metre
        {499.0, 400.0, 25},   // 400 mm at 1:25
        {100.0, 100.0, 100},  // 100 mm at 1:100
        {99.0, 100.0, 200},
        {40.0, 20.0, 250},
        {0.1, 0.1, 20000},  // nothing fits: the smallest scale
    };
    for (const auto& c : cases)
        EXPECT_EQ(choose_scale(&ten_by_five, 1, c.width, c.height), c.denominator) << c.width << " x " << c.height;
    const Extent2 two[2] = {{0, 1, 0, 1}, {0, 1, 0, 3}};
    EXPECT_EQ(choose_scale(two, 2, 60.0, 60.0), 50);  // the taller one decides
}

TEST(ScaleChoice, PlacementCentresTheExtent) {
    const Extent2 extent{2, 6, -1, 1};
    const ViewPlacement placement = centred_view(extent, {10, 20, 100, 50}, 5.0);
    const Paper low = to_paper(placement, {2, -1}), high = to_paper(placement, {6, 1});
    EXPECT_DOUBLE_EQ(low.x, 50.0);
    EXPECT_DOUBLE_EQ(high.x, 70.0);
    EXPECT_DOUBLE_EQ(low.y, 50.0);  // y runs down the paper
    EXPECT_DOUBLE_EQ(high.y, 40.0);
    EXPECT_DOUBLE_EQ(filling_view(extent, {0, 0, 100, 50}).scale, 25.0);
}

TEST(ScaleChoice, ScaleBarTakesOneTwoOrFiveOfAPowerOfTen) {
    const struct {
        double scale, max_length, metres;
    } cases[] = {
        {50.0, 45.0, 0.5}, {10.0, 45.0, 2.0}, {5.0, 45.0, 5.0}, {5.0, 50.0, 10.0}, {1.0, 45.0, 20.0}, {0.05, 45.0, 500.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(scale_bar_metres(c.scale, c.max_length), c.metres) << c.scale;
}

}  // namespace

namespace {

// The gable roof EINFACH moved to site coordinates, x 288 to 296 m and y
// 200 m on: its axonometry still fills at least half its frame one way, and
// the axis cross stays in the frame's corner, outside the roof.
TEST(AxonometricView, ARoofFarFromTheOriginFillsItsFrame) {
    SheetInput input = sample_sheet("EINFACH");
    for (Point& p : input.points) p = {p.x + 288.0, p.y + 200.0, p.z};
    const SheetRegions regions = sheet_regions(0.0);
    const ViewSet set = place_views(input, regions);
    const Extent2& extent = set.extents[VIEW_AXONOMETRIC];
    const Rect frame = drawing_rect(regions.frames[VIEW_AXONOMETRIC], VIEW_AXONOMETRIC);
    const double scale = set.placements[VIEW_AXONOMETRIC].scale;
    EXPECT_TRUE(width_of(extent) * scale >= frame.width / 2 || height_of(extent) * scale >= frame.height / 2)
        << width_of(extent) * scale << " x " << height_of(extent) * scale;
    // Every corner of the roof lies in the part of the frame beside the axis cross.
    const Rect roof = axonometric_roof_rect(regions);
    for (const Point& p : input.points) {
        const Paper at = to_paper(set.placements[VIEW_AXONOMETRIC], project(VIEW_AXONOMETRIC, p));
        EXPECT_GE(at.x, roof.x - 1e-6);
        EXPECT_LE(at.x, roof.x + roof.width + 1e-6);
        EXPECT_GE(at.y, roof.y - 1e-6);
        EXPECT_LE(at.y, roof.y + roof.height + 1e-6);
    }
}

}  // namespace
