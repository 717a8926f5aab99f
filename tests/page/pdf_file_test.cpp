// The PDF writer: true A4 landscape pages that a PDF reader opens, with the
// German texts extractable as typed.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "page/pdf_file.h"
#include "support/tirk_harness.h"

namespace {

const std::string GERMAN = "Dachfläche Größe Ölheizung Übergabe: 12.50 m² 3.25 m³ 45° ÄÖÜäöüß";

// What a PDF reader makes of the document: its information and its text.
struct ReadBack {
    std::string info;
    std::string text;
};

ReadBack read_back(const std::string& document) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "blatt.pdf";
    std::ofstream(path, std::ios::binary) << document;
    ReadBack read{run_process({PDF_INFO.program, path}, {}).out,
                  run_process({PDF_TEXT.program, "-layout", path, "-"}, {}).out};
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
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const ReadBack read = read_back(pdf_document({page_with("eins", PdfFont::SANS), page_with("zwei", PdfFont::MONO)},
                                                 "Dachvolumen BEISPIEL"));
    EXPECT_EQ(info_field(read.info, "Pages"), "2") << read.info;
    EXPECT_EQ(info_field(read.info, "Page size"), "841.89 x 595.28 pts (A4)");
    EXPECT_EQ(info_field(read.info, "Title"), "Dachvolumen BEISPIEL");
    EXPECT_NE(read.text.find("eins"), std::string::npos);
    EXPECT_NE(read.text.find("zwei"), std::string::npos);
}

TEST(PdfDocument, GermanTextsComeOutAsTypedInEveryFont) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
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

// What a user in a German locale types beside the umlauts: the Euro sign,
// dashes, German quotes, an ellipsis and the accented letters of names, all
// in WinAnsi, come out as typed.
TEST(PdfDocument, EveryCharacterOfWinAnsiComesOutAsTyped) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const std::string typed = "500 € – „Anbau“ ‚Süd‘ … — é è ê ç ñ Œ œ Š š Ž ž Ÿ ™ ‰ • ½ × ©";
    for (PdfFont font : {PdfFont::SANS, PdfFont::SANS_BOLD}) {
        const ReadBack read = read_back(pdf_document({page_with(typed, font)}, "Blatt"));
        EXPECT_NE(read.text.find(typed), std::string::npos) << static_cast<int>(font) << read.text;
    }
}

// A character WinAnsi has not leaves the document whole: a letter of Latin
// Extended-A comes out as its base letter, a combining mark composed with
// its letter or left out, anything else as '?'.
TEST(PdfDocument, CharactersBeyondWinAnsiBecomeTheirLetterOrAQuestionMark) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    const ReadBack read =
        read_back(pdf_document({page_with("Łódź Dvořák Şahin Ἀθῆναι ab\xff" "c", PdfFont::SANS)}, "Blatt"));
    EXPECT_EQ(info_field(read.info, "Pages"), "1") << read.info;
    EXPECT_NE(read.text.find("Lódz Dvorák Sahin ?????? ab?c"), std::string::npos) << read.text;
    // Letters with combining marks, as a decomposed text has them.
    const ReadBack marks =
        read_back(pdf_document({page_with("Mu\u0308ller Jose\u0301 S\u030Cimon r\u030C", PdfFont::SANS)}, "Blatt"));
    EXPECT_NE(marks.text.find("Müller José Šimon r"), std::string::npos) << marks.text;
}

TEST(WinAnsi, PlacesTheCharactersOfWindows1252) {
    const struct {
        char32_t code;
        int byte;
    } cases[] = {{U'a', 'a'}, {U'ä', 0xE4}, {U'ß', 0xDF}, {U'\u00A0', 0xA0}, {U'€', 0x80}, {U'„', 0x84},
                 {U'…', 0x85}, {U'‰', 0x89}, {U'Š', 0x8A}, {U'Œ', 0x8C}, {U'Ž', 0x8E}, {U'‘', 0x91},
                 {U'“', 0x93}, {U'–', 0x96}, {U'—', 0x97}, {U'™', 0x99}, {U'Ÿ', 0x9F}, {U'\u0081', -1},
                 {U'Ł', -1},   {U'Ω', -1},    {U'\u2212', -1}};
    for (const auto& c : cases) EXPECT_EQ(win_ansi_code(c.code), c.byte) << static_cast<unsigned>(c.code);
}

// The accented letters take the widths of their base letters in both
// fonts, as the metrics have them (but for the small i, whose accented
// forms are wider than its dot): a width at a wrong place in the tables
// breaks one of these.
TEST(PdfTextWidth, AccentedLettersAreAsWideAsTheirBaseLetters) {
    const char* const pairs[][2] = {{"À", "A"}, {"Å", "A"}, {"Ç", "C"}, {"É", "E"}, {"Ï", "I"}, {"Ñ", "N"},
                                    {"Ö", "O"}, {"Ü", "U"}, {"Ý", "Y"}, {"à", "a"}, {"ç", "c"}, {"ë", "e"},
                                    {"ñ", "n"}, {"ô", "o"}, {"û", "u"}, {"ý", "y"}, {"ÿ", "y"},
                                    {"Š", "S"}, {"š", "s"}, {"Ž", "Z"}, {"ž", "z"}, {"Ÿ", "Y"}};
    for (PdfFont font : {PdfFont::SANS, PdfFont::SANS_BOLD})
        for (const auto& pair : pairs)
            EXPECT_DOUBLE_EQ(pdf_text_width(font, 10, pair[0]), pdf_text_width(font, 10, pair[1]))
                << pair[0] << " font " << static_cast<int>(font);
    EXPECT_DOUBLE_EQ(pdf_text_width(PdfFont::SANS, 10, "€…"), (556 + 1000) / 100.0);
    EXPECT_DOUBLE_EQ(pdf_text_width(PdfFont::SANS, 10, "u\u0308"), pdf_text_width(PdfFont::SANS, 10, "ü"));
}

// The document's title is UTF-16 in the information: what the fonts'
// WinAnsi has not, and what PDFDocEncoding places elsewhere, reads right.
TEST(PdfDocument, TitleHoldsEveryCharacter) {
    SKIP_WITHOUT_TOOLS(PDF_INFO, PDF_TEXT);
    for (const std::string title : {"Dachvolumen GROßE STRAßE", "Dach – 500 € ΓΩ Łódź 𝄞"}) {
        const ReadBack read = read_back(pdf_document({page_with("eins", PdfFont::SANS)}, title));
        EXPECT_EQ(info_field(read.info, "Title"), title) << read.info;
    }
}

}  // namespace
