// What a drawing for a building authority carries besides the roof: the
// elevations named by the side they show, and a north arrow in the plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "roof/roof_shapes.h"
#include "sheet/layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"

namespace {

bool has_class(const PageElement& element, const char* name) {
    const std::string classes = " " + element.classes + " ";
    return classes.find(std::string(" ") + name + " ") != std::string::npos;
}

// A text's box by the wider of the two writers' types: its baseline less
// the accented capitals' height, its descenders.
Rect text_box(const PageElement& e, double size) {
    const double width = widest_text_width(false, size, e.text);
    double left = e.points[0].x;
    if (e.anchor == PageAnchor::END) left -= width;
    if (e.anchor == PageAnchor::MIDDLE) left -= width / 2;
    return {left, e.points[0].y - 0.95 * size, width, 1.19 * size};
}

struct NamedSheet {
    const char* name;
    SheetInput input;
};

std::vector<NamedSheet> family() {
    return {{"BEISPIEL", sample_sheet("BEISPIEL")},
            {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)},
            {"pyramid", model_sheet(pyramid(8.0, 8.0, {4.0, 4.0, 5.0}))},
            {"hall", model_sheet(hip_roof(40.0, 12.0, 2.2, 0.0))},
            {"cube", model_sheet(box(1.0, 1.0, 1.0))}};
}

// The front elevation looks along +Y, from the south; the side elevation
// along -X, from the east (the projections' own test shows which way each
// looks): their captions say so, on whichever page they stand.
TEST(DraftingMarks, ElevationsAreNamedByTheSideTheyShow) {
    for (const NamedSheet& sheet : family()) {
        SCOPED_TRACE(sheet.name);
        int south = 0, east = 0;
        for (const Page& page : sheet_pages(sheet.input)) {
            for (const PageElement& e : page.elements) {
                if (e.shape != PageShape::TEXT) continue;
                south += e.text.rfind("Ansicht von Süden · M 1:", 0) == 0;
                east += e.text.rfind("Ansicht von Osten · M 1:", 0) == 0;
                EXPECT_EQ(e.text.find("Blick"), std::string::npos) << e.text;
            }
        }
        EXPECT_EQ(south, 1);
        EXPECT_EQ(east, 1);
    }
}

// The plan's frame holds a north arrow pointing up the page (+Y), the plan's
// north, with an N beside it; neither runs into the caption's texts or
// leaves the frame.
TEST(DraftingMarks, ThePlanHasANorthArrowPointingToPlusY) {
    for (const NamedSheet& sheet : family()) {
        SCOPED_TRACE(sheet.name);
        const SheetLayout layout = sheet_layout(sheet.input);
        const Rect& plan = layout.first.frames[VIEW_PLAN];
        const Page page = sheet_pages(sheet.input).front();
        const PageElement* head = nullptr;
        const PageElement* letter = nullptr;
        std::vector<Rect> captions;
        for (const PageElement& e : page.elements) {
            if (e.shape == PageShape::POLYGON && has_class(e, CLASS_NORTH)) head = &e;
            if (e.shape != PageShape::TEXT || !has_class(e, CLASS_CAPTION)) continue;
            if (e.text == "N") {
                letter = &e;
            } else if (rect_inside(text_box(e, 2.6), plan)) {
                captions.push_back(text_box(e, 2.6));
            }
        }
        ASSERT_NE(head, nullptr);
        ASSERT_NE(letter, nullptr);
        ASSERT_EQ(head->points.size(), 3u);
        // The tip is the corner highest on the page, between the other two.
        std::vector<Paper> corners = head->points;
        std::sort(corners.begin(), corners.end(), [](const Paper& a, const Paper& b) { return a.y < b.y; });
        EXPECT_LT(corners[0].y, corners[1].y - 1.0);
        EXPECT_NEAR(corners[1].y, corners[2].y, 1e-9);
        EXPECT_NEAR(corners[0].x, (corners[1].x + corners[2].x) / 2, 1e-9);
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const PageElement& e : page.elements) {
            if (!has_class(e, CLASS_NORTH)) continue;
            for (const Paper& p : e.points) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
                EXPECT_TRUE(rect_inside({p.x, p.y, 0.0, 0.0}, plan)) << p.x << "," << p.y;
            }
        }
        const Rect arrow{left, top, right - left, bottom - top}, n = text_box(*letter, 2.6);
        EXPECT_TRUE(rect_inside(n, plan));
        EXPECT_LE(n.x + n.width, arrow.x) << "the N left of the arrow";
        ASSERT_GE(captions.size(), 2u) << "the plan's title and its scale bar's length";
        for (const Rect& caption : captions) {
            EXPECT_FALSE(rects_overlap(caption, arrow));
            EXPECT_FALSE(rects_overlap(caption, n));
        }
    }
}

}  // namespace
