// The plan's edges drawn by kind, and the table of edges with its sample
// lines: the take-off's kinds, counts and running metres, only the kinds the
// roof has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "page/pdf_page.h"
#include "platform/cp437_text.h"
#include "roof/quantities.h"
#include "sheet/plan_edges.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/sheet_test_shapes.h"
#include "sheet/tables.h"

namespace {

constexpr ViewPlacement PLAN_AT_1_100{10.0, 20.0, 150.0};

Page plan_edges_of(const SheetInput& input) {
    Page page{297.0, 210.0, {}, -1, {}};
    write_plan_edges(page, input, PLAN_AT_1_100);
    return page;
}

std::vector<const PageElement*> lines_of(const Page& page, const std::string& classes) {
    std::vector<const PageElement*> lines;
    for (const PageElement& e : page.elements)
        if (e.shape == PageShape::LINE && e.classes == classes) lines.push_back(&e);
    return lines;
}

double length_of(const PageElement& line) {
    return std::hypot(line.points[1].x - line.points[0].x, line.points[1].y - line.points[0].y);
}

Paper plan_paper(double x, double y) { return to_paper(PLAN_AT_1_100, {x, y}); }

// The ends of a line, whichever way it runs, match the two paper points.
bool joins(const PageElement& line, Paper a, Paper b) {
    auto near = [](Paper p, Paper q) { return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6; };
    return (near(line.points[0], a) && near(line.points[1], b)) || (near(line.points[0], b) && near(line.points[1], a));
}

TEST(PlanEdges, EveryKindOfRoofEdgeHasALookOfItsOwnInBothWriters) {
    std::set<std::string> looks;
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        const EdgeKind k = static_cast<EdgeKind>(kind);
        const char* look = edge_class(k);
        if (!is_roof_edge(k)) {
            EXPECT_EQ(look, nullptr) << kind;
            continue;
        }
        ASSERT_NE(look, nullptr) << kind;
        looks.insert(look);
        EXPECT_TRUE(pdf_has_look(look)) << look;
        EXPECT_NE(std::string(SHEET_STYLES).find(std::string(".") + look + "{"), std::string::npos) << look;
    }
    EXPECT_EQ(looks.size(), static_cast<std::size_t>(EDGE_ANSCHLUSS + 1));
}

TEST(PlanEdges, HipRoofShowsEavesRidgeAndHipsEachInItsLook) {
    // 10 x 8 m, ridge from (2, 4) to (8, 4): four eaves round the base, one
    // ridge, four hips from the corners to the ridge's ends.
    const Page page = plan_edges_of(model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0)));
    const auto eaves = lines_of(page, CLASS_EAVES), ridges = lines_of(page, CLASS_RIDGE), hips = lines_of(page, CLASS_HIP);
    ASSERT_EQ(eaves.size(), 4u);
    ASSERT_EQ(ridges.size(), 1u);
    ASSERT_EQ(hips.size(), 4u);
    double eaves_length = 0.0;
    for (const PageElement* line : eaves) eaves_length += length_of(*line);
    EXPECT_NEAR(eaves_length, 36.0 * PLAN_AT_1_100.scale, 1e-6);
    EXPECT_TRUE(joins(*ridges[0], plan_paper(2, 4), plan_paper(8, 4)));
    int from_corners = 0;
    for (const PageElement* hip : hips)
        for (Paper corner : {plan_paper(0, 0), plan_paper(10, 0), plan_paper(10, 8), plan_paper(0, 8)})
            for (Paper end : {plan_paper(2, 4), plan_paper(8, 4)})
                if (joins(*hip, corner, end)) ++from_corners;
    EXPECT_EQ(from_corners, 4);
    EXPECT_TRUE(lines_of(page, CLASS_OUTLINE).empty());  // base and roof only: every edge is a roof edge
}

TEST(PlanEdges, PlainOutlinesComeFirstSoThatEavesLieOverTheBaseBelow) {
    // On walls, the base's edges lie under the eaves in the plan, and the
    // walls' upright edges are points there, left out.
    const Page page = plan_edges_of(model_sheet(house(10.0, 8.0, 2.5, 5.5, 2.0)));
    std::size_t last_plain = 0, first_kind = page.elements.size();
    int plain = 0;
    for (std::size_t i = 0; i < page.elements.size(); ++i) {
        const PageElement& e = page.elements[i];
        EXPECT_GT(length_of(e), 1.0) << e.classes;
        if (e.classes == CLASS_OUTLINE) last_plain = i, ++plain;
        else first_kind = std::min(first_kind, i);
    }
    EXPECT_EQ(plain, 4);  // the base's four edges with the walls
    EXPECT_LT(last_plain, first_kind);
    EXPECT_EQ(lines_of(page, CLASS_EAVES).size(), 4u);
}

std::vector<const PageElement*> in_clip(const Page& page, int clip, PageShape shape) {
    std::vector<const PageElement*> found;
    for (const PageElement& e : page.elements)
        if (e.clip == clip && e.shape == shape) found.push_back(&e);
    return found;
}

// The clip of the plan: the one that holds the eaves.
int plan_clip(const Page& page) {
    for (const PageElement& e : page.elements)
        if (e.classes == CLASS_EAVES) return e.clip;
    return -1;
}

TEST(PlanEdges, OpenEdgesStayRedOnTopOfTheEdgesByKind) {
    RoofModel model = hip_roof(10.0, 8.0, 3.0, 2.0);
    model.planes.pop_back();  // the hip end at X = 10 is missing: three open edges
    const Page page = sheet_pages(model_sheet(model)).front();
    const int clip = plan_clip(page);
    ASSERT_GE(clip, 0);
    std::size_t last_kind = 0, first_open = page.elements.size();
    int open = 0;
    for (std::size_t i = 0; i < page.elements.size(); ++i) {
        const PageElement& e = page.elements[i];
        if (e.clip != clip || e.shape != PageShape::LINE) continue;
        if (e.classes == CLASS_OPEN) first_open = std::min(first_open, i), ++open;
        else if (e.classes != CLASS_OUTLINE && e.classes.find("dimension") == std::string::npos &&
                 e.classes != CLASS_TICK)
            last_kind = std::max(last_kind, i);
    }
    EXPECT_EQ(open, 3);
    EXPECT_GT(last_kind, 0u);
    EXPECT_LT(last_kind, first_open);
}

TEST(PlanEdges, PlanesTheCheckMarksKeepTheirOutlineUnderTheEdges) {
    // A sound hip roof draws no polygon in the plan, its edges do; with its
    // front slope listed the wrong way round that slope is hatched.
    const Page sound = sheet_pages(model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0))).front();
    EXPECT_EQ(in_clip(sound, plan_clip(sound), PageShape::POLYGON).size(), 4u);  // only the four arrow heads of fall
    RoofModel model = hip_roof(10.0, 8.0, 3.0, 2.0);
    std::reverse(model.planes[1].begin(), model.planes[1].end());
    const Page marked = sheet_pages(model_sheet(model)).front();
    int hatched = 0;
    for (const PageElement* e : in_clip(marked, plan_clip(marked), PageShape::POLYGON))
        if (e->classes.find(CLASS_HATCHED) != std::string::npos) ++hatched;
    EXPECT_EQ(hatched, 1);
}

TEST(PlanEdges, PlanesWithoutEdgesOfTheTakeOffAreDrawnAsTheirOutlines) {
    SheetInput input = model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0));
    input.edges.clear();
    const Page page = sheet_pages(input).front();
    int outlines = 0;
    for (const PageElement& e : page.elements)
        if (e.shape == PageShape::POLYGON && e.classes == CLASS_OUTLINE) ++outlines;
    EXPECT_GE(outlines, 5);  // the five planes in the plan, and the elevations' planes if any
}

// What `--quantities` prints for a sum: two decimals.
std::string quantity_text(double metres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", metres);
    return text;
}

struct EdgeTableCase {
    const char* name;
    RoofModel model;
    std::vector<EdgeKind> kinds;  // the kinds the roof has, in the table's order
};

TEST(EdgeTable, ListsTheKindsTheRoofHasWithTheTakeOffsCountsAndMetres) {
    const EdgeTableCase cases[] = {
        {"hip house", house(10.0, 8.0, 2.5, 5.5, 2.0), {EDGE_TRAUFE, EDGE_FIRST, EDGE_GRAT}},
        {"gable", hip_roof(12.0, 8.0, 3.0, 0.0), {EDGE_TRAUFE, EDGE_FIRST, EDGE_ORTGANG}},
        {"box", box(4.0, 2.5, 2.0), {EDGE_DACHRAND}},
        {"pyramid", pyramid(6.0, 6.0, {3.0, 3.0, 3.0}), {EDGE_TRAUFE, EDGE_GRAT}},
        {"lean-to", lean_to(6.0, 4.0, 2.5, 4.0), {EDGE_TRAUFE, EDGE_PULTFIRST, EDGE_ORTGANG}},
    };
    for (const EdgeTableCase& c : cases) {
        const SheetInput input = model_sheet(c.model);
        const OwnedRoof image = roof_image(c.model);
        const Takeoff takeoff = take_off(image.roof);
        const SheetTable table = edge_table(input);
        EXPECT_STREQ(table.title, "Kanten");
        ASSERT_EQ(table.rows.size(), c.kinds.size()) << c.name;
        ASSERT_EQ(table.row_lines.size(), c.kinds.size()) << c.name;
        for (std::size_t r = 0; r < c.kinds.size(); ++r) {
            const EdgeKind kind = c.kinds[r];
            int count = 0;
            for (const RoofEdge& edge : takeoff.edges) count += edge.kind == kind;
            EXPECT_EQ(table.rows[r], (std::vector<std::string>{cp437_to_utf8(edge_kind_name(kind)), "", std::to_string(count),
                                                               quantity_text(takeoff.edge_sums[kind])}))
                << c.name << " row " << r;
            EXPECT_STREQ(table.row_lines[r], edge_class(kind)) << c.name << " row " << r;
        }
    }
}

TEST(EdgeTable, MetresOfTheHipRoofAsItsGeometryHasThem) {
    // Eaves 2 x (10 + 8); the ridge 10 - 2 x 2; four hips from a corner
    // (0, 0, 0) to a ridge end (2, 4, 3).
    const SheetTable table = edge_table(model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0)));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0][3], "36.00");
    EXPECT_EQ(table.rows[1][3], "6.00");
    // Each hip of sqrt(29) = 5.385 m is billed as 5.39 m: the sum of the
    // printed lines, not 21.54 of the lengths themselves.
    EXPECT_EQ(table.rows[2][3], "21.56");
    EXPECT_EQ(table.rows[2][2], "4");
}

TEST(EdgeTable, StandsAfterTheOtherTablesAndOnlyWhereTheRoofHasEdges) {
    const std::vector<SheetTable> tables = sheet_tables(model_sheet(hip_roof(10.0, 8.0, 3.0, 2.0)));
    ASSERT_EQ(tables.size(), 4u);
    EXPECT_STREQ(tables.back().title, "Kanten");
    // The largest data set is made without a take-off: no edges, no table.
    for (const SheetTable& table : sheet_tables(largest_sheet())) EXPECT_STRNE(table.title, "Kanten");
}

TEST(EdgeTable, EachRowOfTheSheetCarriesItsSampleLineBesideItsName) {
    const SheetInput input = sample_sheet("BEISPIEL");
    const Page page = sheet_pages(input).front();
    const SheetTable table = edge_table(input);
    ASSERT_FALSE(table.rows.empty());
    const PageElement* heading = nullptr;
    for (const PageElement& e : page.elements)
        if (e.shape == PageShape::TEXT && e.text == "Kanten") heading = &e;
    ASSERT_NE(heading, nullptr);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The row's name in the table's type, below the heading.
        const PageElement* name = nullptr;
        for (const PageElement& e : page.elements)
            if (e.shape == PageShape::TEXT && e.text == table.rows[r][0] && e.classes == CLASS_TABLE &&
                e.points[0].y > heading->points[0].y)
                name = &e;
        ASSERT_NE(name, nullptr) << table.rows[r][0];
        int samples = 0;
        for (const PageElement& e : page.elements) {
            if (e.shape != PageShape::LINE || e.classes != table.row_lines[r]) continue;
            const double y = e.points[0].y;
            if (e.points[1].y != y || y > name->points[0].y || y < name->points[0].y - name->font_size) continue;
            EXPECT_GT(e.points[0].x, name->points[0].x) << table.rows[r][0];
            EXPECT_GT(length_of(e), 3.0 * name->font_size) << table.rows[r][0];
            ++samples;
        }
        EXPECT_EQ(samples, 1) << table.rows[r][0];
    }
}

}  // namespace
