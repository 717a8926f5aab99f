// The marks on the roof planes of the plan: number, pitch, area and an
// arrow of fall for each roof plane, the take-off's figures, none on walls
// and floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "page/svg_text.h"
#include "roof/roof_shapes.h"
#include "sheet/face_labels.h"
#include "sheet/geometry.h"
#include "sheet/plan_marks.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"

namespace {

constexpr ViewPlacement PLAN_AT_1_100{10.0, 20.0, 150.0};

std::vector<std::string> texts_of(const Page& page) {
    std::vector<std::string> texts;
    for (const PageElement& e : page.elements)
        if (e.shape == PageShape::TEXT) texts.push_back(e.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The arrow heads drawn, each as its tip.
std::vector<Paper> arrow_tips(const Page& page) {
    std::vector<Paper> tips;
    for (const PageElement& e : page.elements)
        if (e.shape == PageShape::POLYGON && e.classes == CLASS_BAR) tips.push_back(e.points[0]);
    return tips;
}

Page plan_marks_of(const SheetInput& input) {
    Page page{297.0, 210.0, {}, -1, {}};
    write_plan_marks(page, input, PLAN_AT_1_100);
    return page;
}

TEST(PlanMarks, GableSlopesCarryNumberPitchAreaAndTheGablesAndBaseNothing) {
    // 10 x 8 m, ridge 3 m high: each slope 10 x 5 m at atan(3/4) = 36.87 degrees;
    // plane 1 is the base, 4 and 5 the gable walls.
    const Page page = plan_marks_of(model_sheet(hip_roof(10.0, 8.0, 3.0, 0.0)));
    const std::vector<std::string> expected{"2", "3", "36.9°", "36.9°", "50.00 m²", "50.00 m²"};
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(texts_of(page), sorted);
    EXPECT_EQ(arrow_tips(page).size(), 2u);
}

TEST(PlanMarks, ArrowsPointDownTheSlopeOfEachPlane) {
    // Plane 2 lies on the side of Y = 0 and falls toward -Y, down on the
    // paper; plane 3 falls toward +Y, up. The ridge is at paper y 150 - 40.
    const Page page = plan_marks_of(model_sheet(hip_roof(10.0, 8.0, 3.0, 0.0)));
    const std::vector<Paper> tips = arrow_tips(page);
    ASSERT_EQ(tips.size(), 2u);
    const double ridge_y = PLAN_AT_1_100.bottom - 4.0 * PLAN_AT_1_100.scale;
    int down = 0, up = 0;
    for (const Paper& tip : tips) {
        if (tip.y > ridge_y + FALL_ARROW_LENGTH) ++down;
        if (tip.y < ridge_y - FALL_ARROW_LENGTH) ++up;
    }
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);
}

// Each arrow of fall points the way the plane it stands in falls: down its
// slope, square to its eaves, as the plane's normal in the plan says; on
// pyramids falling to the four quarters and on one turned by 30 degrees,
// whose planes fall to 30, 120, 210 and 300 degrees from north.
TEST(PlanMarks, EachArrowPointsTheWayItsOwnPlaneFalls) {
    RoofModel turned = pyramid(6.0, 6.0, {3.0, 3.0, 3.0});
    const double turn = 30.0 * 3.14159265358979323846 / 180.0;
    for (Point& p : turned.points)
        p = {4.0 + (p.x - 3.0) * std::cos(turn) - (p.y - 3.0) * std::sin(turn),
             4.0 + (p.x - 3.0) * std::sin(turn) + (p.y - 3.0) * std::cos(turn), p.z};
    for (const RoofModel& model : {pyramid(6.0, 6.0, {3.0, 3.0, 3.0}), pyramid(8.0, 6.0, {3.0, 3.0, 2.0}), turned}) {
        const SheetInput input = model_sheet(model);
        const Page page = plan_marks_of(input);
        int arrows = 0;
        for (std::size_t i = 1; i < page.elements.size(); ++i) {
            const PageElement& head = page.elements[i];
            if (head.shape != PageShape::POLYGON || head.classes != CLASS_BAR) continue;
            ++arrows;
            const PageElement& shaft = page.elements[i - 1];
            ASSERT_EQ(shaft.shape, PageShape::LINE);
            const Paper tail = shaft.points[0], tip = head.points[0];
            // The roof plane under the arrow's tip, and its normal (Newell).
            int planes = 0;
            for (const SheetPlane& plane : input.planes) {
                std::vector<Paper> face;
                double nx = 0.0, ny = 0.0, nz = 0.0;
                for (std::size_t k = 0; k < plane.points.size(); ++k) {
                    const Point& a = input.points[plane.points[k] - 1];
                    const Point& b = input.points[plane.points[(k + 1) % plane.points.size()] - 1];
                    nx += (a.y - b.y) * (a.z + b.z), ny += (a.z - b.z) * (a.x + b.x), nz += (a.x - b.x) * (a.y + b.y);
                    face.push_back(to_paper(PLAN_AT_1_100, project(VIEW_PLAN, a)));
                }
                if (nz <= 0.0 || !point_in_polygon(tip, face)) continue;
                ++planes;
                // Down the slope is where the normal leans; on the paper y runs down.
                const double expected = std::atan2(-ny, nx), drawn = std::atan2(tip.y - tail.y, tip.x - tail.x);
                EXPECT_NEAR(std::remainder(drawn - expected, 2 * 3.14159265358979323846), 0.0, 0.01) << "plane " << plane.number;
            }
            EXPECT_EQ(planes, 1) << "an arrow's tip in one roof plane";
        }
        EXPECT_EQ(arrows, 4);
    }
}

TEST(PlanMarks, FlatRoofHasItsFiguresButNoArrow) {
    // The box's top is a level roof plane (plane 6); its walls and base carry nothing.
    const Page page = plan_marks_of(model_sheet(box(4.0, 2.5, 2.0)));
    std::vector<std::string> expected{"6", "0.0°", "10.00 m²"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts_of(page), expected);
    EXPECT_TRUE(arrow_tips(page).empty());
}

// A gable 10 x 8 m whose south slope is typed in three pieces (a strip of
// 4 x 5 m, and 6 m split half-way up into two of 6 x 2.5 m): the slope is
// one face, labelled once on its largest piece (plane 2) with the face's
// name, pitch and whole area, one arrow; the other pieces carry their
// numbers only.
TEST(PlanMarks, AFaceInPiecesIsLabelledOnce) {
    RoofModel pieces;
    pieces.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 3},
                     {10, 4, 3}, {4, 0, 0}, {4, 4, 3}, {10, 2, 1.5}, {4, 2, 1.5}};
    pieces.planes = {{1, 4, 3, 2}, {1, 7, 8, 5}, {7, 2, 9, 10}, {10, 9, 6, 8}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6}};
    const Page page = plan_marks_of(model_sheet(pieces));
    std::vector<std::string> expected{"2 (F1)", "3", "4", "5", "36.9°", "36.9°", "50.00 m²", "50.00 m²"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts_of(page), expected);
    EXPECT_EQ(arrow_tips(page).size(), 2u);
}

TEST(PlanMarks, PyramidHasAnArrowOnEachOfItsFourPlanes) {
    const Page page = plan_marks_of(model_sheet(pyramid(6.0, 6.0, {3.0, 3.0, 3.0})));
    EXPECT_EQ(arrow_tips(page).size(), 4u);
    const std::vector<std::string> texts = texts_of(page);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("45.0°")), 4);
}

TEST(PlanMarks, SheetOfTheSampleShowsTheTakeOffsFiguresOfEveryRoofPlane) {
    const SheetInput input = sample_sheet("BEISPIEL");
    const std::string svg = sheet_svg(input);
    int roof_planes = 0;
    for (const PlaneFigures& figures : input.figures) {
        if (figures.kind != PLANE_ROOF) continue;
        ++roof_planes;
        EXPECT_NE(svg.find(">" + fixed_text(figures.area, 2) + " m\xC2\xB2<"), std::string::npos) << figures.number;
        EXPECT_NE(svg.find(">" + fixed_text(figures.pitch, 1) + "\xC2\xB0<"), std::string::npos) << figures.number;
    }
    EXPECT_GT(roof_planes, 0);
}

}  // namespace
