// The sheet as a PDF: true A4 landscape, its texts extractable as typed with
// every German character, drawn from the same page description as the SVG,
// everything inside the drawing frame's margins.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "commands/sheet_command.h"
#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "page/pdf_file.h"
#include "page/pdf_page.h"
#include "page/svg_text.h"
#include "platform/cp437_text.h"
#include "sheet/layout.h"
#include "sheet/views.h"
#include "sheet/sheet.h"
#include "page/page_style.h"
#include "roof/roof_shapes.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/sheet_test_shapes.h"
#include "roof/owned_roof.h"
#include "roof/outline_roof.h"

namespace {

const std::string L_ROOF = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/WINKEL.DAT";
const std::string INK_COUNTER = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/png_ink.py";
const std::string TEXT_COMPARE = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/sheet_text_compare.py";
const std::string COLLISIONS = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/sheet_collisions.py";


struct ReadBack {
    std::string info;
    std::string text;
};

ReadBack read_back(const std::string& path) {
    return {run_process({PDF_INFO.program, path}, {}).out, run_process({PDF_TEXT.program, "-raw", path, "-"}, {}).out};
}

std::string written_pdf(const SheetInput& input) {
    const std::string dir = make_temp_dir();
    std::ofstream(dir + "blatt.pdf", std::ios::binary) << sheet_pdf(input);
    return dir + "blatt.pdf";
}

TEST(SheetPdf, IsOneA4LandscapePageWithTheGermanTextsAsTyped) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    SheetInput input = sample_sheet("BEISPIEL");
    input.title.data_set = "GRO\xE1""E STRA\xE1""E";  // ß in code page 437
    const std::string path = written_pdf(input);
    const ReadBack read = read_back(path);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    EXPECT_NE(read.info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << read.info;
    // Its tables in type of capitals 1.8 mm high leave the side elevation
    // and a row a second page.
    EXPECT_NE(read.info.find("Pages:           2\n"), std::string::npos) << read.info;
    for (const char* text : {"Dachvolumen-Berechnung", "Datensatz: GROßE STRAßE", "Fläche m²", "Prüfung des Dachkörpers",
                             "36.9°", "88.00 m³", "Keine Beanstandung", "Grundriss · M 1:",
                             // the edges' table, the elevations' levels (the dimensions: every text, below)
                             "Kanten", "Traufe", "+2.50", "+5.50"})
        EXPECT_NE(read.text.find(text), std::string::npos) << text << "\n" << read.text;
}

// Every text of the page description stands in the SVG and in the PDF: one
// drawing, two writers.
TEST(SheetPdf, HoldsEveryTextThatTheSvgHolds) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const SheetInput input = sample_sheet("EINFACH");
    const std::string svg = sheet_svg(input);
    const std::string path = written_pdf(input);
    const ReadBack read = read_back(path);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    int texts = 0;
    const std::vector<Page> pages = sheet_pages(input);
    for (const PageElement& element : pages.front().elements) {
        if (element.shape != PageShape::TEXT) continue;
        ++texts;
        EXPECT_NE(svg.find(">" + xml_text(element.text) + "<"), std::string::npos) << element.text;
        // A reader gives the text without the blanks it begins with.
        const std::string typed = element.text.substr(element.text.find_first_not_of(' '));
        EXPECT_NE(read.text.find(typed), std::string::npos) << typed;
    }
    EXPECT_GT(texts, 60);
}

// A hip roof 10 x 8 m whose long south slope is listed the wrong way round:
// the sheet hatches it.
RoofModel one_plane_reversed() {
    RoofModel model = hip_roof(10.0, 8.0, 3.0, 4.0);
    std::reverse(model.planes[1].begin(), model.planes[1].end());
    return model;
}

// The red ink of a square of the page, `side` millimetres wide about
// `centre`, as poppler renders a PDF at 1200 dpi (fine enough that the
// smoothing of the lines' edges weighs little): its red pixels.
int red_pixels(const std::string& pdf_path, Paper centre, double side) {
    const double dots_per_mm = 1200 / 25.4;
    const std::string png = pdf_path + ".png";
    const auto at = [&](double mm) { return std::to_string(static_cast<int>(mm * dots_per_mm)); };
    const ProcessResult rendered =
        run_process({PDF_RENDERER.program, "-r", "1200", "-png", "-singlefile", "-x", at(centre.x - side / 2), "-y",
                     at(centre.y - side / 2), "-W", at(side), "-H", at(side), pdf_path, pdf_path},
                    {});
    EXPECT_EQ(rendered.exit_status, 0) << rendered.err;
    const ProcessResult counted = run_process({PYTHON.program, INK_COUNTER, png}, {});
    EXPECT_EQ(counted.exit_status, 0) << counted.err;
    int ink = 0, red = 0, total = 0;
    std::sscanf(counted.out.c_str(), "ink %d red %d total %d", &ink, &red, &total);
    return red;
}

// The hatching of a plane to reverse covers as much of it in the PDF as in
// the SVG: the SVG turned into a PDF by librsvg and both rendered alike, a
// square inside the hatched plane holds as much red within a tenth.
TEST(SheetPdf, HatchesAsTheSvgDoes) {
    SKIP_WITHOUT_TOOLS(SVG_RENDERER, PDF_RENDERER, PYTHON);
    const SheetInput input = model_sheet(one_plane_reversed());
    // The largest hatched polygon, and a square about its corners' average.
    const std::vector<Page> pages = sheet_pages(input);
    double widest = 0;
    Paper centre{};
    for (const PageElement& element : pages.front().elements) {
        if (element.classes.find(CLASS_HATCHED) == std::string::npos) continue;
        double left = 1e9, right = -1e9, x = 0, y = 0;
        for (const Paper& p : element.points) left = std::min(left, p.x), right = std::max(right, p.x), x += p.x, y += p.y;
        if (right - left <= widest) continue;
        widest = right - left;
        centre = {x / element.points.size(), y / element.points.size()};
    }
    ASSERT_GT(widest, 30.0);
    const std::string dir = make_temp_dir();
    std::ofstream(dir + "blatt.pdf", std::ios::binary) << sheet_pdf(input);
    std::ofstream(dir + "blatt.svg", std::ios::binary) << sheet_svg(input);
    const ProcessResult converted =
        run_process({SVG_RENDERER.program, "-f", "pdf", "-o", dir + "svg.pdf", dir + "blatt.svg"}, {});
    ASSERT_EQ(converted.exit_status, 0) << converted.err;
    // Off the centre, where the plane's label stands.
    const Paper square{centre.x, centre.y + 6.0};
    const int pdf_red = red_pixels(dir + "blatt.pdf", square, 4.0);
    const int svg_red = red_pixels(dir + "svg.pdf", square, 4.0);
    std::filesystem::remove_all(dir);
    EXPECT_GT(pdf_red, 5000);
    EXPECT_NEAR(pdf_red, svg_red, pdf_red / 10) << "the PDF has " << pdf_red << " red pixels, the SVG " << svg_red;
}

// The sheet written into `dir` as a PDF and an SVG file for each page, their
// paths added to `command` in that order.
void add_sheet_files(const SheetInput& input, const std::string& dir, std::vector<std::string>& command) {
    command.push_back(dir + "blatt.pdf");
    std::ofstream(command.back(), std::ios::binary) << sheet_pdf(input);
    const std::vector<std::string> svg_pages = sheet_svg_pages(input);
    for (std::size_t i = 0; i < svg_pages.size(); ++i) {
        command.push_back(dir + "blatt-" + std::to_string(i + 1) + ".svg");
        std::ofstream(command.back(), std::ios::binary) << svg_pages[i];
    }
}

// The SVG and the PDF of a family of sheets, text by text: the same
// content (blanks included), type size, weight, type, colour, baseline and
// anchor point, read back from the files by tests/sheet/sheet_text_compare.py.
TEST(SheetPdf, EveryTextStandsAsInTheSvg) {
    SKIP_WITHOUT_TOOLS(PDF_TEXT, PYTHON);
    SheetInput long_entries = sample_sheet("BEISPIEL");
    // Entries long enough to be set smaller than the title block's type.
    long_entries.title.entries = {"Neubau eines Einfamilienhauses mit Doppelgarage und Carport, Flurstück 1234/5",
                                  "Familie Mustermann-Schulze-Oberhausen und Partner", "Dipl.-Ing. Waltraud Großmann",
                                  "24.12.2026", "Ingenieurbüro für Holzbau Weißenfels & Partner mbB",
                                  "WE-2026-0417-DA-003", "C – 12.01.2027 Gaube Süd"};
    const struct {
        const char* title;
        SheetInput input;
    } cases[] = {
        {"BEISPIEL, long entries", long_entries},
        {"EINFACH", sample_sheet("EINFACH")},
        {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)},
        {"pyramid", model_sheet(pyramid(8.0, 8.0, {4.0, 4.0, 5.0}))},
        {"mansard", model_sheet(mansard(12.0, 9.0, 1.0, 3.0, 4.5, 1.5))},
        // the plan on a page of its own, the elevations under it or after it
        {"hall", model_sheet(hip_roof(40.0, 12.0, 2.2, 0.0))},
        {"house 14 x 11 at 50 degrees", model_sheet(hip_roof(14.0, 11.0, 6.55, 0.0))},
        {"reversed plane", model_sheet(one_plane_reversed())},
        // chain dimensions on three and two sides
        {"T", outline_sheet(T_OUTLINE)},
        {"dormer", model_sheet(dormer_house())},
        {"largest", largest_sheet()},
        {"largest, checked", checked_largest_sheet()},
    };
    for (const auto& c : cases) {
        const std::string dir = make_temp_dir();
        std::vector<std::string> command = {PYTHON.program, TEXT_COMPARE};
        add_sheet_files(c.input, dir, command);
        const ProcessResult compared = run_process(command, {});
        std::filesystem::remove_all(dir);
        EXPECT_EQ(compared.exit_status, 0) << c.title << "\n" << compared.out << compared.err;
        EXPECT_EQ(compared.out.rfind("texts ", 0), 0u) << c.title;
        EXPECT_GT(std::atoi(compared.out.c_str() + 6), 60) << c.title << ": too few texts compared";
    }
}

// A hip roof whose ridge point P6 is lifted off its two slopes, which are
// then not flat.
RoofModel one_plane_bent() {
    RoofModel model = moved(hip_roof(10.0, 8.0, 3.0, 4.0), {0, 0, 2.5});
    model.points[5].z += 0.5;
    return model;
}

// The family of sheets every text of which is checked against every line
// and every other text: the samples and the roofs people build.
struct FamilySheet {
    const char* name;
    SheetInput input;
};

std::vector<FamilySheet> sheet_family() {
    return {
        {"BEISPIEL", sample_sheet("BEISPIEL")},
        {"EINFACH", sample_sheet("EINFACH")},
        {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)},
        {"pyramid", model_sheet(pyramid(8.0, 8.0, {4.0, 4.0, 5.0}))},
        {"mansard", model_sheet(mansard(10.0, 8.0, 1.0, 3.0, 4.5, 1.5))},
        {"half-hips", outline_sheet("Traufhöhe 2.5\nNeigung 45\n0 0\n10 0 Krüppelwalm 2\n10 7\n0 7 Krüppelwalm 1.5\n")},
        {"T", outline_sheet("Traufhöhe 2.5\nNeigung 45\n0 0\n4 0\n4 6\n10 6\n10 10\n-6 10\n-6 6\n0 6\n")},
        {"dormer", model_sheet(dormer_house())},
        {"dormer on its slope", model_sheet(dormer_on_slope())},
        // faces too small for their figures at 1:100: numbers alone, and
        // numbers outside with leaders
        {"hipped dormer 1.4 m", model_sheet(hipped_dormer_house(1.4, 1.2))},
        {"hipped dormer 1.2 m", model_sheet(hipped_dormer_house(1.2, 0.8))},
        {"hall 40 x 12", model_sheet(hip_roof(40.0, 12.0, 2.2, 0.0))},
        {"reversed plane", model_sheet(one_plane_reversed())},
        {"bent plane", model_sheet(one_plane_bent())},
        {"largest, checked", checked_largest_sheet()},
    };
}

// Every text of every page, in the PDF and in the SVG as a viewer sets it,
// inside the drawing frame and clear of every line and every other text:
// checked by tests/sheet/sheet_collisions.py on the files themselves. The
// axonometry is left out: its plane numbers stand with their planes, whose
// fills cover the sides of the planes behind, which are still in the file.
TEST(SheetPdf, NoTextCrossesALineOrAnotherText) {
    SKIP_WITHOUT_TOOLS(PDF_TEXT, SVG_RENDERER, PYTHON);
    for (const FamilySheet& sheet : sheet_family()) {
        const std::string dir = make_temp_dir();
        const SheetRegions regions = sheet_layout(sheet.input).first;
        const Rect& axonometry = regions.frames[VIEW_AXONOMETRIC];
        std::vector<std::string> command = {
            PYTHON.program, COLLISIONS, "--skip",
            std::to_string(regions.frame_pages[VIEW_AXONOMETRIC] + 1) + ":" + std::to_string(axonometry.x) + "," +
                std::to_string(axonometry.y) + "," + std::to_string(axonometry.x + axonometry.width) + "," +
                std::to_string(axonometry.y + axonometry.height),
        };
        add_sheet_files(sheet.input, dir, command);
        const ProcessResult checked = run_process(command, {});
        std::filesystem::remove_all(dir);
        EXPECT_EQ(checked.exit_status, 0) << sheet.name << "\n" << checked.out << checked.err;
        EXPECT_EQ(checked.out.rfind("texts ", 0), 0u) << sheet.name;
        EXPECT_GT(std::atoi(checked.out.c_str() + 6), 100) << sheet.name << ": too few texts checked";
    }
}

bool inside(const Paper& p, const Rect& r) {
    return p.x >= r.x - 1e-9 && p.x <= r.x + r.width + 1e-9 && p.y >= r.y - 1e-9 && p.y <= r.y + r.height + 1e-9;
}

// Whether a point lies inside a polygon (even-odd rule), for the test's own use.
bool in_polygon(Paper p, const std::vector<Paper>& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Paper a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The box a text takes as the PDF sets it, from Helvetica's own metrics:
// its width, and from the capitals' top to the descenders (0.718 and
// 0.207 of the size).
Rect set_box(const PageElement& text) {
    const double size = pdf_text_size(text);
    const double width = pdf_text_width(pdf_text_font(text), size, text.text);
    const Paper at = text.points[0];
    const double left = text.anchor == PageAnchor::MIDDLE ? at.x - width / 2 : text.anchor == PageAnchor::END ? at.x - width : at.x;
    return {left, at.y - 0.718 * size, width, 0.925 * size};
}

bool box_in(const Rect& box, const std::vector<Paper>& polygon) {
    for (const Paper& c : {Paper{box.x, box.y}, Paper{box.x + box.width, box.y}, Paper{box.x, box.y + box.height},
                           Paper{box.x + box.width, box.y + box.height}})
        if (!in_polygon(c, polygon)) return false;
    return true;
}

bool has_class_named(const PageElement& e, const char* name) { return (" " + e.classes + " ").find(std::string(" ") + name + " ") != std::string::npos; }

// Each plane's corners in the plan, on the paper, by its number.
std::map<int, std::vector<Paper>> plan_faces(const SheetInput& input) {
    const ViewPlacement placement = place_views(input, sheet_layout(input).first).placements[VIEW_PLAN];
    std::map<int, std::vector<Paper>> faces;
    for (const SheetPlane& plane : input.planes)
        for (int16_t n : plane.points)
            if (const Point* p = sheet_point(input, n)) faces[plane.number].push_back(to_paper(placement, project(VIEW_PLAN, *p)));
    return faces;
}

// In the plan of every sheet of the family: each face's number inside its
// own face, or outside it with a leader from inside it to the number; its
// pitch and area under the number, inside the same face; each arrow of fall
// (shaft and head) inside one face and the frame.
TEST(SheetPdf, PlanLabelsAndArrowsStandInsideTheirOwnFace) {
    for (const FamilySheet& sheet : sheet_family()) {
        SCOPED_TRACE(sheet.name);
        const SheetLayout layout = sheet_layout(sheet.input);
        std::map<int, std::vector<Paper>> faces = plan_faces(sheet.input);
        const Page page = sheet_pages(sheet.input)[layout.first.frame_pages[VIEW_PLAN]];
        int plan_clip = -1;
        for (const PageElement& e : page.elements)
            if (has_class_named(e, CLASS_PLANE_NUMBER)) plan_clip = e.clip;
        ASSERT_GE(plan_clip, 0);
        const Rect& frame = page.clips[plan_clip];
        std::vector<const PageElement*> numbers;
        int figures = 0, arrows = 0;
        for (std::size_t i = 0; i < page.elements.size(); ++i) {
            const PageElement& e = page.elements[i];
            if (e.clip != plan_clip) continue;
            if (has_class_named(e, CLASS_PLANE_NUMBER)) {
                numbers.push_back(&e);
                const std::vector<Paper>& face = faces[std::atoi(e.text.c_str())];
                const Rect box = set_box(e);
                if (box_in(box, face)) continue;
                // Else a leader from inside the face ends at the number's box.
                bool led = false;
                for (const PageElement& line : page.elements)
                    if (line.clip == plan_clip && line.shape == PageShape::LINE && line.classes == CLASS_DIMENSION &&
                        in_polygon(line.points[0], face) && inside(line.points[1], {box.x - 0.5, box.y - 0.5, box.width + 1, box.height + 1}))
                        led = true;
                EXPECT_TRUE(led) << "face " << e.text << " has its number outside it without a leader";
            }
            if (has_class_named(e, CLASS_FIGURE)) {
                ++figures;
                ASSERT_FALSE(numbers.empty());
                const PageElement& number = *numbers.back();
                EXPECT_NEAR(e.points[0].x, number.points[0].x, 1e-9) << e.text << " under its number";
                EXPECT_GT(e.points[0].y, number.points[0].y) << e.text;
                EXPECT_TRUE(box_in(set_box(e), faces[std::atoi(number.text.c_str())])) << e.text << " of face " << number.text;
            }
            if (e.shape == PageShape::POLYGON && e.classes == CLASS_BAR) {
                ++arrows;
                ASSERT_GT(i, 0u);
                const PageElement& shaft = page.elements[i - 1];
                ASSERT_EQ(shaft.shape, PageShape::LINE);
                std::vector<Paper> ends = e.points;
                ends.insert(ends.end(), shaft.points.begin(), shaft.points.end());
                bool in_one = false;
                for (const auto& [number, face] : faces) {
                    bool all = true;
                    for (const Paper& p : ends) all = all && in_polygon(p, face);
                    in_one = in_one || all;
                }
                EXPECT_TRUE(in_one) << "an arrow of fall leaves its face at " << e.points[0].x << "," << e.points[0].y;
                for (const Paper& p : ends) EXPECT_TRUE(inside(p, frame));
            }
        }
        EXPECT_GT(numbers.size(), 0u);
        if (std::string(sheet.name) != "largest, checked") {
            EXPECT_GT(figures, 0);
            EXPECT_GT(arrows, 0);
        }
    }
}


// The texts and lines of a written SVG page in the order the file has them,
// as page elements: their points, text, classes and anchor as written,
// and the clip group they stand in (-1: none).
std::vector<PageElement> svg_elements(const std::string& svg) {
    static const std::regex tag(R"re(<(/g|g|text|line)\b([^>]*)>(?:([^<]*)</text>)?)re");
    static const std::regex attribute(R"re(([a-z0-9-]+)="([^"]*)")re");
    std::vector<PageElement> elements;
    int clip = -1;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1], attributes = (*it)[2];
        std::map<std::string, std::string> a;
        for (auto at = std::sregex_iterator(attributes.begin(), attributes.end(), attribute); at != std::sregex_iterator(); ++at)
            a[(*at)[1]] = (*at)[2];
        if (name == "g") clip = std::atoi(a["clip-path"].c_str() + std::string("url(#clip").size());
        if (name == "/g") clip = -1;
        if (name != "text" && name != "line") continue;
        PageElement e{};
        e.clip = clip;
        e.classes = a["class"];
        if (name == "line") {
            e.shape = PageShape::LINE;
            e.points = {{std::atof(a["x1"].c_str()), std::atof(a["y1"].c_str())}, {std::atof(a["x2"].c_str()), std::atof(a["y2"].c_str())}};
        } else {
            e.shape = PageShape::TEXT;
            e.points = {{std::atof(a["x"].c_str()), std::atof(a["y"].c_str())}};
            e.text = (*it)[3];
            e.anchor = a["text-anchor"] == "middle" ? PageAnchor::MIDDLE : a["text-anchor"] == "end" ? PageAnchor::END : PageAnchor::START;
        }
        elements.push_back(e);
    }
    return elements;
}

// Houses at 1:100 whose hipped dormers' three faces (11 the front triangle,
// 12 and 13 its slopes, each under 1 m²) hold no label of number, pitch and
// area: read back from the written SVG, each such face has its number
// alone inside it, or outside it with a leader that starts inside the face
// and ends at the number; no pitch or area stands under it; the planes
// table, on whichever page, gives the face's area and pitch as the take-off
// has them. The sheets are in the family, so their texts are also checked
// against every line and text.
TEST(SheetPdf, FacesTooSmallForTheirLabelsHaveTheNumberAloneOrALeader) {
    enum Way { ALONE, LED };
    const struct {
        const char* name;
        RoofModel roof;
        Way way;  // how the dormer's faces are labelled
    } cases[] = {{"hipped dormer 1.4 m", hipped_dormer_house(1.4, 1.2), ALONE},
                 {"hipped dormer 1.2 m", hipped_dormer_house(1.2, 0.8), LED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetInput input = model_sheet(c.roof);
        ASSERT_TRUE(input.marks.findings.empty()) << input.marks.findings.front();
        const std::map<int, std::vector<Paper>> faces = plan_faces(input);
        const std::vector<std::string> pages = sheet_svg_pages(input);
        const std::vector<PageElement> plan = svg_elements(pages[sheet_layout(input).first.frame_pages[VIEW_PLAN]]);
        int plan_clip = -1;
        for (const PageElement& e : plan)
            if (has_class_named(e, CLASS_PLANE_NUMBER)) plan_clip = e.clip;
        ASSERT_GE(plan_clip, 0);
        for (int number : {11, 12, 13}) {
            const std::vector<Paper>& face = faces.at(number);
            const PageElement* label = nullptr;
            for (const PageElement& e : plan)
                if (e.clip == plan_clip && has_class_named(e, CLASS_PLANE_NUMBER) && e.text == std::to_string(number)) label = &e;
            ASSERT_NE(label, nullptr) << "face " << number << " has no number in the plan";
            for (const PageElement& e : plan)
                EXPECT_FALSE(e.clip == plan_clip && has_class_named(e, CLASS_FIGURE) &&
                             std::fabs(e.points[0].x - label->points[0].x) < 0.01 && e.points[0].y > label->points[0].y &&
                             e.points[0].y < label->points[0].y + 6.0)
                    << e.text << " under the number of face " << number;
            const Rect box = set_box(*label);
            if (c.way == ALONE) {
                EXPECT_TRUE(box_in(box, face)) << "face " << number << ": its number not inside it";
                continue;
            }
            for (const Paper& corner : {Paper{box.x, box.y}, Paper{box.x + box.width, box.y},
                                        Paper{box.x, box.y + box.height}, Paper{box.x + box.width, box.y + box.height}})
                EXPECT_FALSE(in_polygon(corner, face)) << "face " << number << ": its number not outside it";
            int leaders = 0;
            for (const PageElement& line : plan)
                if (line.clip == plan_clip && line.shape == PageShape::LINE && line.classes == CLASS_DIMENSION &&
                    in_polygon(line.points[0], face) &&
                    inside(line.points[1], {box.x - 0.5, box.y - 0.5, box.width + 1.0, box.height + 1.0}))
                    ++leaders;
            EXPECT_EQ(leaders, 1) << "face " << number << ": its number outside it without one leader from inside it";
        }
        // The planes table: the row of each face, its number in the first
        // column, and on its baseline the take-off's area and pitch.
        for (int number : {11, 12, 13}) {
            const PlaneFigures* figures = nullptr;
            for (const PlaneFigures& f : input.figures)
                if (f.number == number) figures = &f;
            ASSERT_NE(figures, nullptr);
            bool listed = false;
            for (const std::string& page : pages) {
                const std::vector<PageElement> texts = svg_elements(page);
                double first_column = -1.0;
                for (const PageElement& e : texts)
                    if (e.classes == "table columns" && e.text == "Nr.") first_column = e.points[0].x;
                for (const PageElement& row : texts) {
                    if (row.classes != "table" || row.text != std::to_string(number) || row.points[0].x != first_column) continue;
                    bool area = false, pitch = false;
                    for (const PageElement& cell : texts) {
                        if (cell.classes != "table" || std::fabs(cell.points[0].y - row.points[0].y) > 1e-6) continue;
                        area = area || cell.text == fixed_text(figures->area, 2);
                        pitch = pitch || cell.text == fixed_text(figures->pitch, 1) + "°";
                    }
                    listed = listed || (area && pitch);
                }
            }
            EXPECT_TRUE(listed) << "face " << number << " with " << fixed_text(figures->area, 2) << " m² and "
                                << fixed_text(figures->pitch, 1) << "° in the planes table";
        }
    }
}


// The paper is A4 and every mark of the drawing lies within the drawing
// frame: 20 mm from the left edge, 10 mm from the others.
TEST(SheetPdf, EverythingStandsInsideTheFramesMargins) {
    start_fresh(SAMPLE_DIR);
    const Rect frame{FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT};
    EXPECT_EQ(frame.x + frame.width, 287.0);
    EXPECT_EQ(frame.y + frame.height, 200.0);
    for (const SheetInput& input : {sample_sheet("BEISPIEL"), largest_sheet()}) {
        for (const Page& page : sheet_pages(input)) {
            EXPECT_EQ(page.width, 297.0);
            EXPECT_EQ(page.height, 210.0);
            // The paper's white ground comes first, then the frame line.
            ASSERT_GT(page.elements.size(), 2u);
            for (std::size_t i = 2; i < page.elements.size(); ++i) {
                const PageElement& element = page.elements[i];
                // A drawing cut to its view's frame may run beyond it: where it is cut counts.
                if (element.clip >= 0) {
                    EXPECT_TRUE(inside({page.clips[element.clip].x, page.clips[element.clip].y}, frame));
                    continue;
                }
                for (const Paper& p : element.points) EXPECT_TRUE(inside(p, frame)) << element.text << " " << p.x << "," << p.y;
            }
        }
    }
}

// The largest data set: every page of the layout in the PDF, each A4, the
// tables going on on the second with their headings.
TEST(SheetPdf, HoldsEveryPageOfALongSheet) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const SheetInput input = largest_sheet();
    const int pages = sheet_layout(input).pages;
    ASSERT_GE(pages, 2);
    const std::string path = written_pdf(input);
    const std::string info = run_process({PDF_INFO.program, path}, {}).out;
    // The first page after those of the views.
    const std::string next = std::to_string(first_findings_page(sheet_layout(input)) + 1);
    const std::string second = run_process({PDF_TEXT.program, "-raw", "-f", next, "-l", next, path, "-"}, {}).out;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(second.find("(Fortsetzung)"), std::string::npos) << second;
    EXPECT_NE(second.find("Fläche m²"), std::string::npos) << second;
}

// A roof with more findings than the first page holds, short ones and
// long ones, the largest data set's tables beside them: read back, every
// finding once and in order over the pages, the first page saying where
// they go on, each page numbered of all.
TEST(SheetPdf, HoldsEveryFindingOnceAndInOrder) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const struct {
        SheetInput input;
        const char* tail;
    } cases[] = {{sample_sheet("EINFACH"), ""},
                 {largest_sheet(), " an der Kante P12-P34: sie gehoert zu 3 Ebenen (101, 102, 103, 104)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        SheetInput input = c.input;
        for (int i = 1; i <= 150; ++i) input.marks.findings.push_back("Befund #" + std::to_string(i) + "#" + c.tail);
        const SheetLayout layout = sheet_layout(input);
        const int pages = layout.pages;
        ASSERT_GE(layout.findings_pages.size(), 2u);
        const std::string path = written_pdf(input);
        const ReadBack read = read_back(path);
        std::string first = run_process({PDF_TEXT.program, "-raw", "-l", "1", path, "-"}, {}).out;
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        EXPECT_NE(read.info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << read.info;
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(occurrences(read.text, "\n" + std::to_string(page) + " von " + std::to_string(pages) + "\n"), 1) << page;
        EXPECT_EQ(occurrences(read.text, "Prüfung des Dachkörpers (Fortsetzung)"),
                  static_cast<int>(layout.findings_pages.size()));
        // The numbers between the marks, in the order the pages give them.
        std::vector<int> numbers;
        for (std::size_t at = read.text.find("Befund #"); at != std::string::npos; at = read.text.find("Befund #", at + 1))
            numbers.push_back(std::stoi(read.text.substr(at + 8)));
        ASSERT_EQ(numbers.size(), 150u);
        for (int i = 0; i < 150; ++i) EXPECT_EQ(numbers[i], i + 1);
        const int last_on_first = occurrences(first, "Befund #");
        EXPECT_NE(first.find("... und " + std::to_string(150 - last_on_first) + " weitere Befunde auf Blatt " +
                             std::to_string(first_findings_page(layout) + 1)),
                  std::string::npos)
            << first;
    }
}

TEST(SheetPdf, TheSheetCommandWritesAPdfWhereTheNameSaysSo) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const std::string dir = make_temp_dir();
    std::FILE* err = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "winkel.PDF").c_str(), err), SHEET_DONE);
    std::fclose(err);
    std::ifstream in(dir + "winkel.PDF", std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    EXPECT_NE(read_back(dir + "winkel.PDF").text.find("Datensatz: WINKEL"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// The title block's entries as a user in a German locale types them, read
// back from the PDF the sheet command writes: umlauts, ß, é, the Euro sign
// and the dash as typed; a letter WinAnsi has not as its base letter.
TEST(SheetPdf, HoldsTheEntriesOfTheTitleBlockAsTyped) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const std::string dir = make_temp_dir();
    const TitleEntries entries = {"Ärztehaus Übach, Anbau Größe – Süd, 12 000 €", "Familie Özdemir-Müller", "René Weiß",
                                  "24.12.2026", "Holzbau Jäger & Söhne", "DA-2026-07", "B – Gaube ergänzt"};
    std::FILE* err = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "winkel.pdf").c_str(), entries, err), SHEET_DONE);
    std::fclose(err);
    const ReadBack read = read_back(dir + "winkel.pdf");
    for (const std::string& text : {entries.project, entries.client, entries.drawn_by, entries.date, entries.firm,
                                    entries.drawing_number, entries.revision, std::string("Bauvorhaben"),
                                    std::string("Gezeichnet"), std::string("Maßstab"), std::string("Firma"),
                                    std::string("Zeichnungsnummer"), std::string("Änderung")})
        EXPECT_NE(read.text.find(text), std::string::npos) << text << "\n" << read.text;
    EXPECT_NE(read.text.find("Datum\n24.12.2026\n"), std::string::npos) << "--datum in place of the file's date";

    std::FILE* more = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "polen.pdf").c_str(), {"", "Łukasz Dvořák", "", "", "", "", ""}, more),
              SHEET_DONE);
    std::fclose(more);
    const ReadBack polish = read_back(dir + "polen.pdf");
    const auto pages_line = [](const std::string& info) {
        const std::size_t at = info.find("Pages:");
        return info.substr(at, info.find('\n', at) - at);
    };
    EXPECT_EQ(pages_line(polish.info), pages_line(read.info)) << "the same pages as with the other entries";
    EXPECT_NE(polish.text.find("Lukasz Dvorák"), std::string::npos) << polish.text;
    std::filesystem::remove_all(dir);
}

}  // namespace
