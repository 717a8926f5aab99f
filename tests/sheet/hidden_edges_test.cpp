// The elevations' edges: seen stretches solid, those behind nearer planes
// hidden, on the L-roof whose valley and wing lie behind the main slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "page/page_style.h"
#include "sheet/hidden_edges.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"

namespace {

const std::string L_ROOF_DIR = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/";

SheetInput l_roof() {
    start_fresh(L_ROOF_DIR);
    draw_main_screen();
    load_data_file("WINKEL");
    return sheet_input_from_tables(state.roof);
}

double distance_to(const Point2& p, const Point2& a, const Point2& b) {
    const double du = b.u - a.u, dv = b.v - a.v;
    const double t = std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / (du * du + dv * dv), 0.0, 1.0);
    return std::hypot(p.u - a.u - t * du, p.v - a.v - t * dv);
}

// The lengths of the stretches drawn on one edge, seen and hidden.
struct Lengths {
    double seen = 0.0, hidden = 0.0;
};

Lengths lengths_on(const std::vector<EdgeStretch>& stretches, const Point2& a, const Point2& b) {
    Lengths lengths;
    for (const EdgeStretch& s : stretches) {
        if (distance_to(s.from, a, b) > 1e-9 || distance_to(s.to, a, b) > 1e-9) continue;
        (s.hidden ? lengths.hidden : lengths.seen) += std::hypot(s.to.u - s.from.u, s.to.v - s.from.v);
    }
    return lengths;
}

struct EdgeCase {
    const char* what;
    int16_t from, to;
    bool hidden;
};

// Seen along +Y: the main slope in front hides the valley and the wing's
// gable rake; its eaves, hip and ridge are seen.
const EdgeCase FRONT_CASES[] = {
    {"valley", 4, 7, true},
    {"rake of the wing's gable", 5, 9, true},
    {"front eaves", 1, 2, false},
    {"hip of the front slope", 1, 7, false},
    {"ridge of the main part", 7, 8, false},
};

TEST(HiddenEdges, LRoofSeenAlongPlusYHidesTheValleyBehindTheMainSlope) {
    const SheetInput input = l_roof();
    const std::vector<EdgeStretch> stretches = edge_stretches(input, VIEW_FRONT);
    for (const EdgeCase& c : FRONT_CASES) {
        const Point2 a = project(VIEW_FRONT, *sheet_point(input, c.from));
        const Point2 b = project(VIEW_FRONT, *sheet_point(input, c.to));
        const double length = std::hypot(b.u - a.u, b.v - a.v);
        const Lengths drawn = lengths_on(stretches, a, b);
        // Edges that fall on one line of the paper (the valley and the rake,
        // the front and back eaves) add up; none is drawn both ways.
        EXPECT_GE((c.hidden ? drawn.hidden : drawn.seen) + 1e-9, length) << c.what;
        EXPECT_NEAR(c.hidden ? drawn.seen : drawn.hidden, 0.0, 1e-9) << c.what;
    }
}

TEST(HiddenEdges, EveryEdgeIsDrawnOnceAndWholeInThePlan) {
    const SheetInput input = l_roof();
    const std::vector<EdgeStretch> stretches = edge_stretches(input, VIEW_PLAN);
    // The six edges of the base, eight more of the roof.
    EXPECT_EQ(stretches.size(), 14u);
    for (const EdgeStretch& s : stretches) EXPECT_FALSE(s.hidden);
}

TEST(HiddenEdges, SheetOfTheLRoofDrawsHiddenEdgesDashedAndOnlyThere) {
    const std::string svg = sheet_svg(l_roof());
    EXPECT_GT(occurrences(svg, class_attribute(CLASS_OUTLINE, CLASS_HIDDEN)), 0);
    EXPECT_NE(svg.find(".hidden{"), std::string::npos);
    // A single box seen from outside hides none of its own edges.
    const SheetInput box = sample_sheet("BEISPIEL");
    EXPECT_EQ(occurrences(sheet_svg(box), class_attribute(CLASS_OUTLINE, CLASS_HIDDEN)), 0);
}

// A plane the check marks lies under the elevation's edges without an outline
// of its own, so that the edges over it still show seen and hidden: the
// plane to reverse hatched, the plane not flat with a wide light casing.
TEST(HiddenEdges, MarkedPlanesLieUnderTheEdgesAndLeaveThemDashedWhereHidden) {
    SheetInput input = l_roof();
    input.marks.reversed_planes = {6};  // the wing's slope, partly behind the main slope seen along +Y
    input.marks.bent_planes = {3};
    const Page page = sheet_pages(input).front();
    int clip = -1;
    for (const PageElement& e : page.elements)
        if (clip < 0 && e.classes == CLASS_GROUND) clip = e.clip;  // the first elevation's frame
    ASSERT_GE(clip, 0);
    int hatched = 0, cased = 0, hidden = 0;
    std::size_t last_polygon = 0, first_edge = page.elements.size();
    for (std::size_t i = 0; i < page.elements.size(); ++i) {
        const PageElement& e = page.elements[i];
        if (e.clip != clip) continue;
        if (e.shape == PageShape::POLYGON && e.classes != CLASS_LEVEL) {
            EXPECT_EQ(e.classes.find(CLASS_OUTLINE), std::string::npos) << e.classes;
            hatched += e.classes == CLASS_HATCHED;
            cased += e.classes == class_names(CLASS_MARKED, CLASS_BENT);
            last_polygon = i;
        }
        if (e.shape == PageShape::LINE && e.classes.rfind(CLASS_OUTLINE, 0) == 0) {
            first_edge = std::min(first_edge, i);
            hidden += e.classes == class_names(CLASS_OUTLINE, CLASS_HIDDEN);
        }
    }
    EXPECT_EQ(hatched, 1);
    EXPECT_EQ(cased, 1);
    EXPECT_GT(hidden, 0);
    EXPECT_LT(last_polygon, first_edge);
}

}  // namespace
