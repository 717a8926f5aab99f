// What the views show and what they leave out, as a reader of the sheet
// checks it: no number on a plane the axonometry sees from behind, no seam
// of two planes in one plane drawn as an edge, the check's marks over the
// plan's edges with a legend of them, and a warning beside every sum when
// the check found anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "roof/roof_shapes.h"
#include "sheet/face_labels.h"
#include "sheet/label_places.h"
#include "sheet/layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/sheet_test_shapes.h"
#include "sheet/tables.h"
#include "sheet/views.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The elements drawn inside one view's frame, in the order they are drawn.
std::vector<PageElement> view_elements(const SheetInput& input, SheetView view) {
    const SheetRegions regions = sheet_layout(input).first;
    const Page page = sheet_pages(input)[regions.frame_pages[view]];
    const Rect& frame = regions.frames[view];
    std::vector<PageElement> inside;
    for (const PageElement& e : page.elements) {
        if (e.clip < 0) continue;
        const Rect& clip = page.clips[e.clip];
        if (std::fabs(clip.x - frame.x) < 1e-9 && std::fabs(clip.y - frame.y) < 1e-9 &&
            std::fabs(clip.width - frame.width) < 1e-9 && std::fabs(clip.height - frame.height) < 1e-9)
            inside.push_back(e);
    }
    return inside;
}

struct Segment {
    Paper a, b;
};

// The segments an element draws: a line, or the sides of a polygon. The
// axonometry's shaded planes are edged in their own grey, which draws no
// line between two pieces of one grey.
std::vector<Segment> drawn_segments(const PageElement& e) {
    std::vector<Segment> segments;
    if (e.classes == CLASS_SHADED) return segments;
    if (e.shape == PageShape::LINE) segments.push_back({e.points[0], e.points[1]});
    if (e.shape == PageShape::POLYGON)
        for (std::size_t i = 0; i < e.points.size(); ++i) segments.push_back({e.points[i], e.points[(i + 1) % e.points.size()]});
    return segments;
}

double distance_to_line(Paper p, const Segment& s) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    return std::fabs((p.x - s.a.x) * dy - (p.y - s.a.y) * dx) / std::hypot(dx, dy);
}

// Whether a drawn segment lies along `wanted` and covers more than a tenth
// of a millimetre of it.
bool runs_along(const Segment& drawn, const Segment& wanted) {
    if (std::hypot(drawn.b.x - drawn.a.x, drawn.b.y - drawn.a.y) < 1e-6) return false;
    if (distance_to_line(drawn.a, wanted) > 0.01 || distance_to_line(drawn.b, wanted) > 0.01) return false;
    const double dx = wanted.b.x - wanted.a.x, dy = wanted.b.y - wanted.a.y, length = std::hypot(dx, dy);
    const auto along = [&](Paper p) { return ((p.x - wanted.a.x) * dx + (p.y - wanted.a.y) * dy) / length; };
    const double low = std::max(0.0, std::min(along(drawn.a), along(drawn.b)));
    const double high = std::min(length, std::max(along(drawn.a), along(drawn.b)));
    return high - low > 0.1;
}

// How many drawn elements of a view run along the segment between two
// points of the roof, as the view places them.
int drawn_along(const SheetInput& input, SheetView view, int16_t from, int16_t to) {
    const ViewSet set = place_views(input, sheet_layout(input).first);
    const Segment wanted{to_paper(set.placements[view], project(view, input.points[from - 1])),
                         to_paper(set.placements[view], project(view, input.points[to - 1]))};
    int count = 0;
    for (const PageElement& e : view_elements(input, view))
        for (const Segment& s : drawn_segments(e))
            if (runs_along(s, wanted)) ++count;
    return count;
}

// A gable roof 10 x 8 m, ridge 4 m high, whose south slope is typed in two
// pieces that meet at a seam from P7 (5, 0, 0) to P8 (5, 4, 4).
RoofModel gable_with_seam() {
    RoofModel model;
    model.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 4}, {10, 4, 4}, {5, 0, 0}, {5, 4, 4}};
    model.planes = {{1, 4, 3, 2, 7}, {1, 7, 8, 5}, {7, 2, 6, 8}, {3, 4, 5, 8, 6}, {4, 1, 5}, {2, 3, 6}};
    return model;
}

TEST(SeenAndMarked, ASeamIsDrawnInNoViewWhereTheRidgeIs) {
    const SheetInput input = model_sheet(gable_with_seam());
    ASSERT_TRUE(input.marks.findings.empty());
    // The side view sees the seam edge-on behind the east verge; the others
    // would show it as a line across the slope.
    for (SheetView view : {VIEW_PLAN, VIEW_FRONT, VIEW_AXONOMETRIC}) {
        EXPECT_EQ(drawn_along(input, view, 7, 8), 0) << "view " << view << ": the seam";
        EXPECT_GE(drawn_along(input, view, 5, 8), 1) << "view " << view << ": the ridge";
    }
}

// A gable roof 10 x 8 m, ridge 4 m high, with a flat-topped dormer from
// x = 4 to 6 on its 45-degree south slope, and the slope typed in four
// pieces round it: left and right strips from eave to ridge, whose inner
// sides run past the dormer's corners, and pieces below and above it.
RoofModel gable_with_dormer() {
    RoofModel model;
    model.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 4}, {10, 4, 4},    // P1-P6: the house
                    {4, 0, 0}, {6, 0, 0}, {4, 4, 4}, {6, 4, 4},                              // P7-P10: on eave and ridge
                    {4, 1, 1}, {6, 1, 1}, {4, 2, 2}, {6, 2, 2}, {4, 1, 2}, {6, 1, 2}};      // P11-P16: the dormer
    model.planes = {{1, 4, 3, 2},  {3, 4, 5, 6},  {4, 1, 5},     {2, 3, 6},                 // base, north slope, gables
                    {1, 7, 9, 5},  {8, 2, 6, 10}, {7, 8, 12, 11}, {13, 14, 10, 9},          // the south slope's pieces
                    {11, 12, 16, 15}, {15, 16, 14, 13}, {11, 15, 13}, {12, 14, 16}};        // the dormer
    return model;
}

TEST(SeenAndMarked, TheSeamsRoundADormerAreDrawnInNoView) {
    const SheetInput input = model_sheet(gable_with_dormer());
    ASSERT_TRUE(input.marks.findings.empty()) << input.marks.findings.front();
    // The strips' inner sides are seams below the dormer (P7-P11) and above
    // it (P13-P9); beside it they meet its cheeks.
    for (SheetView view : {VIEW_PLAN, VIEW_FRONT, VIEW_AXONOMETRIC}) {
        EXPECT_EQ(drawn_along(input, view, 7, 11), 0) << "view " << view << ": the seam below";
        EXPECT_EQ(drawn_along(input, view, 13, 9), 0) << "view " << view << ": the seam above";
        EXPECT_GE(drawn_along(input, view, 11, 13), 1) << "view " << view << ": the cheek's foot";
    }
}

// The direction toward the axonometry's viewer, as its caption would tell
// it: from 30 degrees east of south and 50 degrees above the horizon.
Point toward_the_viewer() {
    const double azimuth = 30.0 * PI / 180.0, elevation = 50.0 * PI / 180.0;
    return {std::cos(elevation) * std::sin(azimuth), -std::cos(elevation) * std::cos(azimuth), std::sin(elevation)};
}

// The outward normal of a plane listed counter-clockwise from outside.
Point newell(const SheetInput& input, const SheetPlane& plane) {
    Point n{0, 0, 0};
    for (std::size_t i = 0; i < plane.points.size(); ++i) {
        const Point& a = input.points[plane.points[i] - 1];
        const Point& b = input.points[plane.points[(i + 1) % plane.points.size()] - 1];
        n = {n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y)};
    }
    return n;
}

// The sheets whose axonometry the tests below read.
struct AxonometryCase {
    const char* name;
    SheetInput input;
};

std::vector<AxonometryCase> axonometry_cases() {
    return {
        {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)},
        {"BEISPIEL", sample_sheet("BEISPIEL")},
        {"pyramid", model_sheet(pyramid(8.0, 8.0, {4.0, 4.0, 5.0}))},
        {"mansard", model_sheet(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5))},
        {"dormer", model_sheet(dormer_house())},
    };
}

TEST(SeenAndMarked, TheAxonometryNumbersOnlyThePlanesTurnedToItsViewer) {
    const Point toward = toward_the_viewer();
    for (const AxonometryCase& c : axonometry_cases()) {
        std::vector<std::string> numbers;
        for (const PageElement& e : view_elements(c.input, VIEW_AXONOMETRIC))
            if (e.shape == PageShape::TEXT && e.classes == CLASS_NUMBER) numbers.push_back(e.text);
        std::vector<std::string> turned_to_viewer;
        for (const SheetPlane& plane : c.input.planes) {
            const Point n = newell(c.input, plane);
            if (n.x * toward.x + n.y * toward.y + n.z * toward.z > 0.0) turned_to_viewer.push_back(std::to_string(plane.number));
        }
        // A face seen too nearly edge-on for its number to stand clear in it
        // gets none; most do.
        for (const std::string& number : numbers)
            EXPECT_NE(std::find(turned_to_viewer.begin(), turned_to_viewer.end(), number), turned_to_viewer.end())
                << c.name << ": plane " << number << " is seen from behind";
        EXPECT_GE(2 * numbers.size(), turned_to_viewer.size()) << c.name;
        // The base, plane 1 of each, faces down.
        EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "1"), 0) << c.name;
    }
}

// Each number of the axonometry lies inside the face it is drawn with
// (the filled polygon drawn last before it) and is struck by no line drawn
// after it, which would lie over it on the paper: where a face has room,
// its number is readable.
TEST(SeenAndMarked, TheAxonometrysNumbersStandClearInsideTheirFaces) {
    for (const AxonometryCase& c : axonometry_cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<PageElement> drawn = view_elements(c.input, VIEW_AXONOMETRIC);
        const PageElement* face = nullptr;
        int numbers = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].shape == PageShape::POLYGON && drawn[i].classes.find(CLASS_SHADED) != std::string::npos) face = &drawn[i];
            Rect box{};
            if (drawn[i].classes != CLASS_NUMBER || !element_box(drawn[i], box)) continue;
            ++numbers;
            ASSERT_NE(face, nullptr) << drawn[i].text;
            EXPECT_TRUE(box_in_polygon(box, face->points, 0.0)) << drawn[i].text;
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                std::vector<PaperLine> lines;
                add_drawn_lines(drawn[j], lines);
                for (const PaperLine& line : lines)
                    EXPECT_FALSE(line_crosses_box(line, box)) << drawn[i].text << " struck by a line of " << drawn[j].classes;
            }
        }
        EXPECT_GT(numbers, 1);
    }
}

// A gable roof 10 x 8 m with a fin standing on its ridge: the ridge is an
// edge of three planes, and the fin's other two edges are open.
RoofModel gable_with_fin() {
    RoofModel model = hip_roof(10.0, 8.0, 4.0, 0.0);
    model.points.push_back({5.0, 4.0, 7.0});
    model.planes.push_back({5, 6, 7});
    return model;
}

// The hip roof whose ridge end P6 is lifted off its two four-cornered planes.
SheetInput bent_hip_roof() {
    load_model(hip_roof(10.0, 8.0, 3.0, 4.0));
    state.roof.points[6]->z += 0.5;
    return sheet_input_from_tables(state.roof);
}

// A hip roof 10 x 8 m whose south slope (plane 2) is listed the wrong way round.
RoofModel south_slope_reversed() {
    RoofModel model = hip_roof(10.0, 8.0, 3.0, 4.0);
    std::reverse(model.planes[1].begin(), model.planes[1].end());
    return model;
}

// A line of an edge by its kind (not a plain outline, which the fall
// arrows are drawn in too).
bool is_edge_line(const PageElement& e) {
    for (const char* look : {CLASS_EAVES, CLASS_RIDGE, CLASS_MONO_RIDGE, CLASS_HIP, CLASS_VALLEY,
                             CLASS_VERGE, CLASS_FOLD, CLASS_ABUTMENT})
        if (e.shape != PageShape::TEXT && e.classes == look) return true;
    return false;
}

TEST(SeenAndMarked, TheChecksMarksLieOverThePlansEdgesAndTheLegendNamesThem) {
    const struct {
        const char* name;
        SheetInput input;
        std::string mark;     // the classes of the mark in the plan and of its sample in the legend
        const char* meaning;  // the legend's text for it
    } cases[] = {
        {"fin on the ridge", model_sheet(gable_with_fin()), CLASS_CROWDED, "Kante an 3+ Ebenen"},
        {"fin on the ridge", model_sheet(gable_with_fin()), CLASS_OPEN, "offene Kante"},
        {"bent planes", bent_hip_roof(), class_names(CLASS_MARKED, CLASS_BENT), "Ebene nicht eben"},
        {"reversed plane", model_sheet(south_slope_reversed()), CLASS_HATCHED, "verkehrt herum"},
    };
    for (const auto& c : cases) {
        const std::vector<PageElement> plan = view_elements(c.input, VIEW_PLAN);
        int last_edge = -1, first_mark = -1;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (is_edge_line(plan[i])) last_edge = static_cast<int>(i);
            if (plan[i].classes == c.mark && first_mark < 0) first_mark = static_cast<int>(i);
        }
        ASSERT_GE(first_mark, 0) << c.name << ": no mark " << c.mark;
        EXPECT_GT(first_mark, last_edge) << c.name << ": an edge covers " << c.mark;
        // The legend, on whichever page the tables stand: a row with the
        // meaning, and the sample in the mark's look outside the views' frames.
        bool meaning = false, sample = false;
        for (const Page& page : sheet_pages(c.input))
            for (const PageElement& e : page.elements) {
                meaning = meaning || (e.shape == PageShape::TEXT && e.text == c.meaning);
                sample = sample || (e.clip < 0 && e.shape != PageShape::TEXT && e.classes == c.mark);
            }
        EXPECT_TRUE(meaning) << c.name << ": " << c.meaning;
        EXPECT_TRUE(sample) << c.name << ": no sample of " << c.mark;
    }
    // A sound roof has no legend of marks.
    EXPECT_EQ(sheet_svg(sample_sheet("BEISPIEL")).find(MARK_TABLE_TITLE), std::string::npos);
}

TEST(SeenAndMarked, AReversedPlaneIsLabelledInThePlan) {
    const SheetInput input = model_sheet(south_slope_reversed());
    std::vector<std::string> numbers;
    for (const PageElement& e : view_elements(input, VIEW_PLAN))
        if (e.shape == PageShape::TEXT && e.classes == CLASS_PLANE_NUMBER) numbers.push_back(e.text);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "3", "4", "5"}));
    // Its area, (10 m eave + 2 m ridge) / 2 times its 5 m slope, 30 m², as
    // the north slope's.
    const std::string svg = sheet_svg(input);
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_FIGURE) + ">30.00 m²<"), 2);
}

// The last cell of each row of figures of the sums table and the edge
// table, and the notes under them (rows of one cell), as the tables have
// them; the test finds each on the written page.
struct FigureCells {
    std::vector<std::string> figures;
    std::vector<std::string> note_lines;
};

FigureCells figure_cells(const SheetInput& input) {
    FigureCells cells;
    for (const SheetTable& table : sheet_tables(input)) {
        if (std::string(table.title).rfind("Volumen", 0) != 0 && std::string(table.title) != "Kanten") continue;
        for (const std::vector<std::string>& row : table.rows) {
            if (row.size() == 1) cells.note_lines.push_back(row.front());
            else if (!row.back().empty()) cells.figures.push_back(row.back());
        }
    }
    return cells;
}

// The note's lines as one sentence.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(' ');
        text += (text.empty() ? "" : " ") + line.substr(start == std::string::npos ? line.size() : start);
    }
    return text;
}

TEST(SeenAndMarked, TheSumsSayTheyMayBeWrongWhenTheCheckFoundAnything) {
    const struct {
        const char* name;
        SheetInput input;
        bool found;
    } cases[] = {
        {"BEISPIEL", sample_sheet("BEISPIEL"), false},
        {"mansard", model_sheet(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5)), false},
        {"reversed plane", model_sheet(south_slope_reversed()), true},
        {"bent planes", bent_hip_roof(), true},
        {"fin on the ridge", model_sheet(gable_with_fin()), true},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> pages = sheet_svg_pages(c.input);
        std::string all;
        for (const std::string& page : pages) all += page;
        const FigureCells cells = figure_cells(c.input);
        // The note says it in the take-off's words, on the page as in the table.
        EXPECT_EQ(joined(cells.note_lines),
                  c.found ? "* Befunde der Dachprüfung: die Zahlen mit * können deshalb falsch sein." : "")
            << c.name;
        for (const std::string& line : cells.note_lines)
            EXPECT_NE(all.find(">" + line + "<"), std::string::npos) << c.name << ": " << line;
        int marked = 0, figures = 0;
        for (const std::string& cell : cells.figures) {
            if (cell == "ungültig" || cell.find(" / ") != std::string::npos) continue;
            ++figures;
            if (cell.size() > 2 && cell.compare(cell.size() - 2, 2, " *") == 0) ++marked;
            // Every figure stands on the written page as the table has it.
            EXPECT_NE(all.find(">" + cell + "<"), std::string::npos) << c.name << ": " << cell;
        }
        EXPECT_GT(figures, 10) << c.name;
        EXPECT_EQ(marked, c.found ? figures : 0) << c.name;
    }
}

}  // namespace
