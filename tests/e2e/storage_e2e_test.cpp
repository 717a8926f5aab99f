// A data set in the real terminal: loaded from its file, saved under another
// name, the program ended and started again, loaded once more and read back
// on the screen and in the listing.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/support/tirk_steps.h"

namespace {

const std::string DATA_SET =
    "TIRK Datensatz Version 1.0\r\n"
    "POINT\r\n"
    "12345  -29    0      \r\n"
    "1000   0      250    \r\n"
    "0      1000   250    \r\n"
    "exit\r\n"
    "PLANE\r\n"
    "1,2,3\r\n"
    "3,2,1\r\n"
    "exit\r\n";

void expect_first_point_shown(const TerminalSession& term) {
    ASSERT_TRUE(term.wait_for_text(" 123.45", 5));
    ScreenImage screen = term.capture();
    EXPECT_EQ(screen.text(5, 7, 7), " 123.45") << screen.dump();
    EXPECT_EQ(screen.text(5, 25, 7), "  -0.29");
    EXPECT_EQ(screen.text(5, 43, 7), "   0.00");
    EXPECT_EQ(screen.text(9, 4, 6), "1,2,3_");
}

// Opens the file menu, loads the data set of that name and checks its first
// point on the screen.
void load_in_file_menu(TerminalSession& term, const std::string& name) {
    file_command_from_main_menu(term, "F2", name);
    expect_first_point_shown(term);
}

TEST(StorageEndToEnd, ADataSetSurvivesSavingQuittingAndLoadingAgain) {
    ScratchDir dir("storage");
    ASSERT_FALSE(dir.path.empty());
    std::ofstream(dir.path + "/DACH.DAT", std::ios::binary) << DATA_SET;

    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    load_in_file_menu(term, "DACH");

    file_menu_command(term, "F1", 4, "KOPIE");
    ASSERT_TRUE(term.wait_until([&](const ScreenImage&) { return file_exists(dir.path + "/KOPIE.DAT"); },
                                "KOPIE.DAT written"));
    EXPECT_EQ(read_whole_file(dir.path + "/KOPIE.DAT"), DATA_SET);
    term.send_keys({"Escape"});
    ASSERT_TRUE(term.wait_for_text_gone(" SPEICHERN           F1 ", 12));
    quit_tirk(term);

    TerminalSession again;
    ASSERT_TRUE(start_tirk(again, dir.path));
    load_in_file_menu(again, "KOPIE");
    again.send_keys({"Escape"});
    ASSERT_TRUE(again.wait_for_text_gone(" SPEICHERN           F1 ", 12));

    again.send_keys({"F5"});
    ASSERT_TRUE(again.wait_for_text(" ... AUF MONITOR     F1 ", 12));
    again.send_keys({"F1"});
    ASSERT_TRUE(again.wait_for_text("LISTE ALLE DATEN", 4));
    EXPECT_EQ(again.capture().text(6, 2, 44), " PUNKT  1:  x:  123.45 y:   -0.29 z:    0.00");
    EXPECT_EQ(again.capture().text(8, 2, 44), " PUNKT  3:  x:    0.00 y:   10.00 z:    2.50");
    EXPECT_EQ(again.capture().text(13, 2, 6), " 3,2,1");
    EXPECT_EQ(again.capture().text(22, 2, 45), " --- Zurück zum Menü mit beliebiger Taste ---");
    again.send_keys({"Enter"});
    ASSERT_TRUE(again.wait_for_text_gone("LISTE ALLE DATEN", 4));
    again.send_keys({"Escape"});
    ASSERT_TRUE(again.wait_for_text_gone(" ... AUF MONITOR     F1 ", 12));
    quit_tirk(again);
}

}  // namespace
