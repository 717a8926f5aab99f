// The listing of the data files of the data directory (F4 of the file menu)
// and the DIR.FIL that the program writes for it.
#include <sys/stat.h>

#include <regex>

#include <gtest/gtest.h>

#include "screens/directory_listing.h"
#include "screens/file_menu.h"
#include "support/storage_test_support.h"
#include "support/open_files.h"

namespace {

const std::string PAGE_PROMPT = "--- Weiter mit beliebiger Taste ---";
const std::string FINAL_PROMPT = " --- Zurück zum Menü mit beliebiger Taste ---";

// Text at a row and column of the page window's interior.
std::string page_text(int row, int column, int length) { return screen_text(row + 3, column + 1, length); }

// Two digits keep the order by name equal to the order by number: D02 comes before D10, where D2
// would come after it.
std::string entry_name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "D%02d", i);
    return name;
}

// Data files D01.DAT .. Dnn.DAT, each of i lines.
void make_data_files(const std::string& dir, int count) {
    // File i holds i bytes, so its size in DIR.FIL tells which file a line belongs to.
    for (int i = 1; i <= count; ++i) write_file(dir + entry_name(i) + ".DAT", std::string(i, 'x'));
}

// Opens the listing and answers `keys_at_prompts` prompts; the run stops at
// the next prompt.
void list_until_prompt(const std::string& dir, int keys_at_prompts) {
    start_fresh(dir);
    // The file menu is opened here with at least one point and one plane in memory, as when it is
    // called from the main loop.
    set_data_set({{0, 0, 0}}, {"1"});
    // A failed ASSERT leaves this helper but not the test that called it. The test's own checks
    // still run and may fail as a consequence. ASSERT also requires the function to return void.
    ASSERT_FALSE(run_through_prompts(file_menu, 4, keys_at_prompts));
}

struct ListingCase {
    const char* title;
    int files;
    int keys_at_prompts;
    int first_entry;   // data file shown on row 1, 0 for none
    int entries;       // rows 1 .. entries hold names
    std::string prompt;
};

std::ostream& operator<<(std::ostream& out, const ListingCase& c) { return out << c.title; }

// Eighteen names fill a page. With 18 files the totals line is still to come, so the listing asks
// to go on and then shows a page without names. With 5 files the totals line fits, yet its row
// stays blank, because only file names are shown.
const ListingCase LISTING_CASES[] = {
    {"5 files on one page", 5, 0, 1, 5, FINAL_PROMPT},
    {"18 files fill the first page; the totals line asks to go on", 18, 0, 1, 18, PAGE_PROMPT},
    {"18 files: then an empty page", 18, 1, 0, 0, FINAL_PROMPT},
    {"19 files: 18 on the first page", 19, 0, 1, 18, PAGE_PROMPT},
    {"19 files: the 19th on a fresh page", 19, 1, 19, 1, FINAL_PROMPT},
};

class DirectoryListingPages : public testing::TestWithParam<ListingCase> {};

TEST_P(DirectoryListingPages, ShowTheBaseNames) {
    const ListingCase& c = GetParam();
    std::string dir = make_temp_dir();
    make_data_files(dir, c.files);
    list_until_prompt(dir, c.keys_at_prompts);
    for (int row = 1; row <= 18; ++row) {
        // On the second page of 19 files first_entry is 19, so row 1 expects D19 and the rows
        // below it blanks.
        std::string expected = row <= c.entries ? entry_name(c.first_entry + row - 1) : "";
        expected.resize(8, ' ');
        EXPECT_EQ(page_text(row, 2, 8), expected) << "row " << row << "\n" << screen_dump();
        // The remaining 43 cells have to be blank: size, date and time stand in DIR.FIL but are
        // not shown on the page.
        EXPECT_EQ(page_text(row, 10, 43), std::string(43, ' ')) << "row " << row;
    }
    // The length is counted in screen cells. FINAL_PROMPT has 45 characters but 47 bytes in UTF-8,
    // because each ü takes two.
    EXPECT_EQ(page_text(19, 2, static_cast<int>(to_cp437(c.prompt).size())), c.prompt);
}

INSTANTIATE_TEST_SUITE_P(Listings, DirectoryListingPages, testing::ValuesIn(LISTING_CASES));

TEST(DirectoryListing, ClosesDirFilWhenLeftWhileAPageWaits) {
    std::string dir = make_temp_dir();
    make_data_files(dir, 19);
    // Counted after the data files are written, so a difference can only come from the listing.
    // The run is broken off at a prompt, and DIR.FIL must not stay open then.
    const int before = open_descriptor_count();
    list_until_prompt(dir, 0);
    EXPECT_EQ(open_descriptor_count(), before) << "left at the first page's prompt";
    list_until_prompt(dir, 1);
    EXPECT_EQ(open_descriptor_count(), before) << "left at the closing prompt";
}

TEST(DirectoryListing, WritesDirFilInTheLayoutOfADirectoryListing) {
    std::string dir = make_temp_dir();
    make_data_files(dir, 3);
    write_file(dir + "HAUS.DAT", std::string(1234, 'x'));
    list_until_prompt(dir, 0);

    std::string listing = read_file(dir + "DIR.FIL");
    std::vector<std::string> lines;
    // Collects the text before each CR LF; end + 2 steps over the pair. Text after the last pair
    // would be dropped silently, which is why the end of the file is checked separately.
    for (std::size_t start = 0, end; (end = listing.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(listing.substr(start, end - start));
    EXPECT_EQ(listing.substr(listing.size() - 2), "\r\n");
    ASSERT_EQ(lines.size(), 6u) << listing;
    EXPECT_EQ(lines[0], " Verzeichnis von " + dir);
    // The name is padded to eight characters and followed by a blank: HAUS takes 4 + 1 blanks, D01
    // takes 5 + 1. The pattern alone would also accept D01 with one blank too few, so the loop
    // checks as well that DAT starts at column 9.
    const std::regex entry(R"((D0[123]|HAUS) {4,5} DAT +(\d+) \d\d\.\d\d\.\d{4} \d\d:\d\d)");
    std::smatch match;
    const char* names[] = {"D01", "D02", "D03", "HAUS"};
    const char* sizes[] = {"1", "2", "3", "1234"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(std::regex_match(lines[i + 1], match, entry)) << lines[i + 1];
        EXPECT_EQ(match[1].str(), names[i]);
        EXPECT_EQ(match[2].str(), sizes[i]);
        EXPECT_EQ(lines[i + 1].substr(9, 3), "DAT");
    }
    // The total is the sum of the four sizes, 1 + 2 + 3 + 1234.
    EXPECT_EQ(lines[5], "        4 Datei(en)           1240 Bytes");
    EXPECT_EQ(page_text(4, 2, 8), "HAUS    ");
}

TEST(DirectoryListing, ListsOnlyDataFilesTheMenuCanName) {
    std::string dir = make_temp_dir();
    // Eight characters are the most the menu's name field takes, so ACHTZEHN is listed and the
    // nine of NEUNZEHNX are not. Names with a further full stop drop out, as the entry ignores
    // that key, and so do an empty base name and the extension in small letters.
    for (const char* name : {"GUT.DAT", "ACHTZEHN.DAT", "NEUNZEHNX.DAT", "klein.dat", "KLEIN.dat", ".VERSTECK.DAT",
                             ".DAT", "A.B.DAT", "NOTIZ.TXT", "DAT", "DIR.FIL", "GUT.DAT.bak"})
        write_file(dir + name, "x");
    mkdir((dir + "ORDNER.DAT").c_str(), 0755);
    // A link counts as what it points to: LINK leads to a regular file and is listed, TOT leads
    // nowhere and is left out, like the directory ORDNER.DAT.
    symlink((dir + "GUT.DAT").c_str(), (dir + "LINK.DAT").c_str());
    symlink((dir + "FEHLT").c_str(), (dir + "TOT.DAT").c_str());
    list_until_prompt(dir, 0);
    EXPECT_EQ(page_text(1, 2, 8), "ACHTZEHN") << screen_dump();
    EXPECT_EQ(page_text(2, 2, 8), "GUT     ");
    EXPECT_EQ(page_text(3, 2, 8), "LINK    ");
    // A blank fourth row proves that none of the other names got through.
    EXPECT_EQ(page_text(4, 2, 8), "        ");
    EXPECT_EQ(page_text(19, 1, 46), " " + FINAL_PROMPT);
}

// Names made by other Linux tools are UTF-8: listed in code page 437 when
// they can be, left out when they are not UTF-8 or hold a character code
// page 437 has not. DIR.FIL holds the code page 437 names.
TEST(DirectoryListing, ShowsUtf8NamesInCodePage437AndLeavesOutTheOthers) {
    std::string dir = make_temp_dir();
    // The literals are split after \x9F and \xAC because a hex escape takes in every hex digit
    // that follows, and the E of STRAßE would become part of it. T\x9AR is TÜR in code page 437,
    // but as a file name it is not valid UTF-8. Length counts in characters: eight Ü are 16 bytes
    // and still listed, while H with eight Ü is one character too long.
    for (const char* name : {"T\xC3\x9CR.DAT", "STRA\xC3\x9F" "E.DAT", "\xC3\x84RGER.DAT", "T\x9AR.DAT",
                             "\xE2\x82\xAC" "URO.DAT", "H\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C.DAT",
                             "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C.DAT"})
        write_file(dir + name, "x");
    list_until_prompt(dir, 0);
    EXPECT_EQ(page_text(1, 2, 8), "STRAßE  ") << screen_dump();
    EXPECT_EQ(page_text(2, 2, 8), "TÜR     ");
    // The order goes by character code, not by the German alphabet, so Ä and Ü come after T.
    EXPECT_EQ(page_text(3, 2, 8), "ÄRGER   ");
    EXPECT_EQ(page_text(4, 2, 8), "ÜÜÜÜÜÜÜÜ");
    EXPECT_EQ(page_text(5, 2, 8), "        ");
    std::string listing = read_file(dir + "DIR.FIL");
    EXPECT_NE(listing.find("\r\nT\x9AR      DAT "), std::string::npos) << listing;
    EXPECT_NE(listing.find("\r\nSTRA\xE1" "E   DAT "), std::string::npos) << listing;
    // 0xC3 is the first byte of Ä, Ü and ß in UTF-8, so finding it would mean that a name was
    // written unconverted.
    EXPECT_EQ(listing.find("\xC3"), std::string::npos) << "no UTF-8 in DIR.FIL";
    EXPECT_NE(listing.find("        4 Datei(en)"), std::string::npos) << listing;
}

TEST(DirectoryListing, WithoutDataFilesSaysNoFileAndShowsNoPage) {
    std::string dir = make_temp_dir();
    write_file(dir + "NOTIZ.TXT", "x");
    list_until_prompt(dir, 0);
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
    // DIR.FIL is not created when there is nothing to list.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"NOTIZ.TXT"}));
    // This cell lies just above and to the left of the window's interior, where an opened page
    // window would have put its frame.
    EXPECT_NE(colours_at(3, 1), (Colours{15, 1}));
}

TEST(DirectoryListing, AMissingDataDirectorySaysNoFile) {
    list_until_prompt("/nonexistent/", 0);
    EXPECT_EQ(message_line(), "Keine Datei vorhanden.");
}

// Whatever the directory is called, its name is only ever a path.
TEST(DirectoryListing, WorksInADirectoryWithBlanksQuotesAndSemicolons) {
    std::string base = make_temp_dir();
    // A shell given this path would split it at the blanks and the semicolon and run both touch
    // commands. The closing slash is needed because file names are simply appended to dir.
    std::string dir = base + "a b'c\"d;e $(touch X) `touch Y` & |/";
    ASSERT_TRUE(std::filesystem::create_directory(dir));
    make_data_files(dir, 2);
    list_until_prompt(dir, 0);
    EXPECT_EQ(page_text(1, 2, 8), "D01     ") << screen_dump();
    EXPECT_EQ(page_text(2, 2, 8), "D02     ");
    // " Verzeichnis von " has 17 characters, so the comparison covers the heading and the complete
    // path.
    EXPECT_EQ(read_file(dir + "DIR.FIL").substr(0, dir.size() + 17), " Verzeichnis von " + dir);
    EXPECT_EQ(directory_names(base), (std::set<std::string>{"a b'c\"d;e $(touch X) `touch Y` & |"}));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"D01.DAT", "D02.DAT", "DIR.FIL"}));
    // A relative path, because a touch command run by a shell would leave its file in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("X"));
    EXPECT_FALSE(std::filesystem::exists("Y"));
}

TEST(DirectoryListing, TheFinalKeyRestoresTheScreen) {
    std::string dir = make_temp_dir();
    make_data_files(dir, 1);
    // With one file the first prompt is already the final one, so a single key closes the listing.
    list_until_prompt(dir, 1);
    EXPECT_EQ(screen_text(4, 4, 9), "ECKPUNKT:") << screen_dump();
    EXPECT_EQ(screen_text(4, 2, 1), " ");
}

}  // namespace
