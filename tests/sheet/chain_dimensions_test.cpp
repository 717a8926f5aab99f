// The plan's chain dimensions as a reader of the written sheet finds them:
// the figures of the measures' type in the SVG, read back by their place.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "sheet/chain_dimensions.h"
#include "sheet/label_places.h"
#include "sheet/layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/sheet_test_shapes.h"

namespace {

struct Figure {
    double x, y;
    std::string text;
    bool centred;  // a figure over a line across; those beside an upright line are not
};

// The dimension figures in the plan's frame, as the SVG writes them: texts
// of the measures' type that are no heights (those carry a sign).
std::vector<Figure> measure_figures(const SheetInput& input) {
    const std::string svg = sheet_svg(input);
    const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"( text-anchor="middle")?[^>]*class="measure"[^>]*>([^<]*)<)re");
    const Rect plan = sheet_layout(input).first.frames[VIEW_PLAN];
    std::vector<Figure> figures;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
        if (std::isdigit(static_cast<unsigned char>((*it)[4].str()[0]))) {
            const Figure f{std::atof((*it)[1].str().c_str()), std::atof((*it)[2].str().c_str()), (*it)[4].str(),
                           (*it)[3].matched};
            if (rect_inside({f.x, f.y, 0.0, 0.0}, plan)) figures.push_back(f);
        }
    return figures;
}

// The figures on one line across (same baseline) or up (same x), in order
// along it, where more than one stands there: a chain.
std::vector<std::vector<std::string>> chains_of(const std::vector<Figure>& figures) {
    std::vector<std::vector<std::string>> chains;
    for (bool across : {true, false}) {
        std::vector<bool> used(figures.size(), false);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            if (used[i] || figures[i].centred != across) continue;
            std::vector<std::pair<double, std::string>> row;
            for (std::size_t j = i; j < figures.size(); ++j) {
                const double same = across ? figures[j].y - figures[i].y : figures[j].x - figures[i].x;
                if (figures[j].centred == across && std::fabs(same) < 1e-6) row.push_back({across ? figures[j].x : figures[j].y, figures[j].text}), used[j] = true;
            }
            if (row.size() < 2) continue;
            std::sort(row.begin(), row.end());
            std::vector<std::string> chain;
            for (const auto& [at, figure] : row) chain.push_back(figure);
            chains.push_back(chain);
        }
    }
    return chains;
}

// Each roof's chains, read off its sheet: south and north across (in the
// order of their baselines on the page, which the reading sorts away),
// east and west upright. The overall dimensions stand alone on their lines
// and are no chains; a rectangle has none.
TEST(ChainDimensions, PiecesAreTheDistancesBetweenTheCornersEachSideSees) {
    const struct {
        const char* name;
        SheetInput input;
        std::vector<std::vector<std::string>> chains;
        std::vector<std::string> overall;  // width, depth
    } cases[] = {
        // The L: wing 12 x 6 m along the south, wing 6 m wide up to 16 m on
        // the west. North: the long wing's 6 m, then the step back of 6 m;
        // east: the short wing's 6 m, then 10 m to the north end.
        {"L", outline_sheet(L_OUTLINE),
         {{"6.00", "6.00"}, {"10.00", "6.00"}}, {"12.00", "16.00"}},
        // The T: a bar 16 x 6 m along the north (y 8 to 14), a stem 6 m wide
        // from x = 5 m down to y = 0.
        {"T", outline_sheet(T_OUTLINE),
         {{"5.00", "6.00", "5.00"}, {"6.00", "8.00"}, {"6.00", "8.00"}}, {"16.00", "14.00"}},
        // The dormer: its width and place along the south eave, and beside
        // the gables its front 1 m up from the eave, where its eaves stand
        // above the main roof.
        {"dormer", model_sheet(dormer_house()), {{"4.00", "2.00", "4.00"}, {"7.00", "1.00"}, {"7.00", "1.00"}}, {"10.00", "8.00"}},
        // The shipped outline of the L: the half-hip's eave over the east
        // gable is no corner of the outline.
        {"L with a half-hip", outline_sheet(L_HALF_HIP_OUTLINE), {{"6.00", "6.00"}, {"10.00", "6.00"}}, {"12.00", "16.00"}},
        {"gable", model_sheet(hip_roof(10.0, 8.0, 4.0, 0.0)), {}, {"10.00", "8.00"}},
        {"hip", model_sheet(hip_roof(12.0, 9.0, 4.0, 2.5)), {}, {"12.00", "9.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.input.marks.findings.empty()) << c.input.marks.findings.front();
        const std::vector<Figure> figures = measure_figures(c.input);
        std::vector<std::vector<std::string>> found = chains_of(figures);
        // Both writers agree on the page; the chain's figures add up to the
        // overall dimension of their side.
        for (const auto& chain : found) {
            double sum = 0.0;
            for (const std::string& piece : chain) sum += std::atof(piece.c_str());
            const bool width = std::fabs(sum - std::atof(c.overall[0].c_str())) < 0.005;
            const bool depth = std::fabs(sum - std::atof(c.overall[1].c_str())) < 0.005;
            EXPECT_TRUE(width || depth) << sum;
        }
        std::sort(found.begin(), found.end());
        std::vector<std::vector<std::string>> expected = c.chains;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        int overall = 0;
        for (const Figure& f : figures) overall += f.text == c.overall[0] || f.text == c.overall[1];
        EXPECT_GE(overall, 2) << "the overall dimensions are kept";
    }
}

// The lines an element draws: a line, the sides of a rectangle or polygon.
std::vector<PaperLine> drawn_lines(const PageElement& e) {
    std::vector<Paper> corners = e.points;
    if (e.shape == PageShape::TEXT) return {};
    if (e.shape == PageShape::LINE) return {{corners[0], corners[1]}};
    if (e.shape == PageShape::RECT) corners = {e.points[0], {e.points[1].x, e.points[0].y}, e.points[1], {e.points[0].x, e.points[1].y}};
    std::vector<PaperLine> lines;
    for (std::size_t k = 0; k < corners.size(); ++k) lines.push_back({corners[k], corners[(k + 1) % corners.size()]});
    return lines;
}

// The chains' figures on the first page stand inside the plan's frame,
// clear of every other text and crossed by no line: the roof's edges, the
// other dimension lines, the extension lines and ticks of their own chain,
// the fall arrows.
TEST(ChainDimensions, FiguresStandClearInsideThePlansFrame) {
    const struct {
        const char* name;
        SheetInput input;
    } cases[] = {{"L", outline_sheet(L_OUTLINE)},
                 {"T", outline_sheet(T_OUTLINE)},
                 {"dormer", model_sheet(dormer_house())},
                 {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect plan = sheet_layout(c.input).first.frames[VIEW_PLAN];
        const Page page = sheet_pages(c.input).front();
        int figures = 0;
        for (std::size_t i = 0; i < page.elements.size(); ++i) {
            const PageElement& figure = page.elements[i];
            Rect box{};
            if (figure.classes != CLASS_MEASURE || !element_box(figure, box) || !box_inside(box, plan)) continue;
            ++figures;
            for (std::size_t j = 0; j < page.elements.size(); ++j) {
                const PageElement& other = page.elements[j];
                Rect other_box{};
                if (j == i) continue;
                if (element_box(other, other_box)) {
                    EXPECT_FALSE(boxes_overlap(box, other_box)) << figure.text << " and " << other.text;
                } else {
                    for (const PaperLine& line : drawn_lines(other))
                        EXPECT_FALSE(line_crosses_box(line, box)) << figure.text << " crossed by a line of " << other.classes;
                }
            }
        }
        // Each chain's pieces and the two overall dimensions, all in the frame;
        // every roof here has a chain.
        int expected = 2;
        for (int side = 0; side < PLAN_SIDE_COUNT; ++side) {
            const std::vector<double> stops = chain_stops(c.input, static_cast<PlanSide>(side));
            if (!stops.empty()) expected += static_cast<int>(stops.size()) - 1;
        }
        EXPECT_GT(expected, 2);
        EXPECT_EQ(figures, expected);
    }
}

}  // namespace
