// What the drawing marks of the roof check's findings: the edge of each open
// edge, every plane of a group to reverse once, the planes not flat, and
// every finding's text in the check's order.
#include <gtest/gtest.h>

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/views.h"

namespace {

RoofFinding finding(RoofFindingKind kind, int16_t plane, int16_t a = 0, int16_t b = 0,
                    std::vector<int16_t> others = {}) {
    return RoofFinding{kind, plane, a, b, 0, std::move(others), 0.25};
}

TEST(SheetMarks, EachKindGoesToItsMark) {
    const std::vector<RoofFinding> findings = {
        finding(FINDING_MISSING_POINT, 2, 12),
        finding(FINDING_OPEN_EDGE, 1, 3, 7),
        finding(FINDING_OPEN_EDGE, 4, 7, 3),
        finding(FINDING_REVERSED_PLANE, 5, 0, 0, {5, 8}),
        finding(FINDING_REVERSED_PLANE, 8, 0, 0, {5, 8}),
        finding(FINDING_NOT_FLAT, 6, 9),
    };
    const SheetMarks marks = sheet_marks(findings);
    ASSERT_EQ(marks.open_edges.size(), 2u);
    EXPECT_EQ(marks.open_edges[0].from, 3);
    EXPECT_EQ(marks.open_edges[0].to, 7);
    EXPECT_EQ(marks.open_edges[1].from, 7);
    EXPECT_EQ(marks.open_edges[1].to, 3);
    EXPECT_EQ(marks.reversed_planes, (std::vector<int16_t>{5, 8}));
    EXPECT_EQ(marks.bent_planes, (std::vector<int16_t>{6}));
    ASSERT_EQ(marks.findings.size(), findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        char text[FINDING_TEXT_SIZE];
        finding_text(findings[i], text);
        EXPECT_EQ(marks.findings[i], text) << i;
    }
}

TEST(SheetMarks, PlaneLiftedOffItsPlaneIsMarkedNotFlat) {
    // The hip roof's ridge point P6 lifted by half a metre: both planes
    // through it that have four points are no longer flat; the triangle is.
    load_model(moved(hip_roof(10.0, 8.0, 3.0, 4.0), {0, 0, 2.5}));
    state.roof.points[6]->z += 0.5;
    const SheetInput input = sheet_input_from_tables(state.roof);
    EXPECT_EQ(input.marks.bent_planes, (std::vector<int16_t>{2, 3}));
    EXPECT_TRUE(input.marks.open_edges.empty());
    EXPECT_TRUE(input.marks.reversed_planes.empty());
}

}  // namespace
