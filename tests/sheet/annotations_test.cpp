// What stands beside the views: the plan's overall width and depth as
// dimension lines, the elevations' ground line and level marks for eaves
// and ridges, all inside their frames and clear of the other texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "sheet/annotations.h"
#include "sheet/chain_dimensions.h"
#include "sheet/label_places.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/sheet_test_shapes.h"
#include "sheet/views.h"

namespace {

constexpr double MM_PER_M = 10.0;  // 1:100

// A frame and a placement as the sheet would give them: the roof's extent
// at 1:100 centred in the frame's drawing rectangle.
struct Placed {
    Rect frame;
    ViewPlacement placement;
};

Placed placed(const SheetInput& input, SheetView view) {
    const Rect frame{20.0, 20.0, 180.0, 120.0};
    return {frame, centred_view(view_extent(input, view), drawing_rect(frame, view), MM_PER_M)};
}

std::vector<const PageElement*> with_class(const Page& page, const char* name, PageShape shape) {
    std::vector<const PageElement*> found;
    for (const PageElement& e : page.elements)
        if (e.shape == shape && e.classes == name) found.push_back(&e);
    return found;
}

std::vector<std::string> texts_of(const Page& page) {
    std::vector<std::string> texts;
    for (const PageElement* e : with_class(page, CLASS_MEASURE, PageShape::TEXT)) texts.push_back(e->text);
    return texts;
}

TEST(Dimensions, FiguresAreMetresWithTwoDecimals) {
    const struct {
        double metres;
        const char* text;
    } cases[] = {{10.0, "10.00"}, {8.0, "8.00"}, {0.5, "0.50"}, {12.345001, "12.35"}, {327.68, "327.68"}};
    for (const auto& c : cases) EXPECT_EQ(dimension_text(c.metres), c.text) << c.metres;
}

struct DimensionCase {
    const char* name;
    RoofModel model;
    const char* width;
    const char* depth;
};

TEST(Dimensions, PlanCarriesTheFootprintsWidthBelowAndDepthBeside) {
    const DimensionCase cases[] = {
        {"hip roof", hip_roof(10.0, 8.0, 3.0, 2.0), "10.00", "8.00"},
        // Site coordinates: the footprint's own measures, not its distance from the origin.
        {"gable at x 288 m", moved(hip_roof(12.0, 7.5, 3.0, 0.0), {288.0, 40.0, 0.0}), "12.00", "7.50"},
        {"house on walls", house(9.0, 6.0, 2.5, 5.0, 0.0), "9.00", "6.00"},
    };
    for (const DimensionCase& c : cases) {
        const SheetInput input = model_sheet(c.model);
        const Placed at = placed(input, VIEW_PLAN);
        Page page{297.0, 210.0, {}, -1, {}};
        write_plan_dimensions(page, input, at.placement, at.frame);
        const auto figures = with_class(page, CLASS_MEASURE, PageShape::TEXT);
        ASSERT_EQ(figures.size(), 2u) << c.name;
        EXPECT_EQ(figures[0]->text, c.width) << c.name;
        EXPECT_EQ(figures[1]->text, c.depth) << c.name;
        const Extent2 extent = view_extent(input, VIEW_PLAN);
        const Paper low = to_paper(at.placement, {extent.u_low, extent.v_low});
        const Paper high = to_paper(at.placement, {extent.u_high, extent.v_high});
        // The width's figure centred over the footprint, below it; the
        // depth's right of it, at its middle.
        EXPECT_NEAR(figures[0]->points[0].x, (low.x + high.x) / 2.0, 1e-9) << c.name;
        EXPECT_EQ(figures[0]->anchor, PageAnchor::MIDDLE) << c.name;
        EXPECT_GT(figures[0]->points[0].y - MEASURE_SIZE, low.y) << c.name;
        EXPECT_GT(figures[1]->points[0].x, high.x) << c.name;
        EXPECT_GT(figures[1]->points[0].y, high.y) << c.name;
        EXPECT_LT(figures[1]->points[0].y, low.y) << c.name;
    }
}

TEST(Dimensions, EndsCarryObliqueTicksOnExtensionLinesFromTheRoof) {
    const SheetInput input = model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0));
    const Placed at = placed(input, VIEW_PLAN);
    Page page{297.0, 210.0, {}, -1, {}};
    write_plan_dimensions(page, input, at.placement, at.frame);
    const Paper low = to_paper(at.placement, {0.0, 0.0}), high = to_paper(at.placement, {10.0, 8.0});
    const auto ticks = with_class(page, CLASS_TICK, PageShape::LINE);
    ASSERT_EQ(ticks.size(), 4u);
    std::vector<Paper> centres;
    for (const PageElement* tick : ticks) {
        const double dx = tick->points[1].x - tick->points[0].x, dy = tick->points[1].y - tick->points[0].y;
        EXPECT_GT(std::fabs(dx), 0.5);
        EXPECT_NEAR(std::fabs(dx), std::fabs(dy), 1e-9);  // at 45 degrees
        EXPECT_LT(dx * dy, 0.0);                          // rising to the right on the paper
        centres.push_back({(tick->points[0].x + tick->points[1].x) / 2.0, (tick->points[0].y + tick->points[1].y) / 2.0});
    }
    // The width's ticks over the roof's left and right edges, on one line
    // below the roof; the depth's over its front and back, on one line right of it.
    EXPECT_NEAR(centres[0].x, low.x, 1e-9);
    EXPECT_NEAR(centres[1].x, high.x, 1e-9);
    EXPECT_NEAR(centres[0].y, centres[1].y, 1e-9);
    EXPECT_GT(centres[0].y, low.y);
    EXPECT_NEAR(centres[2].y, high.y, 1e-9);
    EXPECT_NEAR(centres[3].y, low.y, 1e-9);
    EXPECT_NEAR(centres[2].x, centres[3].x, 1e-9);
    EXPECT_GT(centres[2].x, high.x);
    // Each tick sits on an extension line that starts clear of the roof and
    // runs past the dimension line.
    const auto lines = with_class(page, CLASS_DIMENSION, PageShape::LINE);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Paper centre = centres[i];
        const bool width = i < 2;  // its extension line upright, from below the roof
        int through = 0;
        for (const PageElement* line : lines) {
            const Paper a = line->points[0], b = line->points[1];
            const bool upright = std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.x - centre.x) < 1e-9;
            const bool level = std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.y - centre.y) < 1e-9;
            if (upright && std::min(a.y, b.y) < centre.y && std::max(a.y, b.y) > centre.y) {
                if (width) {
                    EXPECT_NEAR(std::min(a.y, b.y), low.y + EXTENSION_GAP, 1e-9);
                }
                ++through;
            }
            if (level && std::min(a.x, b.x) < centre.x && std::max(a.x, b.x) > centre.x) {
                if (!width) {
                    EXPECT_NEAR(std::min(a.x, b.x), high.x + EXTENSION_GAP, 1e-9);
                }
                ++through;
            }
        }
        EXPECT_EQ(through, 2) << centre.x << ", " << centre.y;  // its extension line and its dimension line
    }
}

TEST(Levels, HeightsAboveTheGroundAsARooferWritesThem) {
    const struct {
        double metres;
        const char* text;
    } cases[] = {{0.0, "±0.00"}, {0.004, "±0.00"}, {2.5, "+2.50"}, {5.5, "+5.50"}, {12.0, "+12.00"}, {0.01, "+0.01"}};
    for (const auto& c : cases) EXPECT_EQ(level_text(c.metres), c.text) << c.metres;
}

struct LevelCase {
    const char* name;
    RoofModel model;
    std::vector<double> heights;
};

TEST(Levels, GroundThenEachHeightOfAnEaveARidgeABreakOrTheApexOnce) {
    const LevelCase cases[] = {
        {"hip house", house(10.0, 8.0, 2.5, 5.5, 2.0), {0.0, 2.5, 5.5}},
        {"house on a site 100 m up", moved(house(10.0, 8.0, 2.5, 5.5, 0.0), {0, 0, 100.0}), {100.0, 102.5, 105.5}},
        {"lean-to", lean_to(6.0, 4.0, 2.5, 4.0), {0.0, 2.5, 4.0}},
        {"box: its flat top's edge is an eave", box(4.0, 2.5, 2.0), {0.0, 2.0}},
        {"roof on its base: the eaves are the ground", hip_roof(10.0, 8.0, 3.0, 2.0), {0.0, 3.0}},
        {"pyramid: its apex, where no ridge is", pyramid(8.0, 8.0, {4.0, 4.0, 5.0}), {0.0, 5.0}},
        {"mansard: its break and its ridge", mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5), {0.0, 3.0, 4.5}},
        {"mansard on walls", moved(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5), {0, 0, 2.5}), {2.5, 5.5, 7.0}},
    };
    for (const LevelCase& c : cases) {
        const std::vector<double> heights = level_heights(model_sheet(c.model));
        ASSERT_EQ(heights.size(), c.heights.size()) << c.name;
        for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], c.heights[i], 1e-9) << c.name << " " << i;
    }
    EXPECT_TRUE(level_heights(SheetInput{}).empty());
}

Page levels_of(const SheetInput& input, SheetView view, const Placed& at) {
    Page page{297.0, 210.0, {}, -1, {}};
    write_elevation_levels(page, input, view, at.placement, at.frame);
    return page;
}

TEST(Levels, EachMarkIsAnOpenTriangleWithItsTipOnItsHeight) {
    const SheetInput input = model_sheet(house(10.0, 8.0, 2.5, 5.5, 2.0));
    const Placed at = placed(input, VIEW_FRONT);
    const Page page = levels_of(input, VIEW_FRONT, at);
    EXPECT_EQ(texts_of(page), (std::vector<std::string>{"±0.00", "+2.50", "+5.50"}));
    const auto triangles = with_class(page, CLASS_LEVEL, PageShape::POLYGON);
    ASSERT_EQ(triangles.size(), 3u);
    const Rect rect = drawing_rect(at.frame, VIEW_FRONT);
    const double heights[] = {0.0, 2.5, 5.5};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<Paper>& corners = triangles[i]->points;
        ASSERT_EQ(corners.size(), 3u);
        const double level_y = to_paper(at.placement, {0.0, heights[i]}).y;
        EXPECT_NEAR(corners[0].y, level_y, 1e-9) << i;  // the tip on the level
        EXPECT_NEAR(corners[1].y, corners[2].y, 1e-9) << i;
        EXPECT_LT(corners[1].y, level_y) << i;            // pointing down onto it
        EXPECT_NEAR(corners[0].x, (corners[1].x + corners[2].x) / 2.0, 1e-9) << i;
        // Beside the elevation: right of the roof, inside the frame.
        const double right = to_paper(at.placement, {10.0, 0.0}).x;
        EXPECT_GT(std::min(corners[1].x, corners[2].x), right) << i;
        EXPECT_LE(std::max(corners[1].x, corners[2].x), at.frame.x + at.frame.width) << i;
        EXPECT_GT(corners[0].x, rect.x) << i;
    }
}

TEST(Levels, GroundLineAtTheLowestPointReachesPastTheRoof) {
    const SheetInput input = model_sheet(moved(house(10.0, 8.0, 2.5, 5.5, 0.0), {0, 0, 1.0}));
    for (SheetView view : {VIEW_FRONT, VIEW_SIDE}) {
        const Placed at = placed(input, view);
        const Page page = levels_of(input, view, at);
        const auto ground = with_class(page, CLASS_GROUND, PageShape::LINE);
        ASSERT_EQ(ground.size(), 1u) << view;
        const Extent2 extent = view_extent(input, view);
        const Paper low = to_paper(at.placement, {extent.u_low, extent.v_low});
        const Paper high = to_paper(at.placement, {extent.u_high, extent.v_high});
        EXPECT_NEAR(ground[0]->points[0].y, low.y, 1e-9) << view;
        EXPECT_NEAR(ground[0]->points[1].y, low.y, 1e-9) << view;
        EXPECT_NEAR(ground[0]->points[0].x, low.x - GROUND_OVERHANG, 1e-9) << view;
        EXPECT_NEAR(ground[0]->points[1].x, high.x + GROUND_OVERHANG, 1e-9) << view;
        // The marks give Z as the data has it: the ground line stands at +1.00.
        EXPECT_EQ(texts_of(page), (std::vector<std::string>{"+1.00", "+3.50", "+6.50"})) << view;
    }
}

// The sides of the lines and polygons an element draws.
std::vector<PaperLine> lines_of(const PageElement& e) {
    std::vector<PaperLine> lines;
    const std::vector<Paper>& p = e.points;
    if (e.shape == PageShape::LINE) lines.push_back({p[0], p[1]});
    if (e.shape == PageShape::POLYGON)
        for (std::size_t i = 0; i < p.size(); ++i) lines.push_back({p[i], p[(i + 1) % p.size()]});
    if (e.shape == PageShape::RECT) {
        const Paper corners[4] = {p[0], {p[1].x, p[0].y}, p[1], {p[0].x, p[1].y}};
        for (int i = 0; i < 4; ++i) lines.push_back({corners[i], corners[(i + 1) % 4]});
    }
    return lines;
}

// On the whole sheet, in both elevations, wherever they stand: a mark for
// each height the roof's definition gives, its figures clear of every line
// and every other text of the elevation's frame.
TEST(Levels, EveryElevationMarksTheHeightsOfItsRoofClearOfLinesAndTexts) {
    const struct {
        const char* name;
        SheetInput input;
        std::vector<std::string> heights;
    } cases[] = {
        {"pyramid, apex 5 m", model_sheet(pyramid(8.0, 8.0, {4.0, 4.0, 5.0})), {"±0.00", "+5.00"}},
        {"gable on walls of 2.5 m, ridge 5.5 m", model_sheet(house(10.0, 8.0, 2.5, 5.5, 0.0)), {"±0.00", "+2.50", "+5.50"}},
        {"mansard, break 3 m, ridge 4.5 m", model_sheet(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5)), {"±0.00", "+3.00", "+4.50"}},
        {"mansard on walls of 2.5 m", model_sheet(moved(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5), {0, 0, 2.5})),
         {"+2.50", "+5.50", "+7.00"}},
    };
    for (const auto& c : cases) {
        const SheetRegions regions = sheet_layout(c.input).first;
        const std::vector<Page> pages = sheet_pages(c.input);
        for (SheetView view : {VIEW_FRONT, VIEW_SIDE}) {
            const Page& page = pages[regions.frame_pages[view]];
            std::vector<const PageElement*> in_frame;
            for (const PageElement& e : page.elements) {
                const Rect& frame = regions.frames[view];
                if (e.clip >= 0 && std::fabs(page.clips[e.clip].x - frame.x) < 1e-9 &&
                    std::fabs(page.clips[e.clip].y - frame.y) < 1e-9)
                    in_frame.push_back(&e);
            }
            std::vector<std::string> marks;
            for (const PageElement* e : in_frame) {
                if (e->shape != PageShape::TEXT || e->classes != CLASS_MEASURE) continue;
                marks.push_back(e->text);
                Rect box{};
                ASSERT_TRUE(element_box(*e, box));
                for (const PageElement* other : in_frame) {
                    Rect other_box{};
                    if (other != e && element_box(*other, other_box)) {
                        EXPECT_FALSE(boxes_overlap(box, other_box)) << c.name << ": " << e->text << " on " << other->text;
                    }
                    for (const PaperLine& line : lines_of(*other))
                        EXPECT_FALSE(line_crosses_box(line, box)) << c.name << ": a " << other->classes << " through " << e->text;
                }
            }
            EXPECT_EQ(marks, c.heights) << c.name << ", view " << view;
            EXPECT_GE(with_class(page, CLASS_LEVEL, PageShape::POLYGON).size(), c.heights.size()) << c.name;
        }
    }
}

TEST(Levels, MarksTooCloseForTheirTypeGoToASecondColumnOrAreLeftOut) {
    // At 1:100 the upper edge 0.1 m above the eave is 1 mm higher on the
    // paper, less than a height's type: beside the frame's room, its mark
    // stands in a second column, clear of the eave's.
    const SheetInput input = model_sheet(lean_to(6.0, 4.0, 2.5, 2.6));
    ASSERT_EQ(level_heights(input).size(), 3u);
    const Page page = levels_of(input, VIEW_SIDE, placed(input, VIEW_SIDE));
    EXPECT_EQ(texts_of(page), (std::vector<std::string>{"±0.00", "+2.50", "+2.60"}));
    const auto heights = with_class(page, CLASS_MEASURE, PageShape::TEXT);
    ASSERT_EQ(heights.size(), 3u);
    Rect eave{}, upper{};
    ASSERT_TRUE(element_box(*heights[1], eave) && element_box(*heights[2], upper));
    EXPECT_FALSE(boxes_overlap(eave, upper));
    for (const PageElement& e : page.elements) {
        if (e.shape == PageShape::LINE) {
            EXPECT_FALSE(line_crosses_box({e.points[0], e.points[1]}, upper)) << e.classes;
        }
    }
    // In a frame as wide as the roof's 4 m at 1:100 and the room beside it,
    // there is none for a second column: only the ground and the eave.
    const Rect frame{20.0, 20.0, 4.0 * MM_PER_M + 2 * FRAME_PADDING + annotation_room(VIEW_SIDE).right, 80.0};
    const ViewPlacement tight = centred_view(view_extent(input, VIEW_SIDE), drawing_rect(frame, VIEW_SIDE), MM_PER_M);
    EXPECT_EQ(texts_of(levels_of(input, VIEW_SIDE, {frame, tight})), (std::vector<std::string>{"±0.00", "+2.50"}));
    // Far enough apart, all three in one column.
    const SheetInput steeper = model_sheet(lean_to(6.0, 4.0, 2.5, 2.5 + LEVEL_SPACING / MM_PER_M + 0.01));
    const Page apart = levels_of(steeper, VIEW_SIDE, placed(steeper, VIEW_SIDE));
    const auto triangles = with_class(apart, CLASS_LEVEL, PageShape::POLYGON);
    ASSERT_EQ(triangles.size(), 3u);
    for (const PageElement* triangle : triangles) EXPECT_NEAR(triangle->points[0].x, triangles[0]->points[0].x, 1e-9);
}

// Where the roof fills its drawing rectangle, what stands beside it stays in
// the room the view keeps: a millimetre clear of the frame's line, and above
// its caption.
TEST(Annotations, FitTheRoomBesideARoofThatFillsItsRectangle) {
    const Rect frame{20.0, 20.0, 120.0, 80.0};
    constexpr double CLEAR = 1.0;
    const Rect room{frame.x + CLEAR, frame.y + CLEAR, frame.width - 2 * CLEAR, frame.height - CLEAR - CAPTION_HEIGHT};
    // The dormer house has chains south, east and west; turned half round,
    // north, east and west.
    RoofModel turned = dormer_house();
    for (Point& p : turned.points) p = {10.0 - p.x, 8.0 - p.y, p.z};
    const RoofModel roofs[] = {house(40.0, 4.0, 2.5, 4.5, 0.0), house(4.0, 40.0, 2.5, 4.5, 0.0),
                               lean_to(3.0, 3.0, 2.5, 5.0), house(12.0, 10.0, 2.5, 9.5, 2.0), dormer_house(), turned};
    for (const RoofModel& model : roofs) {
        const SheetInput input = model_sheet(model);
        for (SheetView view : {VIEW_PLAN, VIEW_FRONT, VIEW_SIDE}) {
            const ViewPlacement placement =
                filling_view(view_extent(input, view), drawing_rect(frame, view, plan_chains(input)));
            Page page{297.0, 210.0, {}, -1, {}};
            if (view == VIEW_PLAN) write_plan_dimensions(page, input, placement, frame);
            else write_elevation_levels(page, input, view, placement, frame);
            ASSERT_FALSE(page.elements.empty()) << view;
            for (const PageElement& e : page.elements) {
                Rect box{};
                if (element_box(e, box)) {
                    EXPECT_TRUE(box_inside(box, room)) << view << ": " << e.text << " " << box.x << "," << box.y << " " << box.width << "x" << box.height;
                    continue;
                }
                for (const Paper& p : e.points) {
                    EXPECT_GE(p.x, room.x) << view << " " << e.classes;
                    EXPECT_LE(p.x, room.x + room.width) << view << " " << e.classes;
                    EXPECT_GE(p.y, room.y) << view << " " << e.classes;
                    EXPECT_LE(p.y, room.y + room.height) << view << " " << e.classes;
                }
            }
        }
    }
}

// Every text of the sheet's annotations, in every frame of every page, on a few sheets:
// inside its frame and overlapping no other text of its frame, its capitals
// 1.8 mm high or more.
TEST(Annotations, StandInsideTheirFramesClearOfEveryOtherText) {
    const SheetInput inputs[] = {sample_sheet("BEISPIEL"), sample_sheet("EINFACH"),
                                 model_sheet(house(12.0, 16.0, 2.5, 7.0, 0.0)),
                                 model_sheet(moved(hip_roof(12.0, 8.0, 3.0, 0.0), {288.0, 40.0, 0.0})),
                                 model_sheet(lean_to(6.0, 4.0, 2.5, 4.0))};
    for (const SheetInput& input : inputs) {
        // The elevations may stand on a page after the plan's.
        int annotations = 0;
        for (const Page& page : sheet_pages(input)) {
            for (const PageElement& e : page.elements) {
                if (e.classes != CLASS_MEASURE) continue;
                ++annotations;
                ASSERT_GE(e.clip, 0) << e.text;
                Rect box{};
                ASSERT_TRUE(element_box(e, box));
                EXPECT_GE(box.height * 0.718, 1.8) << e.text << ": Helvetica's capitals (0.718 of the size) 1.8 mm high";
                EXPECT_TRUE(box_inside(box, page.clips[e.clip])) << e.text;
                for (const PageElement& other : page.elements) {
                    Rect other_box{};
                    if (&other == &e || other.clip != e.clip || !element_box(other, other_box)) continue;
                    EXPECT_FALSE(boxes_overlap(box, other_box)) << e.text << " and " << other.text;
                }
            }
        }
        EXPECT_GE(annotations, 2 + 2 * 2) << input.title.data_set;  // two dimensions, two marks per elevation at least
    }
}

// The corners of a footprint lie on its extension lines: their labels take
// another spot than one the line strikes through.
TEST(Annotations, PointLabelsAreNotStruckThroughByDimensionLines) {
    const SheetInput inputs[] = {sample_sheet("BEISPIEL"), sample_sheet("EINFACH"),
                                 model_sheet(house(12.0, 16.0, 2.5, 7.0, 0.0))};
    for (const SheetInput& input : inputs) {
        const Page page = sheet_pages(input).front();
        int labels = 0, lines = 0;
        for (const PageElement& label : page.elements) {
            Rect box{};
            if (label.classes != CLASS_LABEL || !element_box(label, box)) continue;
            ++labels;
            for (const PageElement& line : page.elements) {
                if (line.clip != label.clip || line.shape != PageShape::LINE ||
                    (line.classes != CLASS_DIMENSION && line.classes != CLASS_TICK))
                    continue;
                ++lines;
                const Paper a = line.points[0], b = line.points[1];
                const Rect line_box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
                EXPECT_FALSE(boxes_overlap(box, line_box)) << label.text << " and a line of " << line.classes;
            }
        }
        EXPECT_GT(labels, 3);
        EXPECT_GT(lines, 0);
    }
}

}  // namespace
