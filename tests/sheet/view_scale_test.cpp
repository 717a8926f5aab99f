// The common scale of the plan and the elevations: the largest usual scale
// at which they fit, and every view inside its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "sheet/chain_dimensions.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/layout.h"
#include "sheet/views.h"
#include "sheet/geometry.h"
#include "sheet/sheet.h"

namespace {

// Whether the view frames stand inside the drawing frame, clear of one
// another on their page, of the first page's findings box and of the title
// block; on a sheet whose views all stand on the first page, they leave the
// tables a strip as wide as the widest table at the smallest type; each
// wide enough for its caption, the axonometry at least its least size each
// way.
bool frames_fit(const SheetLayout& layout, const SheetContent& content) {
    const SheetRegions& r = layout.first;
    const double strip_left = INNER_AREA.x + INNER_AREA.width - table_strip_width(content) - AREA_GAP;
    for (int v = 0; v < VIEW_COUNT; ++v) {
        const Rect& frame = r.frames[v];
        const bool first = r.frame_pages[v] == 0;
        if (!rect_inside(frame, INNER_AREA) || (first && rects_overlap(frame, r.findings)) || rects_overlap(frame, r.title))
            return false;
        // The strip is kept where tables stand on the first page; where they
        // all went on to the next, the axonometry may take it.
        if (layout.view_pages == 0 && layout.flow.width > 0.0 && r.frames[v].x + r.frames[v].width > strip_left + 1e-9)
            return false;
        if (r.frames[v].width < MIN_FRAME_WIDTH - 1e-9) return false;
        for (int w = v + 1; w < VIEW_COUNT; ++w)
            if (r.frame_pages[v] == r.frame_pages[w] && rects_overlap(r.frames[v], r.frames[w])) return false;
    }
    const Rect& axonometry = r.frames[VIEW_AXONOMETRIC];
    return axonometry.width >= MIN_AXONOMETRY_SIZE - 1e-9 && axonometry.height >= MIN_AXONOMETRY_SIZE - 1e-9;
}

// Each corner of each view lands inside the view's drawing area.
void expect_views_inside_frames(const SheetInput& input, const SheetRegions& regions) {
    const ViewSet set = place_views(input, regions);
    for (int v = 0; v < VIEW_COUNT; ++v) {
        const Rect fit = drawing_rect(regions.frames[v], static_cast<SheetView>(v), plan_chains(input));
        for (const Point& p : input.points) {
            const Paper at = to_paper(set.placements[v], project(static_cast<SheetView>(v), p));
            EXPECT_GE(at.x, fit.x - 1e-9) << "view " << v;
            EXPECT_LE(at.x, fit.x + fit.width + 1e-9) << "view " << v;
            EXPECT_GE(at.y, fit.y - 1e-9) << "view " << v;
            EXPECT_LE(at.y, fit.y + fit.height + 1e-9) << "view " << v;
        }
    }
}

// The chosen scale is the list's largest at which the frames fit: they fit
// at it, and at the next larger one they would fit neither the first page
// nor, from 1:100 on, with the plan's page.
void expect_largest_fitting_scale(const SheetInput& input) {
    const SheetContent content = sheet_content(input);
    const SheetLayout layout = lay_out_sheet(content);
    const int* chosen = std::find(std::begin(SCALE_DENOMINATORS), std::end(SCALE_DENOMINATORS), layout.first.denominator);
    ASSERT_NE(chosen, std::end(SCALE_DENOMINATORS));
    EXPECT_TRUE(frames_fit(layout, content)) << "1:" << *chosen;
    if (chosen != std::begin(SCALE_DENOMINATORS)) {
        EXPECT_FALSE(frames_fit(lay_out_sheet_at(content, chosen[-1]), content)) << "1:" << chosen[-1] << " would fit as well";
        if (chosen[-1] >= PLAN_PAGE_FROM) {
            EXPECT_FALSE(frames_fit(lay_out_plan_page_at(content, chosen[-1]), content))
                << "1:" << chosen[-1] << " would fit with the plan's page";
        }
    }
    expect_views_inside_frames(input, layout.first);
}

struct ScaleCase {
    const char* name;
    RoofModel model;
    int denominator;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleChoice : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleChoice, LargestScaleAtWhichTheFramesFit) {
    const SheetInput input = model_sheet(GetParam().model);
    expect_largest_fitting_scale(input);
    EXPECT_EQ(sheet_layout(input).first.denominator, GetParam().denominator);
}

// The drawing area is 261 by 142 mm above the title block of 42 mm, less the
// tables' strip (about 37 mm) and a frame's padding and caption (6 by 14.5 mm
// a view): the cube's 50 mm at 1:20 on one page. From 1:100 on the plan may
// have the first page alone: the house's 12 x 9 m plan at 1:100 (137 by 107
// mm with its frame), its elevations on the next page; the building's 100 x
// 40 m plan at 1:500; the tower's plan fits at any scale, but its front
// elevation, 60 m high, fits a page at 1:500 only (132 mm with its frame);
// the cube of the whole coordinate range, 655 m, at 1:10000 (at 1:5000 its
// frame would take 147.5 mm).
INSTANTIATE_TEST_SUITE_P(
    Solids, ScaleChoice,
    testing::Values(ScaleCase{"one_metre_cube", box(1, 1, 1), 20},
                    ScaleCase{"house", moved(hip_roof(12.0, 9.0, 4.0, 2.0), {2, 3, 0}), 100},
                    ScaleCase{"hundred_metre_building", box(100, 40, 20), 500},
                    ScaleCase{"tall_narrow_tower", box(2, 2, 60), 500},
                    ScaleCase{"corners_of_the_coordinate_range", moved(box(655.35, 655.35, 655.35), {-327.68, -327.68, -327.68}), 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// Houses as they are built, gable and hip roofs from 25 to 50 degrees, the
// base at the eaves, up to 14 m along X and 11 m across: all at 1:100, the
// plan on the first page; a hall 40 x 12 m at 1:200, the largest scale at
// which its plan fits the page (200 mm of the 261 across), where all on one
// page would give 1:500.
TEST(ScaleChoice, HousesGetOneToAHundred) {
    const double pitches[] = {25, 30, 35, 45, 50};
    const struct {
        double length, width;
    } sizes[] = {{8, 6}, {10, 8}, {11, 9}, {12, 9}, {12, 10}, {14, 11}};
    for (const auto& size : sizes) {
        for (double pitch : pitches) {
            for (double hip : {0.0, 2.5}) {
                const double height = size.width / 2 * std::tan(pitch * M_PI / 180);
                SCOPED_TRACE(std::to_string(size.length) + " x " + std::to_string(size.width) + " at " +
                             std::to_string(pitch) + (hip > 0 ? " hip" : " gable"));
                const SheetInput input = model_sheet(hip_roof(size.length, size.width, height, hip));
                const SheetLayout layout = sheet_layout(input);
                EXPECT_EQ(layout.first.denominator, 100);
                EXPECT_EQ(layout.first.frame_pages[VIEW_PLAN], 0);
                expect_largest_fitting_scale(input);
            }
        }
    }
    const SheetInput hall = model_sheet(hip_roof(40.0, 12.0, 6.0 * std::tan(20 * M_PI / 180), 0.0));
    const SheetLayout layout = sheet_layout(hall);
    EXPECT_EQ(layout.first.denominator, 200);
    EXPECT_EQ(layout.first.frame_pages[VIEW_PLAN], 0);
    EXPECT_FALSE(views_fit(sheet_content(hall), 200)) << "all on one page at 1:200 as well";
    expect_largest_fitting_scale(hall);
}

// L-shaped houses of two wings 6 m wide, up to 14 x 11 m, keep 1:100 on
// page 1 with the chain dimensions their steps get on three sides.
TEST(ScaleChoice, LShapedHousesKeepOneToAHundredWithTheirChains) {
    const struct {
        double length, width;
    } sizes[] = {{10, 8}, {12, 10}, {14, 11}};
    for (const auto& size : sizes) {
        for (int pitch : {25, 50}) {
            char outline[160];
            std::snprintf(outline, sizeof outline, "Neigung %d\n0 0\n%g 0\n%g 6\n6 6\n6 %g\n0 %g\n", pitch, size.length,
                          size.length, size.width, size.width);
            SCOPED_TRACE(outline);
            const SheetInput input = outline_sheet(outline);
            const PlanChains chains = plan_chains(input);
            EXPECT_TRUE(chains.sides[PLAN_NORTH] && chains.sides[PLAN_EAST]);
            const SheetLayout layout = sheet_layout(input);
            EXPECT_EQ(layout.first.denominator, 100);
            EXPECT_EQ(layout.first.frame_pages[VIEW_PLAN], 0);
            expect_largest_fitting_scale(input);
        }
    }
}

// BEISPIEL, 10 x 8 m, in plan at 1:100, the L-roof of 12 x 16 m at 1:200:
// the frames are sized to the views, not the page cut in four.
TEST(ScaleChoice, TheSamplesGetTheUsualScalesOfABuildingDrawing) {
    const struct {
        const char* name;
        std::string dir;
        int denominator;
    } cases[] = {{"BEISPIEL", SAMPLE_DIR, 100}, {"EINFACH", SAMPLE_DIR, 100}, {"WINKEL", L_ROOF_DIR, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetInput input = sample_sheet(c.name, c.dir);
        EXPECT_EQ(sheet_layout(input).first.denominator, c.denominator);
        expect_largest_fitting_scale(input);
    }
}

// The front elevation stands above the plan and as wide, the side elevation
// beside the front and as tall, the axonometry beside the plan; each frame
// as large as its view at the scale and no larger than its caption needs.
// A small house whose views all stand on the first page, in their grid.
TEST(ScaleChoice, FramesAreSizedToTheirViewsInReadingOrder) {
    const SheetInput input = model_sheet(hip_roof(7.0, 5.0, 2.5, 1.5));
    const SheetLayout layout = sheet_layout(input);
    ASSERT_EQ(layout.view_pages, 0);
    const SheetRegions r = layout.first;
    const Rect& plan = r.frames[VIEW_PLAN];
    const Rect& front = r.frames[VIEW_FRONT];
    const Rect& side = r.frames[VIEW_SIDE];
    const Rect& axonometry = r.frames[VIEW_AXONOMETRIC];
    EXPECT_DOUBLE_EQ(front.x, plan.x);
    EXPECT_DOUBLE_EQ(front.width, plan.width);
    EXPECT_LT(front.y + front.height, plan.y);
    EXPECT_DOUBLE_EQ(side.y, front.y);
    EXPECT_DOUBLE_EQ(side.height, front.height);
    EXPECT_GT(side.x, front.x + front.width);
    EXPECT_DOUBLE_EQ(axonometry.y, plan.y);
    EXPECT_GT(axonometry.x, plan.x + plan.width);
    const double scale = millimetres_per_metre(r.denominator);
    for (SheetView view : {VIEW_PLAN, VIEW_FRONT, VIEW_SIDE}) {
        const Extent2 extent = view_extent(input, view);
        const Rect fit = drawing_rect(r.frames[view], view);
        EXPECT_NEAR(fit.height, height_of(extent) * scale, 1e-9) << view;
        EXPECT_NEAR(fit.width, std::max(width_of(extent) * scale, MIN_FRAME_WIDTH - (r.frames[view].width - fit.width)), 1e-9)
            << view;
    }
}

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
    const SheetRegions regions = sheet_layout(input).first;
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
