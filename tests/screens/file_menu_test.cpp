// The file menu: the name entry, and save, load and delete on that name.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "screens/file_menu.h"
#include "support/storage_test_support.h"
#include "support/screen_rows.h"
#include "ui/commands.h"

namespace {

constexpr Colours MENU{0, 3};
constexpr Colours EDITING{4, 3};
const std::string HEADER_LINE = "TIRK Datensatz Version 1.0\r\n";

// The panel row starts at column 57 and " Name: " takes seven cells, so the name begins at column
// 64.
std::string name_field() { return screen_text(18, 64, 8); }

// A data directory and a data set of one point and one plane, as the main
// loop always has them when the file menu opens.
std::string menu_ready(const std::string& file_name = "") {
    std::string dir = fresh_data_dir();
    set_data_set({{1.5, -2.25, 3}}, {"1"});
    copy_text(state.file_name, file_name.c_str());
    return dir;
}

// Runs the file menu on the keys; true when it returned by itself.
bool run_file_menu(const Keys& keys) {
    script(keys);
    return run_until_keys_end(file_menu);
}

// No Enter is typed in these cases, so field and name show the state in the middle of the entry.
struct NameCase {
    const char* title;
    std::string name_before;
    Keys typed;          // after F1, ending inside the entry
    std::string field;   // the 8 characters of the field then
    std::string name;    // file_name then (UTF-8)
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.title; }

// The underscore marks the place of the next character. It disappears when eight characters fill
// the field, and a ninth is dropped.
const NameCase NAME_CASES[] = {
    {"nine letters keep eight, without cursor", "", Keys().text("ABCDEFGHI"), "ABCDEFGH", "ABCDEFGH"},
    {"seven letters show only the cursor", "", Keys().text("ABCDEFG"), "ABCDEFG_", "ABCDEFG"},
    {"Backspace on an empty name changes nothing", "", Keys().backspace(), "_       ", ""},
    {"Backspace removes the last character", "", Keys().text("ABC").backspace(), "AB_     ", "AB"},
    {"the current name is offered for editing", "HAUS", Keys(), "HAUS_   ", "HAUS"},
    {"comma and full stop are ignored, a blank is taken", "", Keys().text("A, B."), "A B_    ", "A B"},
    {"cursor, Del and function keys are not taken",
     "", Keys().text("A").left().up().f(2).extended(SCAN_DELETE).text("B"), "AB_     ", "AB"},
    {"digits, P and umlauts are taken", "", Keys().text("P1p2Ü"), "P1p2Ü_  ", "P1p2Ü"},
};

class FileNameEntry : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameEntry, EditsTheNameInPlace) {
    menu_ready(GetParam().name_before);
    // Queues F1 ahead of the typed keys. This relies on script adding to the keys that still wait,
    // since run_file_menu calls it again.
    script(Keys().f(1));
    EXPECT_FALSE(run_file_menu(GetParam().typed));
    EXPECT_EQ(name_field(), GetParam().field) << screen_dump();
    // file_name already holds the text before Enter, as the entry works directly on it. It is kept
    // in code page 437 and converted for the comparison.
    EXPECT_EQ(to_utf8(state.file_name), GetParam().name);
    EXPECT_TRUE(range_has_colours(18, 57, 24, EDITING));
}

INSTANTIATE_TEST_SUITE_P(Typing, FileNameEntry, testing::ValuesIn(NAME_CASES));

TEST(FileMenu, ShowsTheNameInTheMenuColoursWhileWaiting) {
    menu_ready("HAUS");
    EXPECT_FALSE(run_file_menu(Keys()));
    EXPECT_EQ(screen_text(18, 57, 24), " Name: HAUS             ");
    EXPECT_TRUE(range_has_colours(18, 57, 24, MENU));
    EXPECT_EQ(screen_text(12, 57, 24), " SPEICHERN           F1 ");
}

TEST(FileMenu, EscKeepsTheTypedNameButStartsNoCommand) {
    std::string dir = menu_ready("HA");
    // The letters are added to the name already there, HA + US. Esc ends the entry but does not
    // undo it.
    EXPECT_FALSE(run_file_menu(Keys().f(1).text("US").esc()));
    EXPECT_STREQ(state.file_name, "HAUS");
    EXPECT_EQ(screen_text(18, 57, 24), " Name: HAUS             ");
    EXPECT_TRUE(range_has_colours(18, 57, 24, MENU));
    EXPECT_TRUE(directory_names(dir).empty());
}

TEST(FileMenu, SavesLoadsAndDeletesUnderTheConfirmedName) {
    std::string dir = menu_ready();
    EXPECT_FALSE(run_file_menu(Keys().f(1).text("HAUS").enter()));
    EXPECT_EQ(read_file(dir + "HAUS.DAT").substr(0, HEADER_LINE.size() + 7), HEADER_LINE + "POINT\r\n");

    // Different values and a second point make visible what loading replaces and what it leaves.
    set_data_set({{0, 0, 0}, {7, 7, 7}}, {"2", "1"});
    state.current_point = 2;
    // Enter is enough here, because the name from saving is still in the field.
    EXPECT_FALSE(run_file_menu(Keys().f(2).enter()));
    EXPECT_EQ(state.roof.points[1]->x, 1.5);
    // The file holds one point, so loading overwrites point 1 only. Point 2 stays, and point_count
    // is still 2 further down.
    EXPECT_EQ(state.roof.points[2]->x, 7);
    EXPECT_EQ(state.current_point, 1);
    EXPECT_STREQ(state.roof.planes[1]->plane_text, "1");

    EXPECT_FALSE(run_file_menu(Keys().f(3).enter()));
    EXPECT_TRUE(directory_names(dir).empty());
    // Deleting removes the file but touches neither the records in memory nor the name.
    EXPECT_EQ(state.roof.point_count, 2);
    EXPECT_EQ(state.roof.points[2]->x, 7);
    EXPECT_STREQ(state.file_name, "HAUS");
    EXPECT_EQ(message_line(), "");
}

// Typed names in code page 437 become UTF-8 file names, as Linux tools show
// them; load and delete find the same file again.
TEST(FileMenu, UmlautsAndSharpSGiveUtf8FileNames) {
    struct Case {
        const char* typed;      // UTF-8 here, typed as code page 437 keys
        const char* on_disk;    // the file name bytes
    };
    const Case cases[] = {
        {"HÜTTE", "H\xC3\x9CTTE.DAT"},
        {"STRAßE", "STRA\xC3\x9F" "E.DAT"},
        {"ÄÖüä", "\xC3\x84\xC3\x96\xC3\xBC\xC3\xA4.DAT"},
    };
    for (const Case& c : cases) {
        std::string dir = menu_ready();
        EXPECT_FALSE(run_file_menu(Keys().f(1).text(c.typed).enter())) << c.typed;
        EXPECT_EQ(directory_names(dir), (std::set<std::string>{c.on_disk})) << c.typed;
        EXPECT_EQ(to_utf8(state.file_name), c.typed);

        // 9 differs from the saved 1.5, so the check on x fails if loading does not find the file.
        set_data_set({{9, 9, 9}}, {"1"});
        EXPECT_FALSE(run_file_menu(Keys().f(2).enter())) << c.typed;
        EXPECT_EQ(state.roof.points[1]->x, 1.5) << c.typed;
        EXPECT_NE(message_line(), "Keine Datei vorhanden.") << c.typed;

        EXPECT_FALSE(run_file_menu(Keys().f(3).enter())) << c.typed;
        EXPECT_TRUE(directory_names(dir).empty()) << c.typed;
    }
}

TEST(FileMenu, DeletingWhatIsNoDataFileSaysNoFile) {
    std::string dir = menu_ready();
    mkdir((dir + "ORDNER.DAT").c_str(), 0755);
    mkdir((dir + "SUB").c_str(), 0755);
    // The file really exists, so the refusal of SUB/A comes from the separator in the name and not
    // from a missing file.
    write_file(dir + "SUB/A.DAT", HEADER_LINE);
    for (const char* name : {"FEHLT", "ORDNER", "SUB/A"}) {
        EXPECT_FALSE(run_file_menu(Keys().f(3).text(name).enter())) << name;
        EXPECT_EQ(message_line(), "Keine Datei vorhanden.") << name;
        // The entry offers the old name for editing, so without this the next name would be
        // appended: FEHLT and ORDNER would give FEHLTORD.
        state.file_name[0] = '\0';
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir + "ORDNER.DAT"));
    EXPECT_EQ(read_file(dir + "SUB/A.DAT"), HEADER_LINE);
}

TEST(FileMenu, ATypedSeparatorIsRefusedForSaveAndLoad) {
    std::string dir = menu_ready();
    mkdir((dir + "SUB").c_str(), 0755);
    write_file(dir + "SUB/A.DAT", HEADER_LINE);
    EXPECT_FALSE(run_file_menu(Keys().f(1).text("SUB/A").enter()));
    // Saving answers with the same message as loading, although it needs no existing file.
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    EXPECT_FALSE(run_file_menu(Keys().f(2).enter()));
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    EXPECT_EQ(read_file(dir + "SUB/A.DAT"), HEADER_LINE);
    // Only SUB is there: the refused name was not turned into a file under some other spelling.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"SUB"}));
}

TEST(FileMenu, EnterOnAnEmptyNameUsesTheBareExtension) {
    std::string dir = menu_ready();
    EXPECT_FALSE(run_file_menu(Keys().f(1).enter()));
    // Such a file can be saved, but the directory listing leaves it out because its base name is
    // empty.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{".DAT"}));
}

// The third value is true for keys that leave the menu. After the others it goes on waiting until
// the keys run out.
const MenuKey MENU_KEYS[] = {
    {"F5", Keys().f(5), false, "Unzulässige Eingabe."},
    {"F6", Keys().f(6), false, "Unzulässige Eingabe."},
    {"a letter", Keys().text("x"), false, "Unzulässige Eingabe."},
    {"F7 shows this menu's help page", Keys().f(7), false, "Keine Hilfe verfügbar."},
    {"F8", Keys().f(8), true, ""},
    {"Esc", Keys().esc(), true, ""},
};

class FileMenuKeys : public testing::TestWithParam<MenuKey> {};

TEST_P(FileMenuKeys, AnswerAsTheMenuSays) {
    menu_ready();
    EXPECT_EQ(run_file_menu(GetParam().keys), GetParam().returns);
    EXPECT_EQ(message_line(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Keys, FileMenuKeys, testing::ValuesIn(MENU_KEYS));

// Save in one run, load in the next, and see the point on the screen.
TEST(FileMenu, ADataSetComesBackInTheNextRun) {
    std::string dir = menu_ready();
    set_data_set({{12.34, -0.29, 327.67}, {1, 2, 3}, {4, 5, 6}}, {"1,2,3", "3,2"});
    EXPECT_FALSE(run_file_menu(Keys().f(1).text("DACH").enter()));

    // Stands for the next start of the program: the state is new, but the directory is the same.
    // The name has to be typed again for that reason.
    start_fresh(dir);
    set_data_set({{0, 0, 0}}, {""});
    EXPECT_FALSE(run_file_menu(Keys().f(2).text("DACH").enter()));
    // Loading raises the counts, here from 1 to 3 points and from 1 to 2 planes.
    EXPECT_EQ(state.roof.point_count, 3);
    EXPECT_EQ(state.roof.plane_count, 2);
    EXPECT_EQ(screen_text(5, 7, 7), "  12.34") << screen_dump();
    EXPECT_EQ(screen_text(5, 25, 7), "  -0.29");
    EXPECT_EQ(screen_text(5, 43, 7), " 327.67");
    EXPECT_EQ(screen_text(9, 4, 6), "1,2,3_");
}

// The same through the main menu of the whole program: F6 to the file menu,
// F8 and J to end, F5 to the listing.
TEST(FileMenu, TheWholeProgramSavesAndLoadsThroughItsMenus) {
    std::string dir = make_temp_dir();
    const std::string data_set = crlf_lines({"TIRK Datensatz Version 1.0", "POINT", "12345  -29    0      ",
                                             "1000   0      250    ", "exit", "PLANE", "1,2", "exit"});
    write_file(dir + "DACH.DAT", data_set);
    Keys first;
    first.f(6).f(2).text("DACH").enter().f(1);
    // After loading, the name field still holds DACH, so four Backspaces empty it before KOPIE is
    // typed.
    for (int i = 0; i < 4; ++i) first.backspace();
    first.text("KOPIE").enter().esc().f(8).text("J");
    RunResult run = run_tirk_with(first, dir);
    EXPECT_TRUE(run.ended) << screen_dump();
    // Loading and saving again has to give the same bytes: 12345 becomes 123.45 in memory and then
    // 12345 once more.
    EXPECT_EQ(read_file(dir + "KOPIE.DAT"), data_set);

    run = run_tirk_with(Keys().f(6).f(2).text("KOPIE").enter().esc().f(5).f(1), dir);
    // The second run has not ended, because it stops at the prompt of the listing and leaves the
    // page on the screen.
    EXPECT_FALSE(run.ended);
    // Screen row 6 is the third row of the page window, below the title and PUNKTE.
    EXPECT_TRUE(rows_show(6, 2,
                          {" PUNKT  1:  x:  123.45 y:   -0.29 z:    0.00", " PUNKT  2:  x:   10.00 y:    0.00 z:    2.50",
                           " EBENEN:", " EBENE:   1: Punkte dieser Ebene:", " 1,2"}));
}

}  // namespace
