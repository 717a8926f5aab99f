// Where the sheet goes and how it is written: beside the data file by
// default, never half written, the old file kept when the new one cannot be
// made.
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
        ASSERT_TRUE(default_sheet_path(c.data, path)) << c.data;
        EXPECT_STREQ(path, c.sheet) << c.data;
    }
    char path[FILE_PATH_SIZE];
    EXPECT_FALSE(default_sheet_path((std::string(FILE_PATH_SIZE - 4, 'x') + ".DAT").c_str(), path));
    EXPECT_TRUE(default_sheet_path((std::string(FILE_PATH_SIZE - 5, 'x') + ".DAT").c_str(), path));
}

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
    EXPECT_FALSE(sheet_page_path((std::string(FILE_PATH_SIZE - 6, 'x') + ".svg").c_str(), 2, path));
    EXPECT_TRUE(sheet_page_path((std::string(FILE_PATH_SIZE - 7, 'x') + ".svg").c_str(), 2, path));
    EXPECT_FALSE(sheet_page_path((std::string(FILE_PATH_SIZE - 7, 'x') + ".svg").c_str(), 10, path));
}

TEST(SheetPath, FileDateIsTheDayOfTheLastChange) {
    const std::string dir = make_temp_dir();
    write_file(dir + "A.DAT", "x");
    struct tm day{};
    day.tm_year = 2024 - 1900, day.tm_mon = 2 - 1, day.tm_mday = 29, day.tm_hour = 12;
    const utimbuf times{std::mktime(&day), std::mktime(&day)};
    ASSERT_EQ(utime((dir + "A.DAT").c_str(), &times), 0);
    EXPECT_EQ(file_date_text((dir + "A.DAT").c_str()), "29.02.2024");
    EXPECT_EQ(file_date_text((dir + "FEHLT.DAT").c_str()), "");
    EXPECT_EQ(file_date_text(dir.c_str()), "");
}

TEST(SheetWrite, WritesAndReplacesTheWholeDocument) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "DACH.svg";
    ASSERT_EQ(write_sheet_file(path.c_str(), "<svg>erste</svg>\n", SheetTarget::BESIDE_DATA), SHEET_WRITTEN);
    EXPECT_EQ(read_file(path), "<svg>erste</svg>\n");
    ASSERT_EQ(write_sheet_file(path.c_str(), "<svg/>\n", SheetTarget::BESIDE_DATA), SHEET_WRITTEN);
    EXPECT_EQ(read_file(path), "<svg/>\n");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"DACH.svg"}));
}

TEST(SheetWrite, MissingDirectoryOrADirectoryOfThatNameLeavesNothing) {
    const std::string dir = make_temp_dir();
    EXPECT_EQ(write_sheet_file((dir + "fehlt/DACH.svg").c_str(), "<svg/>", SheetTarget::BESIDE_DATA), SHEET_NOT_CREATED);
    mkdir((dir + "ORDNER.svg").c_str(), 0755);
    EXPECT_NE(write_sheet_file((dir + "ORDNER.svg").c_str(), "<svg/>", SheetTarget::BESIDE_DATA), SHEET_WRITTEN);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "ORDNER.svg"));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ORDNER.svg"}));
}

TEST(SheetWrite, APipeTheUserNamedIsWrittenIntoAndStaysAPipe) {
    const std::string dir = make_temp_dir();
    const std::string fifo = dir + "ROHR.svg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader that is there already, so that opening for writing does not wait.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(write_sheet_file(fifo.c_str(), "<svg/>\n", SheetTarget::NAMED), SHEET_WRITTEN);
    char bytes[32] = {};
    EXPECT_EQ(read(reader, bytes, sizeof bytes), 7);
    close(reader);
    EXPECT_STREQ(bytes, "<svg/>\n");
    EXPECT_EQ(path_kind(fifo.c_str()), PATH_SPECIAL);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ROHR.svg"}));
}

// As root every directory is writable: the write runs in a child process as
// the unprivileged user "nobody"; true when it gave the expected result.
bool write_as_ordinary_user(const std::string& path, SheetWriteResult expected) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!become_ordinary_user()) _exit(2);
        _exit(write_sheet_file(path.c_str(), "<svg>neu</svg>", SheetTarget::BESIDE_DATA) == expected ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SheetWrite, ReadOnlyDirectoryKeepsTheOldSheetAndGetsNoTemporaryFile) {
    const std::string dir = make_temp_dir();
    chmod(dir.c_str(), 0755);
    const std::string reason = ordinary_user_unavailable([&] { return access(dir.c_str(), X_OK) == 0; });
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    write_file(dir + "ALT.svg", "<svg>alt</svg>");
    chmod((dir + "ALT.svg").c_str(), 0666);
    chmod(dir.c_str(), 0555);
    EXPECT_TRUE(write_as_ordinary_user(dir + "ALT.svg", SHEET_NOT_CREATED));
    EXPECT_TRUE(write_as_ordinary_user(dir + "NEU.svg", SHEET_NOT_CREATED));
    EXPECT_EQ(read_file(dir + "ALT.svg"), "<svg>alt</svg>");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.svg"}));
    // The same user may write there once the directory lets it.
    chmod(dir.c_str(), 0777);
    EXPECT_TRUE(write_as_ordinary_user(dir + "ALT.svg", SHEET_WRITTEN));
    EXPECT_EQ(read_file(dir + "ALT.svg"), "<svg>neu</svg>");
    chmod(dir.c_str(), 0755);
}

TEST(SheetWrite, EveryFailureHasAGermanReason) {
    EXPECT_STREQ(sheet_write_reason(SHEET_WRITTEN), "");
    for (SheetWriteResult result : {SHEET_NOT_CREATED, SHEET_WRITE_FAILED, SHEET_NOT_RENAMED})
        EXPECT_NE(std::string(sheet_write_reason(result)).find("Zeichnung"), std::string::npos) << result;
}

}  // namespace
