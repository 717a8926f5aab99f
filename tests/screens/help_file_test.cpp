// The delivered help file data/HSCRN.TXT: its encoding, its line ends, and
// that every section is found and fits the page window.
#include <gtest/gtest.h>

#include "roof/edge_kinds.h"

#include <fstream>
#include <iterator>
#include <set>

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "screens/help_viewer.h"
#include "help_fixture.h"
#include "support/shipped_data.h"
#include "ui/screen.h"

namespace {

const std::string DATA_DIR = std::string(TIRK_SOURCE_DIR) + "/data/";
const char* const SECTIONS[] = {"HSCRN1", "HSCRN2", "HSCRN3", "HSCRN4", "HSCRN5",
                                "HSCRN6", "HSCRN7", "HSCRN8", "HSCRN11"};

std::string file_bytes() {
    std::ifstream file(DATA_DIR + "HSCRN.TXT", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lines of the file without their CR LF ends, in code page 437.
std::vector<std::string> file_lines() {
    std::vector<std::string> lines;
    const std::string bytes = file_bytes();
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The page lines of a section as the viewer reads them: from behind the
// header up to the first line beginning with "ex"; the end marker itself is
// returned in end_marker.
std::vector<std::string> section_lines(const std::string& name, std::string* end_marker) {
    std::vector<std::string> lines = file_lines();
    std::vector<std::string> body;
    std::size_t i = 1;
    while (i < lines.size() && lines[i] != name) ++i;
    for (++i; i < lines.size() && lines[i].rfind("ex", 0) != 0; ++i) body.push_back(lines[i]);
    *end_marker = i < lines.size() ? lines[i] : "";
    return body;
}

bool is_german_letter(unsigned char c) {
    const std::string letters = to_cp437("äöüÄÖÜß");
    return letters.find(static_cast<char>(c)) != std::string::npos;
}

TEST(HelpFile, IsCodePage437WithCrLfLineEnds) {
    const std::string bytes = file_bytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line ends in CR LF too";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        } else if (c == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        } else {
            EXPECT_TRUE((c >= 32 && c < 127) || is_german_letter(c))
                << "byte " << int(c) << " at " << i << " is neither ASCII nor a code page 437 umlaut or ß"
                << " (UTF-8 text would show its lead bytes here)";
        }
    }
    EXPECT_NE(bytes.find(to_cp437("Grundfläche")), std::string::npos);
}

TEST(HelpFile, HasTheNineSectionsEachClosedByExit) {
    std::vector<std::string> lines = file_lines();
    std::set<std::string> headers;
    for (const std::string& line : lines) {
        if (line.rfind("HSCRN", 0) == 0) {
            EXPECT_TRUE(headers.insert(line).second) << "twice: " << line;
        }
    }
    EXPECT_EQ(headers, std::set<std::string>(std::begin(SECTIONS), std::end(SECTIONS)));

    for (const char* name : SECTIONS) {
        SCOPED_TRACE(name);
        std::string end_marker;
        std::vector<std::string> body = section_lines(name, &end_marker);
        EXPECT_GE(body.size(), 10u) << "a real help page";
        EXPECT_EQ(end_marker, "exit") << "no page line may begin with ex";
        for (const std::string& line : body)
            EXPECT_LE(line.size(), 51u) << "cut in the page window: " << to_utf8(line);
        EXPECT_FALSE(body.empty() || body.front().empty()) << "a page begins with its heading";
    }
}

TEST(HelpFile, EverySectionIsShownAndFitsThePages) {
    for (const char* name : SECTIONS) {
        SCOPED_TRACE(name);
        std::string end_marker;
        std::vector<std::string> body = section_lines(name, &end_marker);
        const int pages = static_cast<int>((body.size() + PAGE_LINES_SHOWN - 1) / PAGE_LINES_SHOWN);
        for (int page = 0; page < pages; ++page) {
            start_fresh(shipped_data_dir());
            draw_main_screen();
            Keys one_key_per_page;
            for (int i = 0; i < page; ++i) one_key_per_page.text(" ");
            script(one_key_per_page);
            ASSERT_FALSE(run_until_keys_end([name] { show_help_page(name); })) << screen_dump();
            for (int i = 0; i < PAGE_LINES_SHOWN; ++i) {
                std::size_t index = static_cast<std::size_t>(page * PAGE_LINES_SHOWN + i);
                std::string expected = index < body.size() ? to_utf8(body[index]) : "";
                EXPECT_EQ(page_line(i), as_page_line(expected));
            }
            EXPECT_EQ(page_line(PAGE_LINES_SHOWN),
                      as_page_line(page + 1 < pages ? CONTINUE_PROMPT : CLOSING_PROMPT));
        }
    }
}

// The section as running text: its lines without their indent, joined by
// one blank, so that a message wrapped over two lines reads whole.
std::string running_text(const std::string& name) {
    std::string end_marker, text;
    for (const std::string& line : section_lines(name, &end_marker))
        text += " " + line.substr(std::min(line.find_first_not_of(' '), line.size()));
    return text;
}

// Every kind of the roof check's messages is explained, in the words the
// program shows; the warning page no longer says that nothing is checked.
TEST(HelpFile, ExplainsEveryMessageOfTheRoofCheck) {
    const std::string help = running_text("HSCRN4");
    const RoofFinding examples[] = {
        {FINDING_MISSING_POINT, 5, 12, 0, 0, {}, 0.0},
        {FINDING_TOO_FEW_POINTS, 5, 0, 0, 0, {}, 0.0},
        {FINDING_OPEN_EDGE, 5, 3, 7, 0, {}, 0.0},
        {FINDING_CROWDED_EDGE, 2, 3, 7, 0, {2, 5, 9}, 0.0},
        {FINDING_REVERSED_PLANE, 5, 3, 7, 2, {5}, 0.0},
        {FINDING_NOT_FLAT, 6, 9, 0, 0, {}, 0.12},
        {FINDING_DOUBLED_POINT, 5, 2, 0, 0, {}, 0.0},
        {FINDING_SELF_CROSSING, 1, 1, 4, 0, {}, 0.0, false, 2, 3},
        {FINDING_EMPTY_BODY, 1, 0, 0, 0, {1, 2}, 0.0},
    };
    for (const RoofFinding& example : examples) {
        char text[FINDING_TEXT_SIZE];
        finding_text(example, text);
        EXPECT_NE(help.find(text), std::string::npos) << to_utf8(text);
    }
    EXPECT_NE(help.find("Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ."), std::string::npos);
    EXPECT_NE(help.find("tirk --check DATEI"), std::string::npos);
    EXPECT_NE(help.find("tirk --quantities DATEI"), std::string::npos);
    EXPECT_NE(help.find("Keine Dachebenen vorhanden."), std::string::npos);
    // Every kind of roof edge the take-off names, and the seam, is explained.
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        const EdgeKind k = static_cast<EdgeKind>(kind);
        if (is_roof_edge(k) || k == EDGE_STOSS) {
            EXPECT_NE(help.find(std::string(edge_kind_name(k)) + ":"), std::string::npos) << to_utf8(edge_kind_name(k));
        }
    }
    // The angles and the rounding of the take-off, as the usage text has them.
    for (const char* rule : {"bis 5 Grad aus dem Lot", "bis 5 Grad Neigung Flachdach", "Kante bis 2 Grad Steigung",
                             "halb aufgerundet (0.125 wird 0.13)", "Wert im Rechner"})
        EXPECT_NE(help.find(rule), std::string::npos) << rule;
    EXPECT_EQ(running_text("HSCRN1").find(to_cp437("prüft nicht")), std::string::npos);
}

TEST(HelpFile, FirstLineCarriesTheMakersNotice) {
    std::vector<std::string> lines = file_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("(c) 1991 Hartl Software", 0), 0u) << lines[0];
}

}  // namespace
