// The help pages in a real terminal: opened from the help menu and from the
// point editor, paged through, and left for a fully redrawn screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/support/tirk_steps.h"

namespace {

constexpr DosColours PAGE{15, 1};
constexpr DosColours HIGHLIGHT{15, 4};
const std::string CONTINUE_PROMPT = "--- Weiter mit beliebiger Taste ---";
const std::string CLOSING_PROMPT = " --- Zurück zum Menü mit beliebiger Taste ---";
const std::string SEPARATOR = "============      ============      ============";

// A data directory with a copy of the delivered help file.
struct HelpDir : ScratchDir {
    HelpDir() : ScratchDir("help") {
        std::ofstream(path + "/HSCRN.TXT", std::ios::binary)
            << read_whole_file(std::string(TIRK_SOURCE_DIR) + "/data/HSCRN.TXT");
    }
};

// The page window: page lines from row 4, column 3; the prompts on row 22.
::testing::AssertionResult page_shows(const TerminalSession& term, const std::string& first_line,
                                      const std::string& prompt) {
    return term.wait_until(
        [&](const ScreenImage& s) {
            return s.text(4, 3, static_cast<int>(first_line.size())) == first_line &&
                   s.text(22, 3, 45).rfind(prompt, 0) == 0;
        },
        "a page beginning with \"" + first_line + "\" and the prompt \"" + prompt + "\"");
}

// The fixed screen is back: the separator stands and nothing of the blue
// page window is left in the left panel.
bool left_panel_redrawn(const ScreenImage& s) {
    if (s.text(6, 4, 48) != SEPARATOR) return false;
    for (int row = 3; row <= 23; ++row)
        for (int column = 1; column <= 54; ++column)
            if (dos_colours_of(s.cell(row, column)).bg != 0) return false;
    return true;
}

TEST(HelpInTheTerminal, PagesFromTheHelpMenuAndFromThePointEditor) {
    HelpDir dir;
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));

    term.send_keys({"F7"});
    ASSERT_TRUE(term.wait_for_text("Wählen Sie eine Hilfe / Information", 25));
    ASSERT_TRUE(term.wait_for_text(" WICHTIGER HINWEIS   F1 ", 12));

    // KURZBESCHREIBUNG has two pages; a cursor key turns the first one.
    term.send_keys({"F2"});
    ASSERT_TRUE(page_shows(term, " KURZBESCHREIBUNG", CONTINUE_PROMPT));
    EXPECT_EQ(term.dos_colours(4, 5), PAGE);
    EXPECT_EQ(term.dos_colours(12, 30), PAGE);
    term.send_keys({"Down"});
    ASSERT_TRUE(page_shows(term, " Das Dach-Volumen", CLOSING_PROMPT));
    term.send_keys({"Escape"});
    ASSERT_TRUE(term.wait_until(left_panel_redrawn, "the left panel to be redrawn"));
    ScreenImage screen = term.capture();
    EXPECT_EQ(screen.text(4, 4, 12), "ECKPUNKT:  1") << screen.dump();
    EXPECT_EQ(screen.text(21, 4, 13), "      0.00 m3");
    EXPECT_EQ(screen.text(13, 57, 24), " KURZBESCHREIBUNG    F2 ");
    EXPECT_EQ(dos_colours_of(screen.cell(13, 60)), HIGHLIGHT) << "the help menu runs again";

    // Back to the main menu, into the point editor and its own help page of
    // three pages, turned with a function key and with a letter.
    term.send_keys({"F8"});
    ASSERT_TRUE(term.wait_until([](const ScreenImage& s) { return dos_colours_of(s.cell(12, 60)).bg == 0; },
                                "the help menu to be gone"));
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("  1. Eckpunkt; Zahl eingeben", 25));
    term.send_keys({"F7"});
    ASSERT_TRUE(page_shows(term, " HILFE ZU DEN ECKPUNKTEN", CONTINUE_PROMPT));
    term.send_keys({"F5"});
    ASSERT_TRUE(page_shows(term, " KOORDINATEN EINGEBEN", CONTINUE_PROMPT));
    term.send_text("q");
    ASSERT_TRUE(page_shows(term, " MELDUNGEN", CLOSING_PROMPT));
    term.send_text(" ");
    ASSERT_TRUE(term.wait_until(left_panel_redrawn, "the left panel to be redrawn"));
    screen = term.capture();
    EXPECT_EQ(screen.text(4, 4, 12), "ECKPUNKT:  1") << screen.dump();
    EXPECT_EQ(screen.text(5, 4, 12), "X:    0.00 m");
    EXPECT_EQ(screen.text(12, 57, 24), " NÄCHSTER PUNKT      F1 ") << "the point menu is back";

    // No key of the pages was left over: the editor still waits for its own.
    leave_sub_menu(term);
    quit_tirk(term);
}

TEST(HelpInTheTerminal, MissingHelpFileIsReported) {
    ScratchDir empty("help");
    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, empty.path));
    term.send_keys({"F7"});
    ASSERT_TRUE(term.wait_for_text(" WICHTIGER HINWEIS   F1 ", 12));
    term.send_keys({"F1"});
    ASSERT_TRUE(term.wait_for_text("Keine Hilfe verfügbar.", 25));
    EXPECT_TRUE(left_panel_redrawn(term.capture()));
}

}  // namespace
