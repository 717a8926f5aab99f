// The sheet as a PDF: true A4 landscape, its texts extractable as typed with
// every German character, drawn from the same page description as the SVG,
// everything inside the drawing frame's margins.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "commands/sheet_command.h"
#include "e2e/support/process_run.h"
#include "page/svg_text.h"
#include "platform/cp437_text.h"
#include "sheet/layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_fixtures.h"

namespace {

const char* const PDFINFO = "/usr/bin/pdfinfo";
const char* const PDFTOTEXT = "/usr/bin/pdftotext";
const std::string L_ROOF = std::string(TIRK_SOURCE_DIR) + "/tests/sheet/WINKEL.DAT";

bool reader_missing() { return run_process({PDFINFO, "-v"}, {}).exit_status != 0; }

struct ReadBack {
    std::string info;
    std::string text;
};

ReadBack read_back(const std::string& path) {
    return {run_process({PDFINFO, path}, {}).out, run_process({PDFTOTEXT, "-raw", path, "-"}, {}).out};
}

std::string written_pdf(const SheetInput& input) {
    const std::string dir = make_temp_dir();
    std::ofstream(dir + "blatt.pdf", std::ios::binary) << sheet_pdf(input);
    return dir + "blatt.pdf";
}

TEST(SheetPdf, IsOneA4LandscapePageWithTheGermanTextsAsTyped) {
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
    SheetInput input = sample_sheet("BEISPIEL");
    input.title.data_set = "GRO\xE1""E STRA\xE1""E";  // ß in code page 437
    const std::string path = written_pdf(input);
    const ReadBack read = read_back(path);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    EXPECT_NE(read.info.find("Page size:       841.89 x 595.28 pts (A4)"), std::string::npos) << read.info;
    EXPECT_NE(read.info.find("Pages:           1\n"), std::string::npos) << read.info;
    for (const char* text : {"Dachvolumen-Berechnung", "Datensatz: GROßE STRAßE", "Fläche m²", "Prüfung des Dachkörpers",
                             "36.9°", "88.00 m³", "Keine Beanstandung", "Grundriss · M 1:",
                             // the edges' table, the elevations' levels (the dimensions: every text, below)
                             "Kanten", "Traufe", "+2.50", "+5.50"})
        EXPECT_NE(read.text.find(text), std::string::npos) << text << "\n" << read.text;
}

// Every text of the page description stands in the SVG and in the PDF: one
// drawing, two writers.
TEST(SheetPdf, HoldsEveryTextThatTheSvgHolds) {
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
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

bool inside(const Paper& p, const Rect& r) {
    return p.x >= r.x - 1e-9 && p.x <= r.x + r.width + 1e-9 && p.y >= r.y - 1e-9 && p.y <= r.y + r.height + 1e-9;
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
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
    const SheetInput input = largest_sheet();
    const int pages = sheet_layout(input).pages;
    ASSERT_GE(pages, 2);
    const std::string path = written_pdf(input);
    const std::string info = run_process({PDFINFO, path}, {}).out;
    const std::string second = run_process({PDFTOTEXT, "-raw", "-f", "2", "-l", "2", path, "-"}, {}).out;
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
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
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
        std::string first = run_process({PDFTOTEXT, "-raw", "-l", "1", path, "-"}, {}).out;
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        EXPECT_NE(read.info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << read.info;
        for (int page = 1; page <= pages; ++page)
            EXPECT_EQ(occurrences(read.text, std::to_string(page) + " von " + std::to_string(pages)), 1) << page;
        EXPECT_EQ(occurrences(read.text, "Prüfung des Dachkörpers (Fortsetzung)"),
                  static_cast<int>(layout.findings_pages.size()));
        // The numbers between the marks, in the order the pages give them.
        std::vector<int> numbers;
        for (std::size_t at = read.text.find("Befund #"); at != std::string::npos; at = read.text.find("Befund #", at + 1))
            numbers.push_back(std::stoi(read.text.substr(at + 8)));
        ASSERT_EQ(numbers.size(), 150u);
        for (int i = 0; i < 150; ++i) EXPECT_EQ(numbers[i], i + 1);
        const int last_on_first = occurrences(first, "Befund #");
        EXPECT_NE(first.find("... und " + std::to_string(150 - last_on_first) + " weitere Befunde auf Blatt 2"),
                  std::string::npos)
            << first;
    }
}

TEST(SheetPdf, TheSheetCommandWritesAPdfWhereTheNameSaysSo) {
    const std::string dir = make_temp_dir();
    std::FILE* err = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "winkel.PDF").c_str(), err), SHEET_DONE);
    std::fclose(err);
    std::ifstream in(dir + "winkel.PDF", std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    if (!reader_missing()) {
        EXPECT_NE(read_back(dir + "winkel.PDF").text.find("Datensatz: WINKEL"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

// The title block's entries as a user in a German locale types them, read
// back from the PDF the sheet command writes: umlauts, ß, é, the Euro sign
// and the dash as typed; a letter WinAnsi has not as its base letter.
TEST(SheetPdf, HoldsTheEntriesOfTheTitleBlockAsTyped) {
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
    const std::string dir = make_temp_dir();
    const TitleEntries entries = {"Ärztehaus Übach, Anbau Größe – Süd, 12 000 €", "Familie Özdemir-Müller", "René Weiß",
                                  "24.12.2026"};
    std::FILE* err = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "winkel.pdf").c_str(), entries, err), SHEET_DONE);
    std::fclose(err);
    const ReadBack read = read_back(dir + "winkel.pdf");
    for (const std::string& text : {entries.project, entries.client, entries.drawn_by, entries.date,
                                    std::string("Bauvorhaben"), std::string("Gezeichnet"), std::string("Maßstab")})
        EXPECT_NE(read.text.find(text), std::string::npos) << text << "\n" << read.text;
    EXPECT_NE(read.text.find("Datum\n24.12.2026\n"), std::string::npos) << "--datum in place of the file's date";

    std::FILE* more = std::tmpfile();
    ASSERT_EQ(write_sheet_of_file(L_ROOF.c_str(), (dir + "polen.pdf").c_str(), {"", "Łukasz Dvořák", "", ""}, more),
              SHEET_DONE);
    std::fclose(more);
    const ReadBack polish = read_back(dir + "polen.pdf");
    EXPECT_NE(polish.info.find("Pages:           1\n"), std::string::npos) << polish.info;
    EXPECT_NE(polish.text.find("Lukasz Dvorák"), std::string::npos) << polish.text;
    std::filesystem::remove_all(dir);
}

}  // namespace
