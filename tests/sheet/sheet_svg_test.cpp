// The whole document: well formed (xmllint), every text of the tables and
// the scale in it, nothing outside it referenced, the check's findings
// marked, and a picture when rendered (rsvg-convert).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "page/page_style.h"
#include "sheet/views.h"
#include "page/svg_text.h"

namespace {

const std::string INK_COUNTER = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/png_ink.py";

// The SVG documents of all of a sheet's pages, one after the other.
std::string all_pages_svg(const SheetInput& input) {
    std::string all;
    for (const std::string& page : sheet_svg_pages(input)) all += page;
    return all;
}

class SheetDocument : public testing::Test {
protected:
    void SetUp() override { dir_ = make_scratch_dir("sheet"); }
    void TearDown() override { remove_tree(dir_); }

    std::string save(const std::string& name, const std::string& text) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The rendered picture's inked and red pixels and all its pixels.
    struct Ink {
        long ink = 0, red = 0, total = 0;
    };
    Ink render(const std::string& svg_path) {
        const std::string png = svg_path + ".png";
        const ProcessResult rendered =
            run_process({SVG_RENDERER.program, "-d", "60", "-p", "60", "-o", png, svg_path}, {});
        EXPECT_EQ(rendered.exit_status, 0) << rendered.err;
        const ProcessResult counted = run_process({PYTHON.program, INK_COUNTER, png}, {});
        EXPECT_EQ(counted.exit_status, 0) << counted.err;
        Ink ink;
        std::sscanf(counted.out.c_str(), "ink %ld red %ld total %ld", &ink.ink, &ink.red, &ink.total);
        return ink;
    }

    std::string dir_;
};

// A program just started: one point at the origin and one empty plane.
SheetInput fresh_tables() {
    SheetInput input{};
    input.points = {{0.0, 0.0, 0.0}};
    input.planes = {{1, "", {}}};
    return input;
}

TEST_F(SheetDocument, IsWellFormedForTheSamplesTheLargestAndTheEmptyDataSet) {
    SKIP_WITHOUT_TOOLS(XMLLINT);
    for (const auto& [name, input] : {std::pair{"EINFACH", sample_sheet("EINFACH")},
                                      std::pair{"BEISPIEL", sample_sheet("BEISPIEL")},
                                      std::pair{"GROSS", largest_sheet()},
                                      std::pair{"LEER", SheetInput{}},
                                      std::pair{"NEU", fresh_tables()}}) {
        const std::string path = save(std::string(name) + ".svg", sheet_svg(input));
        const ProcessResult checked = run_process({XMLLINT.program, "--noout", "--nonet", path}, {});
        EXPECT_EQ(checked.exit_status, 0) << name << ": " << checked.err;
        EXPECT_EQ(checked.err, "") << name;
    }
}

TEST_F(SheetDocument, HoldsTheTablesTheScaleAndTheTitle) {
    const SheetInput input = sample_sheet("EINFACH");
    const std::string svg = sheet_svg(input);
    const int denominator = sheet_layout(input).first.denominator;
    for (const std::string& text : {
             std::string("width=\"297mm\" height=\"210mm\" viewBox=\"0 0 297 210\""),
             std::string("@page{size:297mm 210mm;margin:0}"),
             std::string(">Dachvolumen-Berechnung<"), std::string(">Datensatz: EINFACH · Datei vom 22.12.2026<"), std::string(">TIRK Version 1.0 Dach<"),
             std::string(">Fläche m²<"), std::string(">1,2,6,5<"), std::string(">33.94<"),
             std::string(">9.00<"), std::string(">48.00<"), std::string(">45.0°<"), std::string(">90.0°<"),
             std::string(">0.0°<"), std::string(">P6<"), std::string(">8.00<"), std::string(">72.00 m³<"),
             std::string(">133.88 m²<"), std::string(">Keine Beanstandung<"), std::string(">Grundriss"),
         })
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    // The scale under each of the three views.
    EXPECT_EQ(occurrences(svg, " M 1:" + std::to_string(denominator) + "<"), 3) << denominator;
    // Every point of EINFACH has a spot of its own in the plan: its label there and its row in the table.
    for (int p = 1; p <= 6; ++p) EXPECT_GE(occurrences(svg, ">P" + std::to_string(p) + "<"), 2) << p;
    // In the axonometry, seen from the south-south-east and above, the
    // number of each plane turned toward the viewer (the two slopes and the
    // east gable), and none on the base and the west gable, seen from behind.
    for (int plane = 1; plane <= 5; ++plane)
        EXPECT_EQ(occurrences(svg, class_attribute(CLASS_NUMBER) + ">" + std::to_string(plane) + "<"),
                  plane == 1 || plane == 4 ? 0 : 1)
            << plane;
    // The axis cross stands beside the roof, not at the origin: no "0" there.
    for (const char* axis : {">X<", ">Y<", ">Z<"}) EXPECT_GE(occurrences(svg, axis), 1) << axis;
}

TEST_F(SheetDocument, PointsAboveOneAnotherShareTheirLabelInThePlan) {
    const std::string svg = sheet_svg(model_sheet(box(2, 2, 2)));
    EXPECT_NE(svg.find(">P1,P5<"), std::string::npos);
    EXPECT_NE(svg.find(">P4,P8<"), std::string::npos);
}

TEST_F(SheetDocument, ReferencesNothingOutsideItself) {
    const std::string svg = sheet_svg(sample_sheet("BEISPIEL"));
    EXPECT_EQ(svg.find("href"), std::string::npos);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("@import"), std::string::npos);
    EXPECT_EQ(svg.find("@font-face"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_GT(occurrences(svg, "url(#"), 0);
    EXPECT_EQ(occurrences(svg, "url("), occurrences(svg, "url(#"));
}

TEST_F(SheetDocument, RendersToAPictureWithoutRedForASoundRoof) {
    SKIP_WITHOUT_TOOLS(SVG_RENDERER, PYTHON);
    const Ink ink = render(save("BEISPIEL.svg", sheet_svg(sample_sheet("BEISPIEL"))));
    ASSERT_GT(ink.total, 0);
    EXPECT_GT(ink.ink, ink.total / 100) << "blank";
    EXPECT_LT(ink.ink, ink.total / 2);
    EXPECT_EQ(ink.red, 0);
}

// BEISPIEL with its +X end (plane 3, 2,3,6) left out and its back (plane 4)
// listed the other way round, marked as the roof check finds it.
SheetInput spoiled_hip_roof() {
    SheetInput input = sample_sheet("BEISPIEL");
    input.planes.erase(input.planes.begin() + 2);
    std::reverse(input.planes[2].points.begin(), input.planes[2].points.end());
    input.planes[2].text = "6,5,4,3";
    input.marks.open_edges = {{2, 6}, {6, 3}, {3, 2}};
    input.marks.reversed_planes = {4};
    input.marks.findings = {"Dach offen: Kante P3-P2 nur in Ebene 1.", "Dach offen: Kante P2-P6 nur in Ebene 2.",
                            "Dach offen: Kante P3-P6 nur in Ebene 4.", "Ebene 4 verkehrt herum (gegen Ebene 1 an Kante P4-P3)."};
    return input;
}

TEST_F(SheetDocument, SpoiledRoofIsMarkedInEveryViewAndItsFindingsListed) {
    const SheetInput input = spoiled_hip_roof();
    const std::string svg = all_pages_svg(input);
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_OPEN)), 3 * VIEW_COUNT + 1);  // in each view, and the legend's sample
    // The reversed plane hatched over the plan's edges, under the elevations'
    // edges, over its shade in the axonometry.
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_HATCHED)), VIEW_COUNT + 1);  // and the legend's sample
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_OUTLINE, CLASS_BENT)), 0);
    for (const std::string& finding : input.marks.findings)
        EXPECT_NE(svg.find(">" + xml_text(finding) + "<"), std::string::npos) << finding;
    EXPECT_EQ(svg.find("Keine Beanstandung"), std::string::npos);
    SKIP_WITHOUT_TOOLS(SVG_RENDERER, PYTHON);
    const Ink ink = render(save("spoiled.svg", sheet_svg(input)));
    EXPECT_GT(ink.red, 0);
}

TEST_F(SheetDocument, BentPlaneHasADashedOutline) {
    SheetInput input = sample_sheet("BEISPIEL");
    input.marks.bent_planes = {2};
    const std::string svg = all_pages_svg(input);
    // Dashed in the axonometry; in the plan a wide light casing over the
    // edges, in the elevations under them, and as the legend's sample.
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_OUTLINE, CLASS_BENT)), 1);
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_MARKED, CLASS_BENT)), 4);
}

// The findings beyond the first page's box are counted there and stand in
// the second page's document.
TEST_F(SheetDocument, FindingsBeyondTheBoxAreCountedAndGoOn) {
    SheetInput input = sample_sheet("EINFACH");
    for (int i = 1; i <= 60; ++i) input.marks.findings.push_back("Befund " + std::to_string(i));
    const std::string svg = sheet_svg(input);
    EXPECT_NE(svg.find(">Befund 1<"), std::string::npos);
    int shown = 0;
    while (svg.find(">Befund " + std::to_string(shown + 1) + "<") != std::string::npos) ++shown;
    EXPECT_GT(shown, 2);
    // They go on after the pages of the views that the first has no room for.
    const int next = first_findings_page(sheet_layout(input));
    EXPECT_NE(svg.find(">... und " + std::to_string(60 - shown) + " weitere Befunde auf Blatt " +
                       std::to_string(next + 1) + "<"),
              std::string::npos)
        << shown;
    const std::vector<std::string> documents = sheet_svg_pages(input);
    ASSERT_EQ(documents.size(), static_cast<std::size_t>(next) + 1);
    EXPECT_NE(documents[next].find(">Prüfung des Dachkörpers (Fortsetzung)<"), std::string::npos);
    for (int i = 1; i <= 60; ++i)
        EXPECT_NE(documents[i <= shown ? 0 : next].find(">Befund " + std::to_string(i) + "<"), std::string::npos) << i;
    EXPECT_EQ(documents[next].find(">Befund " + std::to_string(shown) + "<"), std::string::npos);
}

TEST(SvgText, NumbersHaveAFullStopAndNoNegativeZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{2.5, 2, "2.50"}, {-0.004, 2, "0.00"}, {-0.006, 2, "-0.01"}, {1234.567, 2, "1234.57"},
                 {36.8699, 1, "36.9"}, {267.0, 0, "267"}, {-327.68, 2, "-327.68"}};
    for (const auto& c : cases) EXPECT_EQ(fixed_text(c.value, c.decimals), c.text) << c.value;
}

TEST(SvgText, TextsBecomeEscapedUtf8) {
    EXPECT_EQ(xml_text("a<b & \"c\" > d"), "a&lt;b &amp; &quot;c&quot; &gt; d");
    EXPECT_EQ(xml_text("Fläche m², 72 m³, 45°, ß"), "Fläche m², 72 m³, 45°, ß");
}

}  // namespace
