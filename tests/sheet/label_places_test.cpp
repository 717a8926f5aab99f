// The plan's point labels: none overlaps another label or a text of its
// frame, and each lies inside its frame, on crowded points and at the
// frame's edge.
#include <gtest/gtest.h>

#include "sheet/label_places.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "page/page_style.h"

namespace {

// A gable roof of 10 by 8 m with a small dormer on its front slope, whose
// points lie a hand's breadth apart in plan, one of them 4 cm beside a
// corner of the dormer.
SheetInput dormer_roof() {
    SheetInput input{};
    // Planes name these points by position, counting from 1. The front slope rises 3 m over 4 m,
    // so the dormer's corners at y = 1 and y = 2.2 lie on it at 3.75 and 4.65. The last point
    // belongs to no plane.
    input.points = {{0, 0, 3},       {10, 0, 3},       {10, 8, 3},      {0, 8, 3},       {0, 4, 6},
                    {10, 4, 6},      {4, 1, 3.75},     {5.2, 1, 3.75},  {4, 2.2, 4.65},  {5.2, 2.2, 4.65},
                    {4.6, 1, 4.3},   {4.6, 2.2, 4.65}, {4.04, 1.03, 3.8}};
    const char* const planes[] = {"1,2,6,5", "2,3,6", "3,4,5,6", "4,1,5", "1,4,3,2", "7,8,11", "7,11,12,9", "8,10,12,11"};
    int16_t number = 1;
    for (const char* text : planes) {
        // The plane keeps its list both as text and as numbers; parsing the one from the other
        // keeps them in agreement.
        SheetPlane plane{number++, text, {}};
        for (const char* c = text; *c != '\0';) {
            plane.points.push_back(static_cast<int16_t>(std::strtol(c, nullptr, 10)));
            while (*c != '\0' && *c != ',') ++c;
            // Steps over a comma only: after the last number c stands on the terminator, and one
            // step more would run past the string.
            if (*c == ',') ++c;
        }
        input.planes.push_back(plane);
    }
    input.title = {"GAUBE", "22.12.2026", "TIRK Version 1.0 Dach"};
    return input;
}

// A function instead of a finished sheet, so that each sheet is built while a test runs and not
// during static initialisation.
struct LabelCase {
    const char* what;
    SheetInput (*input)();
};

const LabelCase CASES[] = {
    {"dormer roof", dormer_roof},
    // 9.4 m at 1:100 fills the plan's 94.4 mm: its corners 3 mm from the frame.
    {"box reaching the frame's edges", [] { return model_sheet(box(9.4, 2.0, 2.0)); }},
    {"box of 2 m", [] { return model_sheet(box(2.0, 2.0, 2.0)); }},
    {"BEISPIEL", [] { return sample_sheet("BEISPIEL"); }},
};

TEST(PointLabels, NoneOverlapsAnotherTextAndEachLiesInsideItsFrame) {
    for (const LabelCase& c : CASES) {
        // The page is copied out of the temporary result, so it outlives the vector that front()
        // refers into.
        const Page page = sheet_pages(c.input()).front();
        int labels = 0;
        for (std::size_t i = 0; i < page.elements.size(); ++i) {
            const PageElement& label = page.elements[i];
            Rect box{};
            if (label.classes != CLASS_LABEL || !element_box(label, box)) continue;
            ++labels;
            // Stops here on a label without a frame, because its clip is the index into page.clips
            // on the next line.
            ASSERT_GE(label.clip, 0) << c.what;
            EXPECT_TRUE(box_inside(box, page.clips[label.clip])) << c.what << ": " << label.text;
            for (std::size_t j = 0; j < page.elements.size(); ++j) {
                const PageElement& other = page.elements[j];
                Rect other_box{};
                // Only texts of the same frame count. A failed element_box means the element has
                // no text box to compare.
                if (j == i || other.clip != label.clip || !element_box(other, other_box)) continue;
                EXPECT_FALSE(boxes_overlap(box, other_box)) << c.what << ": " << label.text << " and " << other.text;
            }
        }
        // Without this a sheet that drew no labels at all would pass.
        EXPECT_GT(labels, 0) << c.what;
    }
}

TEST(PointLabels, BoxesGrowWithTheTextAndFollowTheAnchor) {
    const Rect short_box = text_box({10.0, 20.0}, "P1", LABEL_SIZE);
    const Rect long_box = text_box({10.0, 20.0}, "P1,P12", LABEL_SIZE);
    // Six characters against two, so the width must more than double.
    EXPECT_GT(long_box.width, short_box.width * 2.0);
    EXPECT_DOUBLE_EQ(short_box.x, 10.0);
    EXPECT_LT(short_box.y, 20.0);
    // With y growing downwards, the box reaches both above and below the text's point at y = 20.
    EXPECT_GT(short_box.y + short_box.height, 20.0);
    EXPECT_DOUBLE_EQ(text_box({10.0, 20.0}, "P1", LABEL_SIZE, PageAnchor::END).x, 10.0 - short_box.width);
    EXPECT_TRUE(boxes_overlap(short_box, long_box));
    // The same text 3 mm further down must be clear, so the box is less than 3 mm high.
    EXPECT_FALSE(boxes_overlap(short_box, text_box({10.0, 23.0}, "P1", LABEL_SIZE)));
}

TEST(PointLabels, LinesThatCrossABoxAndLinesThatPassIt) {
    // Covers x from 10 to 14 and y from 10 to 12. The diagonal from (13,8) to (16,11) is at y = 9
    // when it passes x = 14, so it misses the box although its own bounding rectangle overlaps it.
    // The line ending at x = 9.5 would cross if it were extended, so the ends matter too.
    const Rect box{10.0, 10.0, 4.0, 2.0};
    const struct {
        const char* what;
        PaperLine line;
        bool crosses;
    } cases[] = {
        {"level, through the middle", {{5.0, 11.0}, {20.0, 11.0}}, true},
        {"diagonal through a corner's room", {{9.0, 9.0}, {11.0, 11.0}}, true},
        {"ending inside", {{12.0, 5.0}, {12.0, 11.0}}, true},
        {"upright beside it", {{15.0, 5.0}, {15.0, 20.0}}, false},
        {"level above it", {{0.0, 9.0}, {30.0, 9.0}}, false},
        {"diagonal passing a corner", {{13.0, 8.0}, {16.0, 11.0}}, false},
        {"stopping short of it", {{0.0, 11.0}, {9.5, 11.0}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(line_crosses_box(c.line, box), c.crosses) << c.what;
}

// On the sample roofs every point has a spot no edge runs through: each
// label takes one, so that no line strikes it through.
TEST(PointLabels, NoLineOfThePlanRunsThroughALabel) {
    const SheetInput inputs[] = {sample_sheet("BEISPIEL"), sample_sheet("WINKEL", L_ROOF_DIR), model_sheet(box(2.0, 2.0, 2.0))};
    for (const SheetInput& input : inputs) {
        const Page page = sheet_pages(input).front();
        int labels = 0;
        for (const PageElement& label : page.elements) {
            Rect box{};
            if (label.classes != CLASS_LABEL || !element_box(label, box)) continue;
            ++labels;
            for (const PageElement& drawn : page.elements) {
                // Edges of other frames are left out, as a label only has to keep clear of what is
                // drawn in its own.
                if (drawn.clip != label.clip) continue;
                const std::vector<Paper>& p = drawn.points;
                if (drawn.shape == PageShape::LINE) {
                    EXPECT_FALSE(line_crosses_box({p[0], p[1]}, box)) << input.title.data_set << ": " << label.text;
                }
                if (drawn.shape != PageShape::POLYGON) continue;
                for (std::size_t i = 0; i < p.size(); ++i) {
                    // The modulo joins the last corner to the first, so the closing edge is tested
                    // too: with four corners, i = 3 pairs corner 3 with corner 0.
                    EXPECT_FALSE(line_crosses_box({p[i], p[(i + 1) % p.size()]}, box))
                        << input.title.data_set << ": " << label.text;
                }
            }
        }
        EXPECT_GT(labels, 0) << input.title.data_set;
    }
}

// The axis letters beside the axonometry's roof: none sits on a plane number.
TEST(PointLabels, AxisLettersClearOfPlaneNumbers) {
    for (const LabelCase& c : CASES) {
        const Page page = sheet_pages(c.input()).front();
        int letters = 0;
        for (const PageElement& letter : page.elements) {
            Rect box{};
            const bool axis = letter.text == "X" || letter.text == "Y" || letter.text == "Z";
            // The class is checked along with the text, so that a label or number reading the same
            // is not taken for an axis letter.
            if (!axis || letter.classes != CLASS_CAPTION || !element_box(letter, box)) continue;
            ++letters;
            for (const PageElement& number : page.elements) {
                Rect number_box{};
                // Numbers are compared across the whole page, without regard to their frame.
                if (number.classes != CLASS_NUMBER || !element_box(number, number_box)) continue;
                EXPECT_FALSE(boxes_overlap(box, number_box)) << c.what << ": " << letter.text << " on " << number.text;
            }
        }
        // Exactly one set of letters is expected on the page, so a letter left out for lack of
        // room fails here instead of going unnoticed.
        EXPECT_EQ(letters, 3) << c.what;
    }
}

}  // namespace
