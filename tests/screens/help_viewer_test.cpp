// The help page viewer: finding a section in HSCRN.TXT and showing it page by
// page in the page window.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/open_files.h"
#include "screens/help_viewer.h"
#include "help_fixture.h"
#include "ui/screen.h"

namespace {

// Both ends are included: 1 to 18 gives eighteen lines, just one full page.
std::vector<std::string> numbered_lines(int first, int last) {
    std::vector<std::string> lines;
    for (int i = first; i <= last; ++i) lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

// Without the end marker the section runs on into whatever lines follow it, so such a section has
// to be the last one in the file.
std::vector<std::string> section(const std::string& name, std::vector<std::string> lines,
                                 bool with_end_marker = true) {
    lines.insert(lines.begin(), name);
    if (with_end_marker) lines.push_back("exit");
    return lines;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One key press of a varied kind, so that every page sees another key:
// extended keys must be taken whole, Esc must not end the display early.
Keys key_presses(int count) {
    Keys keys;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
            case 0: keys.f(1); break;
            case 1: keys.esc(); break;
            case 2: keys.text("x"); break;
            default: keys.down(); break;
        }
    }
    return keys;
}

// Shows the section after the given number of key presses; true when the
// viewer has returned by then.
bool show_after_keys(const std::string& dir, const char* name, int presses) {
    // Every call starts from a fresh screen and replays all keys from the beginning, so n presses
    // lead to page n + 1, or to the end of the display when the section has only n pages.
    start_fresh(dir);
    draw_main_screen();
    script(key_presses(presses));
    return run_until_keys_end([name] { show_help_page(name); });
}

struct PagedCase {
    const char* title;
    std::vector<std::string> file;  // the lines behind the maker's notice
    const char* section;
    // One entry stands for one page, so {{}} means a single blank page that still waits for a key,
    // not a section without pages.
    std::vector<std::vector<std::string>> pages;  // what each page shows
    std::string line_end = "\r\n";
    bool end_last_line = true;
};

// These are 303 characters: the viewer takes the first 299 as one page line, of which 51 are
// visible, and the remaining "Rest" as the next line. It must be defined above the table that uses
// it, because objects in one file are initialised in the order of their definition.
const std::string LONG_LINE = std::string(299, 'a') + "Rest";

// The line counts sit on the limits of the 18-line page: 18 lines need one page, 19 need a second
// for one line, and 36 fill two without a blank third. The other cases fix how a header is
// matched, what ends a section and how line ends and long lines are read. The notice is added when
// the file is written.
const PagedCase PAGED_CASES[] = {
    {"eighteen lines fill one page without continue prompt", section("HSCRN1", numbered_lines(1, 18)),
     "HSCRN1", {numbered_lines(1, 18)}},
    {"the nineteenth line stands alone on a cleared page", section("HSCRN1", numbered_lines(1, 19)),
     "HSCRN1", {numbered_lines(1, 18), {"Zeile 19"}}},
    {"thirty-six lines give exactly two pages", section("HSCRN1", numbered_lines(1, 36)), "HSCRN1",
     {numbered_lines(1, 18), numbered_lines(19, 36)}},
    {"a header followed directly by exit shows an empty page", section("HSCRN1", {}), "HSCRN1", {{}}},
    {"a line beginning with ex ends the section early",
     section("HSCRN1", {"vorher", "exzellent ist das nicht", "danach"}), "HSCRN1", {{"vorher"}}},
    {"a line beginning with Ex is a page line", section("HSCRN1", {"Exakt so", "danach"}), "HSCRN1",
     {{"Exakt so", "danach"}}},
    {"a section at the end of the file without end marker runs to the last line",
     joined({section("HSCRN1", {"eins"}), section("HSCRN2", {"vorletzte", "letzte"}, false)}), "HSCRN2",
     {{"vorletzte", "letzte"}}, "\r\n", false},
    {"HSCRN1 is not taken from an earlier HSCRN11",
     joined({section("HSCRN11", {"elf"}), {"Text zwischen den Abschnitten"}, section("HSCRN1", {"eins"})}),
     "HSCRN1", {{"eins"}}},
    {"HSCRN11 is found before HSCRN1",
     joined({section("HSCRN11", {"elf"}), section("HSCRN1", {"eins"})}), "HSCRN11", {{"elf"}}},
    {"bare LF line ends read the same", section("HSCRN1", {"eins", "zwei"}), "HSCRN1",
     {{"eins", "zwei"}}, "\n"},
    {"a line of more than 299 characters counts as two, cut at the window edge",
     section("HSCRN1", {LONG_LINE}), "HSCRN1", {{std::string(51, 'a'), "Rest"}}},
    {"umlauts are shown", section("HSCRN1", {"Höhe über der Grundfläche, Maße"}), "HSCRN1",
     {{"Höhe über der Grundfläche, Maße"}}},
};

TEST(HelpViewer, ShowsSectionsPageByPage) {
    for (const PagedCase& c : PAGED_CASES) {
        SCOPED_TRACE(c.title);
        std::string dir = make_temp_dir();
        write_help_file(dir, with_notice(c.file), c.line_end, c.end_last_line);
        const int page_count = static_cast<int>(c.pages.size());
        for (int page = 0; page < page_count; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            // With as many presses as pages already passed, the viewer must be waiting on this
            // page. If it has returned, the window is gone and the comparisons below would mean
            // nothing, so the test stops here.
            ASSERT_FALSE(show_after_keys(dir, c.section, page)) << "the viewer must wait on every page";
            const std::vector<std::string>& expected = c.pages[page];
            for (int i = 0; i < PAGE_LINES_SHOWN; ++i) {
                std::string line = i < static_cast<int>(expected.size()) ? expected[i] : "";
                EXPECT_EQ(page_line(i), as_page_line(line)) << screen_dump();
            }
            // The closing prompt belongs to the last page alone. Since 18 lines fill a page
            // exactly, that case must show it at once and not promise a continuation.
            const std::string& prompt = page + 1 < page_count ? CONTINUE_PROMPT : CLOSING_PROMPT;
            EXPECT_EQ(page_line(PAGE_LINES_SHOWN), as_page_line(prompt)) << screen_dump();
            EXPECT_EQ(screen_text(PAGE_TOP_ROW, 2, 1), " ") << "page lines start in the window's second column";
            // The 52 cells are the blank one in column 2 and the 51 of the page text.
            EXPECT_TRUE(range_has_colours(PAGE_TOP_ROW, 2, 52, PAGE_COLOURS));
        }
        // One press more than was needed to reach the last page must end the display, which makes
        // as many keys as pages.
        EXPECT_TRUE(show_after_keys(dir, c.section, page_count)) << "one key per page ends the display";
        EXPECT_TRUE(left_panel_redrawn()) << screen_dump();
    }
}

struct MissingCase {
    const char* title;
    std::vector<std::string> file;  // the whole file; empty with no_file
    const char* section;
    // This tells a missing file from an empty one: both cases have no lines, but only the empty
    // one is written to disk.
    bool no_file = false;
};

// In all but the first case a file exists and is still no use: a header must equal the section
// name in full, with the same case and no trailing blank, and the notice must stand in front.
const MissingCase MISSING_CASES[] = {
    {"no help file", {}, "HSCRN1", true},
    {"the section is not in the file", with_notice(section("HSCRN2", {"zwei"})), "HSCRN1"},
    {"a header with a trailing blank is no header", with_notice(section("HSCRN1 ", {"eins"})), "HSCRN1"},
    {"sections are compared case-sensitively", with_notice(section("hscrn1", {"eins"})), "HSCRN1"},
    {"a file without the maker's notice is refused", section("HSCRN1", {"eins"}), "HSCRN1"},
    {"an empty file is refused", {}, "HSCRN1"},
};

TEST(HelpViewer, AnswersKeineHilfeWhenNothingCanBeShown) {
    for (const MissingCase& c : MISSING_CASES) {
        SCOPED_TRACE(c.title);
        std::string dir = make_temp_dir();
        if (!c.no_file) write_help_file(dir, c.file);
        // No key is scripted, so the viewer can only return by itself if it never waits for one.
        EXPECT_TRUE(show_after_keys(dir, c.section, 0)) << "no page waits for a key";
        EXPECT_EQ(screen_text(25, 3, 22), "Keine Hilfe verfügbar.");
        EXPECT_TRUE(left_panel_redrawn()) << "the page window is not opened\n" << screen_dump();
    }
}

TEST(HelpViewer, OpensTheFileAnewAndClosesItOnEveryCall) {
    std::string dir = make_temp_dir();
    write_help_file(dir, with_notice(section("HSCRN1", {"erste Fassung"})));
    // The count is taken before the first call and compared once after four calls that end
    // differently: page closed by a key, left while waiting, section not found, notice missing. A
    // file left open on one of these ways would raise it.
    const int before = open_descriptor_count();

    EXPECT_TRUE(show_after_keys(dir, "HSCRN1", 1));
    EXPECT_FALSE(show_after_keys(dir, "HSCRN1", 0)) << "left while the page waits";
    EXPECT_TRUE(show_after_keys(dir, "HSCRN9", 0));
    write_help_file(dir, section("HSCRN1", {"ohne Hinweis"}));
    EXPECT_TRUE(show_after_keys(dir, "HSCRN1", 0));
    EXPECT_EQ(open_descriptor_count(), before);

    // The same path now holds other text. Seeing "zweite Fassung" shows that nothing read by the
    // earlier calls is used again.
    write_help_file(dir, with_notice(section("HSCRN1", {"zweite Fassung"})));
    EXPECT_FALSE(show_after_keys(dir, "HSCRN1", 0));
    EXPECT_EQ(page_line(0), as_page_line("zweite Fassung"));
}

}  // namespace
