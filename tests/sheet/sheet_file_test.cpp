// Where the sheet goes: beside the data file by default, further pages
// beside the first, the data file's date in the title block.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <set>

#include "sheet/sheet_file.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

// A final .DAT is replaced in either case; another ending such as .TXT stays and gets .svg after
// it. A dot in a directory name is no ending, and a name that is nothing but .DAT is kept whole.
TEST(SheetPath, ReplacesTheDataFilesEndingOrAddsOne) {
    const struct {
        const char* data;
        const char* sheet;
    } cases[] = {
        {"EINFACH.DAT", "EINFACH.svg"},
        {"daten/EINFACH.DAT", "daten/EINFACH.svg"},
        {"/tmp/x/beispiel.dat", "/tmp/x/beispiel.svg"},
        {"DACH", "DACH.svg"},
        {"DACH.TXT", "DACH.TXT.svg"},
        {"dir.DAT/ROOF", "dir.DAT/ROOF.svg"},
        {".DAT", ".DAT.svg"},
        {"a/.DAT", "a/.DAT.svg"},
    };
    for (const auto& c : cases) {
        char path[FILE_PATH_SIZE];
        // Must be an ASSERT: path starts uninitialized, so it may be read only after success.
        ASSERT_TRUE(default_sheet_path(c.data, path)) << c.data;
        EXPECT_STREQ(path, c.sheet) << c.data;
    }
    char path[FILE_PATH_SIZE];
    // Both endings have four characters, so the length stays the same: FILE_PATH_SIZE characters
    // leave no room for the terminating null, one fewer fills the buffer exactly.
    EXPECT_FALSE(default_sheet_path((std::string(FILE_PATH_SIZE - 4, 'x') + ".DAT").c_str(), path));
    EXPECT_TRUE(default_sheet_path((std::string(FILE_PATH_SIZE - 5, 'x') + ".DAT").c_str(), path));
}

// The number goes before a final .svg, whose case is kept, and otherwise at the very end. Unlike a
// bare .DAT above, a bare .svg counts as an ending, giving -2.svg.
TEST(SheetPath, FurtherPagesGoBesideTheFirstWithTheirNumber) {
    const struct {
        const char* first;
        int page;
        const char* path;
    } cases[] = {
        {"EINFACH.svg", 2, "EINFACH-2.svg"},
        {"daten/blatt.SVG", 3, "daten/blatt-3.SVG"},
        {"/tmp/x.y/blatt", 2, "/tmp/x.y/blatt-2"},
        {"blatt.svg.txt", 12, "blatt.svg.txt-12"},
        {".svg", 2, "-2.svg"},
    };
    for (const auto& c : cases) {
        char path[FILE_PATH_SIZE];
        ASSERT_TRUE(sheet_page_path(c.first, c.page, path)) << c.first;
        EXPECT_STREQ(path, c.path) << c.first;
    }
    char path[FILE_PATH_SIZE];
    // With "-2" and ".svg" this makes FILE_PATH_SIZE characters, one too many with the null.
    EXPECT_FALSE(sheet_page_path((std::string(FILE_PATH_SIZE - 6, 'x') + ".svg").c_str(), 2, path));
    EXPECT_TRUE(sheet_page_path((std::string(FILE_PATH_SIZE - 7, 'x') + ".svg").c_str(), 2, path));
    // The name that just fitted for page 2 fails for page 10, whose second digit takes the null's
    // place.
    EXPECT_FALSE(sheet_page_path((std::string(FILE_PATH_SIZE - 7, 'x') + ".svg").c_str(), 10, path));
}

TEST(SheetPath, FileDateIsTheDayOfTheLastChange) {
    const std::string dir = make_temp_dir();
    write_file(dir + "A.DAT", "x");
    struct tm day{};
    // Noon keeps the date the same should daylight saving shift the local time by an hour.
    day.tm_year = 2024 - 1900, day.tm_mon = 2 - 1, day.tm_mday = 29, day.tm_hour = 12;
    const utimbuf times{std::mktime(&day), std::mktime(&day)};
    ASSERT_EQ(utime((dir + "A.DAT").c_str(), &times), 0);
    EXPECT_EQ(file_date_text((dir + "A.DAT").c_str()), "29.02.2024");
    EXPECT_EQ(file_date_text((dir + "FEHLT.DAT").c_str()), "");
    // A directory has a modification time too, yet yields empty text like the absent file.
    EXPECT_EQ(file_date_text(dir.c_str()), "");
}

}  // namespace
