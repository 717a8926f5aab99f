// The PDF writer: true A4 landscape pages that a PDF reader opens, with the
// German texts extractable as typed.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "e2e/support/process_run.h"
#include "page/pdf_file.h"
#include "support/tirk_harness.h"

namespace {

const char* const PDFINFO = "/usr/bin/pdfinfo";
const char* const PDFTOTEXT = "/usr/bin/pdftotext";
const std::string GERMAN = "Dachfläche Größe Ölheizung Übergabe: 12.50 m² 3.25 m³ 45° ÄÖÜäöüß";

bool reader_missing() { return run_process({PDFINFO, "-v"}, {}).exit_status != 0; }

// What a PDF reader makes of the document: its information and its text.
struct ReadBack {
    std::string info;
    std::string text;
};

ReadBack read_back(const std::string& document) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "blatt.pdf";
    std::ofstream(path, std::ios::binary) << document;
    ReadBack read{run_process({PDFINFO, path}, {}).out, run_process({PDFTOTEXT, "-layout", path, "-"}, {}).out};
    std::filesystem::remove_all(dir);
    return read;
}

// A field of the reader's information, without the blanks that align it.
std::string info_field(const std::string& info, const std::string& name) {
    const std::size_t at = info.find(name + ":");
    if (at == std::string::npos) return "";
    std::size_t start = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

PdfPage page_with(const std::string& text, PdfFont font) {
    PdfPage page;
    pdf_stroke_style(page, {0, 0, 0}, 0.3, {1.2, 0.8});
    pdf_line(page, {10, 10}, {287, 200});
    pdf_fill_colour(page, {0.8, 0.8, 0.8});
    pdf_polygon(page, {{20, 20}, {60, 20}, {40, 50}}, true, true);
    pdf_fill_colour(page, {0, 0, 0});
    pdf_text(page, {148.5, 100}, font, 3.5, PdfAnchor::MIDDLE, text);
    return page;
}

TEST(PdfDocument, IsA4LandscapeWithEveryPage) {
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
    const ReadBack read = read_back(pdf_document({page_with("eins", PdfFont::SANS), page_with("zwei", PdfFont::MONO)},
                                                 "Dachvolumen BEISPIEL"));
    EXPECT_EQ(info_field(read.info, "Pages"), "2") << read.info;
    EXPECT_EQ(info_field(read.info, "Page size"), "841.89 x 595.28 pts (A4)");
    EXPECT_EQ(info_field(read.info, "Title"), "Dachvolumen BEISPIEL");
    EXPECT_NE(read.text.find("eins"), std::string::npos);
    EXPECT_NE(read.text.find("zwei"), std::string::npos);
}

TEST(PdfDocument, GermanTextsComeOutAsTypedInEveryFont) {
    if (reader_missing()) GTEST_SKIP() << "needs Debian's poppler-utils";
    for (PdfFont font : {PdfFont::SANS, PdfFont::SANS_BOLD, PdfFont::MONO}) {
        const ReadBack read = read_back(pdf_document({page_with(GERMAN + " (a\\b)", font)}, "Blatt"));
        EXPECT_NE(read.text.find(GERMAN + " (a\\b)"), std::string::npos) << static_cast<int>(font) << read.text;
    }
}

TEST(PdfTextWidth, FollowsTheFontsMetrics) {
    EXPECT_DOUBLE_EQ(pdf_text_width(PdfFont::MONO, 10, "Wand"), 24.0);
    EXPECT_DOUBLE_EQ(pdf_text_width(PdfFont::SANS, 10, "Wand"), (944 + 556 + 556 + 556) / 100.0);
    EXPECT_DOUBLE_EQ(pdf_text_width(PdfFont::SANS, 10, "Ä"), pdf_text_width(PdfFont::SANS, 10, "A"));
    EXPECT_GT(pdf_text_width(PdfFont::SANS_BOLD, 10, "m"), pdf_text_width(PdfFont::SANS, 10, "m"));
}

}  // namespace
