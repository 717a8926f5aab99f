// The listing of all points and planes in the page window, page by page.
#include <gtest/gtest.h>

#include "screens/data_listing.h"
#include "screens/list_menu.h"
#include "support/storage_test_support.h"
#include "ui/commands.h"

namespace {

const std::string TITLE = " ================ LISTE ALLE DATEN ================";
const std::string PAGE_PROMPT = " ---  Weiter mit beliebiger Taste  ---";
const std::string FINAL_PROMPT = " --- Zurück zum Menü mit beliebiger Taste ---";
constexpr int WINDOW_ROWS = 19;

// A row of the page window's interior (rows 4 to 22, columns 2 to 53),
// without trailing blanks.
std::string window_row(int row) {
    // Row 1 of the interior is screen row 4, hence the 3. The 52 cells reach from column 2 to
    // column 53.
    std::string text = screen_text(row + 3, 2, 52);
    // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the result is an
    // empty string. Trailing blanks are lost, so no test here can tell a row of one blank from an
    // empty one.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string window_dump() {
    std::string out;
    for (int r = 1; r <= WINDOW_ROWS; ++r) out += std::to_string(r) + "|" + window_row(r) + "\n";
    return out;
}

std::string point_line(int i) {
    char line[64];
    // Repeats the formula of data_set, and the two have to change together. Point 14 gives x
    // 17.50, y -7.00 and z 3.00.
    std::snprintf(line, sizeof line, " PUNKT %2d:  x: %7.2f y: %7.2f z: %7.2f", i, i * 1.25, -i * 0.5, 3.0);
    return line;
}

// Points i = 1 .. count at (1.25 i, -0.5 i, 3), and the given plane texts.
void data_set(int points, const std::vector<std::string>& planes) {
    fresh_data_dir();
    std::vector<Point> list;
    for (int i = 1; i <= points; ++i) list.push_back(Point{i * 1.25, -i * 0.5, 3});
    set_data_set(list, planes);
}

// Chooses the monitor and answers `keys_at_prompts` prompts with Enter; the
// run stops at the next prompt.
void list_until_prompt(int keys_at_prompts) { ASSERT_FALSE(run_through_prompts(list_menu, 1, keys_at_prompts)); }

// Rows that a case does not list are not checked.
struct ExpectedRow {
    int row;
    std::string text;
};

// keys_at_prompts selects the page: 0 looks at the first prompt, 1 at the second, reached by one
// Enter.
struct PageCase {
    const char* title;
    int points;
    std::vector<std::string> planes;
    int keys_at_prompts;
    std::vector<ExpectedRow> rows;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.title; }

// A page takes 17 lines before its prompt. On the first one these are the title, PUNKTE and 15
// points, so point i stands on row i + 2 and the prompt on row 18. Later pages scroll up from
// below: with 32 points the second shows the old prompt on row 1, points 16 to 32 on rows 2 to 18
// and the new prompt on row 19. The final prompt stands on row 19 even when the listing is short.
const PageCase PAGE_CASES[] = {
    {"one point and one plane: one page",
     1,
     {"1"},
     0,
     {{1, TITLE},
      {2, " PUNKTE:"},
      {3, point_line(1)},
      {4, " EBENEN:"},
      {5, " EBENE:   1: Punkte dieser Ebene:"},
      {6, " 1"},
      {7, ""},
      {18, ""},
      {19, FINAL_PROMPT}}},
    {"15 points: the prompt follows point 15", 15, {"1"}, 0,
     {{16, point_line(14)}, {17, point_line(15)}, {18, PAGE_PROMPT}, {19, ""}}},
    {"15 points: the second page scrolls up under the final prompt", 15, {"1"}, 1,
     {{14, point_line(15)},
      {15, PAGE_PROMPT},
      {16, " EBENEN:"},
      {17, " EBENE:   1: Punkte dieser Ebene:"},
      {18, " 1"},
      {19, FINAL_PROMPT}}},
    {"14 points: the prompt follows EBENEN", 14, {"1"}, 0,
     {{16, point_line(14)}, {17, " EBENEN:"}, {18, PAGE_PROMPT}}},
    {"13 points: the plane text opens the second page", 13, {"1"}, 0,
     {{16, " EBENEN:"}, {17, " EBENE:   1: Punkte dieser Ebene:"}, {18, PAGE_PROMPT}}},
    {"13 points: second page", 13, {"1"}, 1, {{16, " EBENE:   1: Punkte dieser Ebene:"}, {17, PAGE_PROMPT},
                                               {18, " 1"}, {19, FINAL_PROMPT}}},
    {"32 points: the second prompt follows point 32", 32, {"1"}, 1,
     {{1, PAGE_PROMPT}, {2, point_line(16)}, {10, point_line(24)}, {18, point_line(32)}, {19, PAGE_PROMPT}}},
    {"32 points: the end", 32, {"1"}, 2,
     {{14, point_line(32)},
      {15, PAGE_PROMPT},
      {16, " EBENEN:"},
      {17, " EBENE:   1: Punkte dieser Ebene:"},
      {18, " 1"},
      {19, FINAL_PROMPT}}},
    {"an empty plane text is a line of one blank", 1, {"", "1"}, 0,
     {{5, " EBENE:   1: Punkte dieser Ebene:"}, {6, ""}, {7, " EBENE:   2: Punkte dieser Ebene:"}, {8, " 1"},
      {19, FINAL_PROMPT}}},
    {"a plane text of 48 characters is one line", 20, {"20,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"}, 1,
     {{17, " EBENE:   1: Punkte dieser Ebene:"}, {18, " 20,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"},
      {19, FINAL_PROMPT}}},
};

class DataListingPages : public testing::TestWithParam<PageCase> {};

TEST_P(DataListingPages, ShowTheRowsOfThePage) {
    const PageCase& c = GetParam();
    data_set(c.points, c.planes);
    list_until_prompt(c.keys_at_prompts);
    // A failed row prints the whole window, since one line too many or too few shifts its
    // neighbours as well.
    for (const ExpectedRow& expected : c.rows)
        EXPECT_EQ(window_row(expected.row), expected.text) << "row " << expected.row << "\n" << window_dump();
}

INSTANTIATE_TEST_SUITE_P(Listings, DataListingPages, testing::ValuesIn(PAGE_CASES));

TEST(DataListing, OnePageHasNoPagePrompt) {
    data_set(1, {"1"});
    list_until_prompt(0);
    // The loop stops before row 19, which holds the final prompt.
    for (int r = 1; r < WINDOW_ROWS; ++r) EXPECT_EQ(window_row(r).find("Weiter"), std::string::npos) << window_dump();
}

TEST(DataListing, AFunctionKeyAtAPromptContinuesByExactlyOnePage) {
    data_set(32, {"1"});
    // F1 chooses the monitor and F5 answers the first prompt. If a function key counted as two
    // keystrokes, the second would answer the next prompt too, and the run would stop at the final
    // prompt instead of below point 32.
    script(Keys().f(1).f(5));
    ASSERT_FALSE(run_until_keys_end(list_menu));
    EXPECT_EQ(window_row(18), point_line(32)) << window_dump();
    EXPECT_EQ(window_row(19), PAGE_PROMPT);
}

TEST(DataListing, TheFinalKeyRestoresTheMainScreen) {
    data_set(2, {"1,2"});
    // Chosen so that the restored screen has to show point 2, whose x is 2 * 1.25 = 2.50, and not
    // merely the first record.
    state.current_point = 2;
    script(Keys().f(1).esc());
    ASSERT_FALSE(run_until_keys_end(list_menu));
    EXPECT_EQ(screen_text(4, 4, 12), "ECKPUNKT:  2") << screen_dump();
    EXPECT_EQ(screen_text(5, 7, 7), "   2.50");
    EXPECT_EQ(screen_text(9, 4, 4), "1,2_");
    // Row 10 lay under the page window, so grey on black there shows that the window's colours are
    // gone too.
    EXPECT_TRUE(range_has_colours(10, 2, 50, (Colours{7, 0})));
}

// The third value says whether the menu returns to its caller. After a refused key it stays open
// and the run ends because the keys run out.
const MenuKey MENU_ANSWERS[] = {
    {"F2, the printer", Keys().f(2), false, "Funktion in TIRK Version 1.0 nicht möglich."},
    {"F3, a file", Keys().f(3), false, "Funktion in TIRK Version 1.0 nicht möglich."},
    {"F7", Keys().f(7), false, "Unzulässige Eingabe."},
    {"F4", Keys().f(4), false, "Unzulässige Eingabe."},
    {"a digit", Keys().text("5"), false, "Unzulässige Eingabe."},
    {"a letter", Keys().text("a"), false, "Unzulässige Eingabe."},
    {"F8", Keys().f(8), true, ""},
    {"Esc", Keys().esc(), true, ""},
};

class ListMenu : public testing::TestWithParam<MenuKey> {};

TEST_P(ListMenu, AnswersEachKey) {
    data_set(1, {"1"});
    script(GetParam().keys);
    EXPECT_EQ(run_until_keys_end(list_menu), GetParam().returns);
    EXPECT_EQ(message_line(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListMenu, testing::ValuesIn(MENU_ANSWERS));

}  // namespace
