// The help menu: its five help items, the way back and keys it does not take.
#include <gtest/gtest.h>

#include "screens/help_menu.h"
#include "screens/help_viewer.h"
#include "help_fixture.h"
#include "support/screen_rows.h"
#include "ui/commands.h"
#include "ui/screen.h"

namespace {

// These are exactly 72 characters, the width the tests read from row 25, column 3. A longer or
// shorter wording needs that width changed as well.
const std::string MENU_PROMPT = "Wählen Sie eine Hilfe / Information oder gehen Sie zurück ins Hauptmenü.";
constexpr Colours HIGHLIGHT{15, 4};

// A help file whose sections HSCRN1 to HSCRN11 each show "Seite <name>".
std::string help_dir_with_all_sections() {
    std::vector<std::string> lines;
    // HSCRN11 stands in front of HSCRN1, so a lookup that compared only the beginning of a header
    // would show "Seite HSCRN11" for HSCRN1 and the tests below would notice.
    for (const char* name :
         {"HSCRN11", "HSCRN1", "HSCRN2", "HSCRN3", "HSCRN4", "HSCRN5", "HSCRN6", "HSCRN7", "HSCRN8"}) {
        lines.push_back(name);
        lines.push_back(std::string("Seite ") + name);
        lines.push_back("exit");
    }
    std::string dir = make_temp_dir();
    // Without the notice as first line the viewer would refuse the file and no section could be
    // shown.
    write_help_file(dir, with_notice(lines));
    return dir;
}

// Runs the help menu on the fixed screen until it returns or the keys run out.
bool run_help_menu(const std::string& dir, const Keys& keys) {
    start_fresh(dir);
    draw_main_screen();
    script(keys);
    // True means that the menu returned by itself; false means that it, or a page it had opened,
    // was still waiting when the keys ran out.
    return run_until_keys_end(help_menu);
}

TEST(HelpMenu, ShowsItsPromptAndPanel) {
    // No key is scripted, so what stands on the screen afterwards is the menu as it first appears.
    EXPECT_FALSE(run_help_menu(help_dir_with_all_sections(), Keys()));
    EXPECT_EQ(screen_text(25, 3, 72), MENU_PROMPT);
    EXPECT_TRUE(rows_show(12, 57,
                          {" WICHTIGER HINWEIS   F1 ", " KURZBESCHREIBUNG    F2 ", " PROGRAMM BEDIENUNG  F3 ",
                           " EINGABE / AUSGABE   F4 ", " BEISPIEL            F7 ", " HAUPTMENÜ     <ESC> F8 "}));
    // The six items take rows 12 to 17; the highlight begins on the first of them.
    EXPECT_TRUE(range_has_colours(12, 57, 24, HIGHLIGHT));
}

TEST(HelpMenu, ItemsShowTheirSections) {
    // F7 belongs to the fifth item, so key number and section number differ there. The last two
    // cases reach items by cursor: four steps down from row 12 end on row 16, the F7 item, while
    // three steps up wrap around over rows 17 and 16 to row 15, the F4 item.
    const struct {
        Keys keys;
        const char* section;
    } cases[] = {
        {Keys().f(1), "HSCRN1"},
        {Keys().f(2), "HSCRN2"},
        {Keys().f(3), "HSCRN3"},
        {Keys().f(4), "HSCRN4"},
        {Keys().f(7), "HSCRN5"},
        {Keys().down().down().down().down().enter(), "HSCRN5"},
        {Keys().up().up().up().enter(), "HSCRN4"},
    };
    std::string dir = help_dir_with_all_sections();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Each page here has a single line and waits for a key, so the keys run out while it is
        // still visible.
        EXPECT_FALSE(run_help_menu(dir, c.keys));
        EXPECT_EQ(page_line(0), as_page_line(std::string("Seite ") + c.section)) << screen_dump();
        EXPECT_EQ(screen_text(25, 3, 72), MENU_PROMPT) << "the prompt stands while the page is shown";
    }
}

TEST(HelpMenu, RedrawsTheScreenAfterAPageAndRunsAgain) {
    // The blank closes the page, which is the only one of its section; the menu then waits again,
    // hence false.
    EXPECT_FALSE(run_help_menu(help_dir_with_all_sections(), Keys().f(2).text(" ")));
    EXPECT_TRUE(left_panel_redrawn()) << screen_dump();
    EXPECT_EQ(screen_text(13, 57, 24), " KURZBESCHREIBUNG    F2 ");
    EXPECT_TRUE(range_has_colours(13, 57, 24, HIGHLIGHT)) << "the highlight stays on the item shown";
    EXPECT_EQ(screen_text(4, 4, 12), "ECKPUNKT:  1");
}

TEST(HelpMenu, MissingHelpFileIsReported) {
    // The directory is created but nothing is written into it, so opening the help file must fail.
    EXPECT_FALSE(run_help_menu(make_temp_dir(), Keys().f(1)));
    EXPECT_EQ(screen_text(25, 3, 22), "Keine Hilfe verfügbar.");
    EXPECT_TRUE(left_panel_redrawn());
}

TEST(HelpMenu, KeysWithoutItemAreRefused) {
    // F5, F6 and F9 have no item in the panel. The typed digit 7 must not be taken for F7, and
    // cursor left moves nothing in a menu of one column.
    const Keys refused[] = {Keys().f(5), Keys().f(6), Keys().f(9), Keys().text("7"), Keys().left()};
    std::string dir = help_dir_with_all_sections();
    for (const Keys& key : refused) {
        EXPECT_FALSE(run_help_menu(dir, key));
        EXPECT_EQ(screen_text(25, 3, 20), "Unzulässige Eingabe.");
        EXPECT_TRUE(left_panel_redrawn());
    }
}

TEST(HelpMenu, F8AndEscReturn) {
    // Up from the first item wraps to the last one, HAUPTMENÜ, so Enter there leaves the menu just
    // as F8 and Esc do.
    for (const Keys& key : {Keys().f(8), Keys().esc(), Keys().up().enter()})
        EXPECT_TRUE(run_help_menu(help_dir_with_all_sections(), key));
}

TEST(HelpPages, F7InTheSubMenusShowsTheirOwnSections) {
    const struct {
        int main_key;
        const char* section;
        const char* first_item;
    } cases[] = {
        {1, "HSCRN6", " NÄCHSTER PUNKT      F1 "},
        {2, "HSCRN7", " NÄCHSTE EBENE       F1 "},
        {3, "HSCRN8", " GRUNDFLÄCHE NUMMER  F1 "},
        {6, "HSCRN11", " SPEICHERN           F1 "},
    };
    std::string dir = help_dir_with_all_sections();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // The keys go through the whole program here: the first opens a sub-menu from the main
        // menu, F7 then asks for that sub-menu's own page.
        run_tirk_with(Keys().f(c.main_key).f(7), dir);
        EXPECT_EQ(page_line(0), as_page_line(std::string("Seite ") + c.section)) << screen_dump();
        EXPECT_EQ(page_line(PAGE_LINES_SHOWN), as_page_line(CLOSING_PROMPT));

        run_tirk_with(Keys().f(c.main_key).f(7).enter(), dir);
        EXPECT_TRUE(left_panel_redrawn()) << screen_dump();
        EXPECT_EQ(screen_text(12, 57, 24), c.first_item) << "the sub-menu runs again";
        // Row 16 is the fifth row of the panel that begins at row 12; after the page the highlight
        // must still be there and not back on the first item.
        EXPECT_TRUE(range_has_colours(16, 57, 24, HIGHLIGHT)) << "on its help item";
    }
}

TEST(HelpMenu, OpensFromTheMainMenuAndReturnsToIt) {
    std::string dir = help_dir_with_all_sections();
    run_tirk_with(Keys().f(7), dir);
    EXPECT_EQ(screen_text(25, 3, 72), MENU_PROMPT);
    EXPECT_EQ(screen_text(12, 57, 24), " WICHTIGER HINWEIS   F1 ");

    // The first Esc only closes the page opened by F3; it takes the second one to leave the help
    // menu.
    run_tirk_with(Keys().f(7).f(3).esc().esc(), dir);
    EXPECT_TRUE(left_panel_redrawn());
    EXPECT_TRUE(range_has_colours(12, 57, 24, (Colours{0, 0}))) << "the sub-menu area is blanked again";
    EXPECT_TRUE(range_has_colours(9, 57, 24, HIGHLIGHT)) << "the main menu stands on its help item";
}

}  // namespace
