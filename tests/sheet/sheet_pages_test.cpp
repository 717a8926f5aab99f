// The pages of the sheet: no type under 1.8 mm in either writer, everything
// inside the drawing frame, no two frames or blocks overlapping, the
// findings box as tall as its lines, and what the first page cannot hold on
// further pages, each with its frame and title block: the tables that go on
// and the findings that go on, every one once and in order.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "page/page_style.h"
#include "page/pdf_file.h"
#include "page/pdf_page.h"
#include "platform/cp437_text.h"
#include "sheet/label_places.h"
#include "sheet/layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"
#include "sheet/tables.h"

namespace {

struct NamedSheet {
    std::string name;
    SheetInput input;
};

SheetInput with_findings(SheetInput input, int count) {
    for (int i = 1; i <= count; ++i) input.marks.findings.push_back("Befund " + std::to_string(i));
    return input;
}

// Findings each with a number of three digits, so that no text holds
// another, and behind it `tail`.
std::string numbered_finding(int number, const std::string& tail) {
    const std::string digits = std::to_string(number);
    return "Befund Nr. " + std::string(3 - digits.size(), '0') + digits + tail;
}

SheetInput with_numbered_findings(SheetInput input, int count, const std::string& tail) {
    for (int i = 1; i <= count; ++i) input.marks.findings.push_back(numbered_finding(i, tail));
    return input;
}

// A finding too long for the room beside the title block.
const std::string LONG_TAIL = ": Kante P12-P34 gehoert zu 3 Ebenen (Ebene 101, Ebene 102, Ebene 103, Ebene 104)";

// Roofs with more findings than the first page holds: short ones, which go
// on in a column beside the title block; long ones, in a column above it;
// the largest data set's tables beside them, and its hundreds of findings
// as the check finds them in its file.
std::vector<NamedSheet> long_findings_sheets() {
    return {{"EINFACH 150", with_numbered_findings(sample_sheet("EINFACH"), 150, "")},
            {"BEISPIEL 150 lang", with_numbered_findings(sample_sheet("BEISPIEL"), 150, LONG_TAIL)},
            {"GROSS 150", with_numbered_findings(largest_sheet(), 150, "")},
            {"GROSS 150 lang", with_numbered_findings(largest_sheet(), 150, LONG_TAIL)},
            {"GROSS geprüft", checked_largest_sheet()}};
}

// BEISPIEL with a findings box taller than the title block, and a cube
// small enough for its axonometry to stand above the findings box, with
// more findings than the page holds; a hall and a house whose plans have
// the first page; and the sheets of many findings.
std::vector<NamedSheet> sheets() {
    std::vector<NamedSheet> all{{"BEISPIEL", sample_sheet("BEISPIEL")},
                                {"WINKEL", sample_sheet("WINKEL", L_ROOF_DIR)},
                                {"GROSS", largest_sheet()},
                                {"BEFUNDE", with_findings(sample_sheet("BEISPIEL"), 12)},
                                {"WUERFEL", with_findings(model_sheet(box(1, 1, 1)), 60)},
                                // the plan on a page of its own, its elevations under it or after it
                                {"HALLE", with_findings(model_sheet(hip_roof(40, 12, 2.2, 0)), 3)},
                                {"HAUS 14 x 11", model_sheet(hip_roof(14, 11, 6.5, 0))}};
    for (NamedSheet& sheet : long_findings_sheets()) all.push_back(std::move(sheet));
    return all;
}

bool has_class(const std::string& classes, const std::string& name) {
    std::istringstream names(classes);
    std::string one;
    while (names >> one)
        if (one == name) return true;
    return false;
}

// The type size the SVG sets a text in: its own font-size, else that of the
// last rule of the style sheet that sizes one of its classes; 0 for none.
double svg_text_size(const PageElement& element) {
    if (element.font_size > 0.0) return element.font_size;
    static const std::string styles = SHEET_STYLES;
    static const std::regex sized(R"(\.([a-z]+)\{[^}]*font-size:([0-9.]+)px)");
    double size = 0.0;
    for (auto rule = std::sregex_iterator(styles.begin(), styles.end(), sized); rule != std::sregex_iterator(); ++rule)
        if (has_class(element.classes, (*rule)[1].str())) size = std::stod((*rule)[2].str());
    return size;
}

// The type family the SVG sets a text in: that of the last rule of the
// style sheet that names one for one of its classes, else sans-serif.
std::string svg_font_family(const PageElement& element) {
    static const std::string styles = SHEET_STYLES;
    static const std::regex family(R"(\.([a-z]+)\{[^}]*font-family:([a-z-]+))");
    std::string found = "sans-serif";
    for (auto rule = std::sregex_iterator(styles.begin(), styles.end(), family); rule != std::sregex_iterator(); ++rule)
        if (has_class(element.classes, (*rule)[1].str())) found = (*rule)[2].str();
    return found;
}

// The height of the capitals by type size, from the fonts' metrics as
// Adobe publishes them (CapHeight 718 of 1000 for Helvetica and its bold,
// 562 for Courier and its bold).
double cap_height_ratio(PdfFont font) { return font == PdfFont::MONO || font == PdfFont::MONO_BOLD ? 0.562 : 0.718; }

// The SVG's texts are set in the viewer's sans-serif or monospaced type;
// measured here with the capitals of Helvetica and Courier, lower than
// those of DejaVu Sans and DejaVu Sans Mono (0.729) that Linux viewers set.
double svg_cap_height(const PageElement& element) {
    const bool mono = svg_font_family(element) == "monospace";
    return svg_text_size(element) * cap_height_ratio(mono ? PdfFont::MONO : PdfFont::SANS);
}

// Type is measured by its capitals, as drafting rules measure it: no
// capital under 1.8 mm in either writer.
TEST(SheetPages, NoCapitalsUnderTheLeastHeightInEitherWriter) {
    constexpr double LEAST_CAPITALS = 1.8;
    for (const NamedSheet& sheet : sheets()) {
        const std::vector<Page> pages = sheet_pages(sheet.input);
        int texts = 0, table_texts = 0;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const PageElement& element : pages[p].elements) {
                if (element.shape != PageShape::TEXT) continue;
                ++texts;
                if (svg_font_family(element) == "monospace") ++table_texts;
                EXPECT_GE(svg_cap_height(element), LEAST_CAPITALS)
                    << sheet.name << " page " << p + 1 << " SVG: \"" << element.text << "\" " << element.classes;
                EXPECT_GE(pdf_text_size(element) * cap_height_ratio(pdf_text_font(element)), LEAST_CAPITALS)
                    << sheet.name << " page " << p + 1 << " PDF: \"" << element.text << "\" " << element.classes;
            }
        EXPECT_GT(texts, 50) << sheet.name;
        EXPECT_GT(table_texts, 20) << sheet.name;
    }
}

bool is_finding_text(const PageElement& element) {
    return element.shape == PageShape::TEXT &&
           (has_class(element.classes, CLASS_FINDING) || has_class(element.classes, CLASS_SOUND) ||
            has_class(element.classes, CLASS_CHECK));
}

// The box of a text of the findings: in the sans-serif type, its title
// bold, at the larger of the sizes the two writers set it in.
Rect finding_box_of(const PageElement& text) {
    const double size = std::max(svg_text_size(text), pdf_text_size(text));
    const PdfFont font = has_class(text.classes, CLASS_CHECK) ? PdfFont::SANS_BOLD : PdfFont::SANS;
    const Paper at = text.points[0];
    return {at.x, at.y - 0.75 * size, pdf_text_width(font, size, text.text), size};
}

// The box a text takes: a table's in its monospaced type, each character
// 0.6 of the size wide; any other in the sans-serif type's own widths.
Rect box_of(const PageElement& text) {
    if (!has_class(text.classes, CLASS_TABLE)) {
        Rect box{};
        element_box(text, box);
        return box;
    }
    const double width = text_characters(text.text) * 0.6 * text.font_size;
    const Paper at = text.points[0];
    const double left = text.anchor == PageAnchor::END ? at.x - width : text.anchor == PageAnchor::MIDDLE ? at.x - width / 2 : at.x;
    return {left, at.y - 0.75 * text.font_size, width, text.font_size};
}

const Rect DRAWING_FRAME{FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT};

// Every mark of every page lies within the drawing frame: what is cut to a
// view's frame by where it is cut, every text with its whole box.
TEST(SheetPages, EverythingStandsInsideTheDrawingFrameOnEveryPage) {
    for (const NamedSheet& sheet : sheets()) {
        const std::vector<Page> pages = sheet_pages(sheet.input);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const Page& page = pages[p];
            SCOPED_TRACE(sheet.name + " page " + std::to_string(p + 1));
            EXPECT_EQ(page.width, PAPER_WIDTH);
            EXPECT_EQ(page.height, PAPER_HEIGHT);
            // The paper's white ground comes first, then the frame line.
            ASSERT_GT(page.elements.size(), 2u);
            EXPECT_EQ(page.elements[1].classes, CLASS_FRAME);
            for (std::size_t i = 2; i < page.elements.size(); ++i) {
                const PageElement& element = page.elements[i];
                if (element.clip >= 0) {
                    EXPECT_TRUE(rect_inside(page.clips[element.clip], DRAWING_FRAME));
                    continue;
                }
                if (element.shape == PageShape::TEXT) {
                    EXPECT_TRUE(rect_inside(box_of(element), DRAWING_FRAME)) << element.text;
                    continue;
                }
                for (const Paper& at : element.points)
                    EXPECT_TRUE(rect_inside({at.x, at.y, 0.0, 0.0}, DRAWING_FRAME)) << element.classes << " " << at.x << "," << at.y;
            }
        }
    }
}

// The rectangle of the title block stands on every page, in the frame's
// bottom right corner.
bool has_title_block(const Page& page) {
    for (const PageElement& element : page.elements)
        if (element.shape == PageShape::RECT && element.points[0].x == TITLE_BLOCK_AREA.x &&
            element.points[0].y == TITLE_BLOCK_AREA.y &&
            element.points[1].x == TITLE_BLOCK_AREA.x + TITLE_BLOCK_AREA.width &&
            element.points[1].y == TITLE_BLOCK_AREA.y + TITLE_BLOCK_AREA.height)
            return true;
    return false;
}

// The view frames, the findings box and the title block stand apart, and no
// text of the tables runs into one of them or into another table text; on
// a further page the findings that go on stand in a box of their own, apart
// from the title block and the tables; every findings text stands inside
// its page's box, none on another.
TEST(SheetPages, NoTwoFramesOrBlocksOverlap) {
    for (const NamedSheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        const SheetLayout layout = sheet_layout(sheet.input);
        const SheetRegions& r = layout.first;
        // The frames of each page; those of the first with its blocks.
        std::vector<std::vector<Rect>> page_frames(static_cast<std::size_t>(layout.pages));
        for (int v = 0; v < VIEW_COUNT; ++v) {
            ASSERT_GE(r.frame_pages[v], 0);
            ASSERT_LE(r.frame_pages[v], layout.view_pages);
            page_frames[r.frame_pages[v]].push_back(r.frames[v]);
        }
        for (int p = 1; p <= layout.view_pages; ++p) {
            EXPECT_FALSE(page_frames[p].empty()) << "page " << p + 1 << " of views holds none";
            for (std::size_t a = 0; a < page_frames[p].size(); ++a) {
                EXPECT_TRUE(rect_inside(page_frames[p][a], INNER_AREA)) << "page " << p + 1;
                EXPECT_FALSE(rects_overlap(page_frames[p][a], r.title)) << "page " << p + 1;
                for (std::size_t b = a + 1; b < page_frames[p].size(); ++b)
                    EXPECT_FALSE(rects_overlap(page_frames[p][a], page_frames[p][b])) << "page " << p + 1;
            }
        }
        std::vector<Rect> blocks = page_frames[0];
        blocks.push_back(r.findings);
        blocks.push_back(r.title);
        EXPECT_EQ(r.title.x + r.title.width, FRAME_LEFT + FRAME_WIDTH);
        EXPECT_EQ(r.title.y + r.title.height, FRAME_TOP + FRAME_HEIGHT);
        for (std::size_t a = 0; a < blocks.size(); ++a) {
            EXPECT_TRUE(rect_inside(blocks[a], DRAWING_FRAME)) << "block " << a;
            for (std::size_t b = a + 1; b < blocks.size(); ++b) EXPECT_FALSE(rects_overlap(blocks[a], blocks[b])) << a << " and " << b;
        }
        const std::vector<Page> pages = sheet_pages(sheet.input);
        ASSERT_EQ(static_cast<int>(pages.size()), layout.pages);
        ASSERT_LT(static_cast<int>(layout.findings_pages.size()), layout.pages);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_TRUE(has_title_block(pages[p])) << "page " << p + 1;
            const int findings_page = static_cast<int>(p) - first_findings_page(layout);
            const bool holds_findings =
                p == 0 || (findings_page >= 0 && findings_page < static_cast<int>(layout.findings_pages.size()));
            const Rect findings_box = p == 0 ? r.findings : holds_findings ? layout.findings_pages[findings_page].box : Rect{};
            std::vector<Rect> cells, texts;
            for (const PageElement& element : pages[p].elements) {
                if (element.shape == PageShape::TEXT && has_class(element.classes, CLASS_TABLE)) {
                    cells.push_back(box_of(element));
                    texts.push_back(cells.back());
                }
                if (!is_finding_text(element)) continue;
                texts.push_back(finding_box_of(element));
                EXPECT_TRUE(holds_findings && rect_inside(texts.back(), findings_box)) << "page " << p + 1 << " " << element.text;
            }
            if (p > 0) {
                EXPECT_TRUE(holds_findings || !cells.empty() || !page_frames[p].empty())
                    << "a further page holds tables, findings or views";
            }
            std::vector<Rect> page_blocks = p == 0 ? blocks : std::vector<Rect>{r.title};
            if (p > 0) page_blocks.insert(page_blocks.end(), page_frames[p].begin(), page_frames[p].end());
            if (p > 0 && holds_findings) {
                EXPECT_TRUE(rect_inside(findings_box, INNER_AREA)) << "page " << p + 1;
                EXPECT_FALSE(rects_overlap(findings_box, r.title)) << "page " << p + 1;
                page_blocks.push_back(findings_box);
            }
            for (std::size_t c = 0; c < cells.size(); ++c)
                for (const Rect& block : page_blocks) EXPECT_FALSE(rects_overlap(cells[c], block)) << "page " << p + 1 << " cell " << c;
            for (std::size_t c = 0; c < texts.size(); ++c)
                for (std::size_t d = c + 1; d < texts.size(); ++d)
                    ASSERT_FALSE(rects_overlap(texts[c], texts[d])) << "page " << p + 1 << " texts " << c << " and " << d;
        }
    }
}

// The texts of the findings box and where they stand.
struct FindingLines {
    std::vector<std::string> texts;
    double last_baseline = 0.0;
};

FindingLines finding_lines_of(const Page& page) {
    FindingLines lines;
    for (const PageElement& element : page.elements)
        if (element.shape == PageShape::TEXT &&
            (has_class(element.classes, CLASS_FINDING) || has_class(element.classes, CLASS_SOUND))) {
            lines.texts.push_back(element.text);
            lines.last_baseline = element.points[0].y;
        }
    return lines;
}

TEST(SheetPages, FindingsBoxIsAsTallAsItsLines) {
    double previous = 0.0;
    // Up to twenty: more than a third of the page, which the views of EINFACH leave free.
    for (int count : {0, 1, 5, 12, 20}) {
        SCOPED_TRACE(count);
        const SheetInput input = with_findings(sample_sheet("EINFACH"), count);
        const Rect box = sheet_layout(input).first.findings;
        const FindingLines lines = finding_lines_of(sheet_pages(input).front());
        // Every finding shown, no line counting more.
        ASSERT_EQ(lines.texts.size(), static_cast<std::size_t>(std::max(count, 1)));
        for (int i = 1; i <= count; ++i) EXPECT_EQ(lines.texts[i - 1], "Befund " + std::to_string(i));
        // The last line stands inside the box, and the box ends a line's depth below it.
        EXPECT_LE(lines.last_baseline + 0.25 * FINDING_FONT, box.y + box.height);
        EXPECT_LE(box.y + box.height - lines.last_baseline, FINDING_LINE + BLOCK_PADDING);
        // One line for "Keine Beanstandung" as for one finding, then a line more for each.
        if (count > 1) {
            EXPECT_GT(box.height, previous);
        } else {
            EXPECT_GE(box.height, previous);
        }
        previous = box.height;
    }
    EXPECT_GT(previous, FINDINGS_MAX_HEIGHT);
}

// Where the page has no room for them all, the box reaches up to the plan's
// frame and its last line counts the rest and says where they go on.
TEST(SheetPages, FindingsBeyondThePagesRoomAreCounted) {
    const SheetInput input = with_findings(sample_sheet("EINFACH"), 100);
    const SheetLayout layout = sheet_layout(input);
    const SheetRegions& r = layout.first;
    const Rect& plan = r.frames[VIEW_PLAN];
    EXPECT_NEAR(r.findings.y, plan.y + plan.height + FRAME_GAP, 1e-9);
    const FindingLines lines = finding_lines_of(sheet_pages(input).front());
    ASSERT_GT(lines.texts.size(), 10u);
    const int shown = static_cast<int>(lines.texts.size()) - 1;
    EXPECT_EQ(lines.texts.back(), "... und " + std::to_string(100 - shown) + " weitere Befunde auf Blatt " +
                                      std::to_string(first_findings_page(layout) + 1));
    EXPECT_LE(lines.last_baseline, r.findings.y + r.findings.height);
    // The box holds these lines, and would have to be taller for one more.
    EXPECT_LE(findings_height(shown + 1), r.findings.height + 0.01);
    EXPECT_GT(findings_height(shown + 2), r.findings.height) << "a line more would fit";
}

// The texts of a title block's field "Blatt" on a page: "2 von 3".
std::vector<std::string> sheet_numbers_of(const Page& page) {
    std::vector<std::string> numbers;
    for (const PageElement& element : page.elements)
        if (element.shape == PageShape::TEXT && std::regex_match(element.text, std::regex("[0-9]+ von [0-9]+")))
            numbers.push_back(element.text);
    return numbers;
}

// What the first page cannot hold goes on from the second page on, under
// the title marked as going on: every finding once and in order over the
// pages, the first page's last line saying where they go on, each page
// numbered in its title block of all the pages there are.
TEST(SheetPages, FindingsThatDoNotFitGoOnOverTheFurtherPages) {
    for (const NamedSheet& sheet : long_findings_sheets()) {
        SCOPED_TRACE(sheet.name);
        const std::vector<std::string>& findings = sheet.input.marks.findings;
        const SheetLayout layout = sheet_layout(sheet.input);
        const std::vector<Page> pages = sheet_pages(sheet.input);
        ASSERT_EQ(static_cast<int>(pages.size()), layout.pages);
        ASSERT_GE(layout.findings_pages.size(), 1u);
        std::vector<std::string> seen;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_EQ(sheet_numbers_of(pages[p]),
                      std::vector<std::string>{std::to_string(p + 1) + " von " + std::to_string(pages.size())});
            int titles = 0;
            for (const PageElement& element : pages[p].elements) {
                if (element.shape != PageShape::TEXT) continue;
                if (has_class(element.classes, CLASS_FINDING)) seen.push_back(element.text);
                if (has_class(element.classes, CLASS_CHECK)) {
                    EXPECT_EQ(element.text, p == 0 ? "Prüfung des Dachkörpers" : "Prüfung des Dachkörpers (Fortsetzung)");
                    ++titles;
                }
            }
            const std::size_t findings_page = p - first_findings_page(layout) + 1;
            EXPECT_EQ(titles, p == 0 || (p >= static_cast<std::size_t>(first_findings_page(layout)) &&
                                         findings_page <= layout.findings_pages.size())
                                  ? 1
                                  : 0);
        }
        // The first page's last line comes after the findings it shows.
        const int shown = findings_shown(static_cast<int>(findings.size()), layout.first.findings);
        ASSERT_GT(shown, 0);
        ASSERT_EQ(seen.size(), findings.size() + 1);
        EXPECT_EQ(seen[shown], "... und " + std::to_string(findings.size() - shown) + " weitere Befunde auf Blatt " +
                                   std::to_string(first_findings_page(layout) + 1));
        seen.erase(seen.begin() + shown);
        for (std::size_t i = 0; i < findings.size(); ++i) ASSERT_EQ(seen[i], cp437_to_utf8(findings[i])) << i;
    }
}

// A finding too long for the room beside the title block takes the box
// across the page above it.
TEST(SheetPages, LongFindingsTakeTheBoxAcrossThePage) {
    SheetInput input = sample_sheet("EINFACH");
    input.marks.findings = {"Kante P12-P34 gehoert zu 3 Ebenen (Ebene 101, Ebene 102, Ebene 103, Ebene 104)"};
    const SheetRegions r = sheet_layout(input).first;
    EXPECT_LE(r.findings.y + r.findings.height, r.title.y);
    EXPECT_EQ(r.findings.width, INNER_AREA.width);
    int shown = 0;
    const std::vector<Page> pages = sheet_pages(input);
    for (const PageElement& element : pages.front().elements) {
        if (element.shape == PageShape::TEXT && has_class(element.classes, CLASS_FINDING)) {
            EXPECT_TRUE(rect_inside(box_of(element), r.findings)) << element.text;
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);
}

// The largest data set: its tables go on over further pages with their
// headings repeated, every row once; the views stand on the first page and
// the pages of views after it only.
TEST(SheetPages, TablesOfTheLargestDataSetGoOnOverFurtherPages) {
    const std::vector<Page> pages = sheet_pages(largest_sheet());
    ASSERT_GE(pages.size(), 2u);
    std::map<std::string, int> point_rows, plane_rows;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        int continued = 0, column_heads = 0, views = 0;
        for (const PageElement& element : pages[p].elements) {
            if (has_class(element.classes, CLASS_OUTLINE) || has_class(element.classes, CLASS_SHADED)) ++views;
            if (element.shape != PageShape::TEXT || !has_class(element.classes, CLASS_TABLE)) continue;
            if (element.text.find(" (Fortsetzung)") != std::string::npos) ++continued;
            if (has_class(element.classes, CLASS_COLUMNS) && element.text == "Nr.") ++column_heads;
            if (has_class(element.classes, CLASS_COLUMNS) || has_class(element.classes, CLASS_HEADING)) continue;
            if (std::regex_match(element.text, std::regex("P[0-9]+"))) ++point_rows[element.text];
            if (element.anchor == PageAnchor::START && std::regex_match(element.text, std::regex("[0-9]+")))
                ++plane_rows[element.text];
        }
        // Views on the first page and on those of the views that the first
        // has no room for; on every other page tables going on.
        const SheetLayout layout = sheet_layout(largest_sheet());
        if (p > static_cast<std::size_t>(layout.view_pages)) {
            EXPECT_GT(continued, 0) << "page " << p + 1;
            EXPECT_GT(column_heads, 0) << "page " << p + 1;
            EXPECT_EQ(views, 0) << "page " << p + 1;
        } else {
            EXPECT_GT(views, 0) << "page " << p + 1;
        }
    }
    ASSERT_EQ(point_rows.size(), 99u);
    ASSERT_EQ(plane_rows.size(), 299u);
    for (const auto& [row, times] : point_rows) EXPECT_EQ(times, 1) << row;
    for (const auto& [row, times] : plane_rows) EXPECT_EQ(times, 1) << row;
    EXPECT_EQ(sheet_svg_pages(largest_sheet()).size(), pages.size());
}

// A sheet that fits one page has one page, and one SVG document: EINFACH,
// a small house at 1:100 and a cube at 1:20. (BEISPIEL's tables, in type of
// capitals 1.8 mm high, leave a row and the side elevation a second page.)
TEST(SheetPages, SmallSheetsHaveOnePage) {
    const NamedSheet small[] = {{"EINFACH", sample_sheet("EINFACH")},
                                {"HAUS 7 x 5", model_sheet(hip_roof(7.0, 5.0, 2.5, 1.5))},
                                {"WUERFEL", model_sheet(box(1, 1, 1))}};
    for (const NamedSheet& sheet : small) {
        EXPECT_EQ(sheet_layout(sheet.input).pages, 1) << sheet.name;
        EXPECT_EQ(sheet_pages(sheet.input).size(), 1u) << sheet.name;
        EXPECT_EQ(sheet_svg_pages(sheet.input).size(), 1u) << sheet.name;
    }
    EXPECT_EQ(sheet_layout(sample_sheet("BEISPIEL")).pages, 2);
}

}  // namespace
