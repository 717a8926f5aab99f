// Data-set names with umlauts and ß in the real terminal: saved under UTF-8
// file names as ls shows them, listed, loaded and deleted; a TÜR.DAT made
// by another program is listed and loads; a name that is not UTF-8 is left
// out of the listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

const std::string DATA_SET =
    "TIRK Datensatz Version 1.0\r\n"
    "POINT\r\n"
    "4711   0      0      \r\n"
    "exit\r\n"
    "PLANE\r\n"
    "1\r\n"
    "exit\r\n";

std::set<std::string> names_on_disk(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

void wait_for_file(TerminalSession& term, const std::string& path, bool present) {
    ASSERT_TRUE(term.wait_until([&](const ScreenImage&) { return file_exists(path) == present; },
                                path + (present ? " written" : " removed")));
}

TEST(FileNamesEndToEnd, UmlautsAreUtf8OnDiskAndComeBackInTheListing) {
    ScratchDir dir("file-names");
    const std::string door = dir.path + "/T\xC3\x9CR.DAT";  // TÜR.DAT as touch would make it
    const std::string not_utf8 = dir.path + "/B\x9AR.DAT";  // BÜR.DAT in code page 437 bytes
    std::ofstream(door, std::ios::binary) << DATA_SET;
    std::ofstream(not_utf8, std::ios::binary) << DATA_SET;

    TerminalSession term;
    ASSERT_TRUE(start_tirk(term, dir.path));
    term.send_keys({"F6"});
    ASSERT_TRUE(term.wait_for_text(" SPEICHERN           F1 ", 12));
    file_menu_command(term, "F1", 0, "HÜTTE");
    wait_for_file(term, dir.path + "/H\xC3\x9CTTE.DAT", true);
    file_menu_command(term, "F1", 5, "STRAßE");
    wait_for_file(term, dir.path + "/STRA\xC3\x9F" "E.DAT", true);

    term.send_keys({"F4"});
    ASSERT_TRUE(term.wait_for_text("Zurück zum Menü mit beliebiger Taste", 22));
    ScreenImage listing = term.capture();
    EXPECT_EQ(listing.text(4, 3, 8), "HÜTTE   ") << listing.dump();
    EXPECT_EQ(listing.text(5, 3, 8), "STRAßE  ");
    EXPECT_EQ(listing.text(6, 3, 8), "TÜR     ");
    EXPECT_EQ(listing.text(7, 3, 8), "        ") << "the name that is not UTF-8 is left out";
    term.send_text("x");
    ASSERT_TRUE(term.wait_for_text("ECKPUNKT:", 4));

    file_menu_command(term, "F2", 6, "TÜR");
    ASSERT_TRUE(term.wait_for_text("  47.11", 5)) << "TÜR.DAT loaded";
    file_menu_command(term, "F3", 3, "HÜTTE");
    wait_for_file(term, dir.path + "/H\xC3\x9CTTE.DAT", false);
    leave_sub_menu(term);
    quit_tirk(term);

    EXPECT_EQ(names_on_disk(dir.path), (std::set<std::string>{"STRA\xC3\x9F" "E.DAT", "T\xC3\x9CR.DAT", "B\x9AR.DAT",
                                                              "DIR.FIL"}));
}

}  // namespace
