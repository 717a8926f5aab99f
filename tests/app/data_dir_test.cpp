// Where TIRK looks for its data and help files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup.h"
#include "app/user_data_dir.h"
#include "support/storage_test_support.h"
#include "support/tirk_harness.h"

namespace {

// The longest TIRK_TEXT without its final '/': data_dir keeps room for the
// separator and the terminator.
constexpr std::size_t LONGEST = PATH_MAX - 2;

// One row of the table below. expected is compared only when accepted is true, so the refused rows
// leave it empty. name becomes the suffix of the test's name, where GoogleTest takes only letters,
// digits and underscores.
struct DataDirCase {
    const char* name;
    bool set;
    std::string value;
    bool accepted;
    std::string expected;
};

class DataDir : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(DataDir, FollowsTirkText) {
    const DataDirCase& c = GetParam();
    if (c.set)
        setenv("TIRK_TEXT", c.value.c_str(), 1);
    else
        unsetenv("TIRK_TEXT");
    ASSERT_EQ(locate_data_dir() == DATA_DIR_NAMED, c.accepted);
    if (c.accepted) {
        EXPECT_EQ(std::string(state.data_dir), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataDir,
    ::testing::Values(DataDirCase{"with_separator", true, "/srv/dach/", true, "/srv/dach/"},
                      DataDirCase{"root", true, "/", true, "/"},
                      DataDirCase{"without_separator", true, "/srv/dach", true, "/srv/dach/"},
                      DataDirCase{"relative", true, "daten", true, "daten/"},
                      DataDirCase{"longer_than_a_dos_path", true, std::string(200, 'a'), true,
                                  std::string(200, 'a') + "/"},
                      DataDirCase{"longest_without_separator", true, std::string(LONGEST, 'a'), true,
                                  std::string(LONGEST, 'a') + "/"},
                      DataDirCase{"longest_with_separator", true, std::string(LONGEST, 'a') + "/", true,
                                  std::string(LONGEST, 'a') + "/"},
                      DataDirCase{"too_long", true, std::string(LONGEST + 1, 'a'), false, ""},
                      DataDirCase{"too_long_with_separator", true, std::string(LONGEST + 1, 'a') + "/", false, ""},
                      DataDirCase{"longer_than_path_max", true, std::string(PATH_MAX + 1, 'a'), false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The current folder is the data folder where it is a TIRK folder, one that
// holds the help file; HOME and XDG_DATA_HOME point into a scratch folder.
class CurrentDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        saved_ = buffer;
        unsetenv("TIRK_TEXT");
        home_ = make_temp_dir() + "home";
        saved_home_ = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        ASSERT_EQ(chdir(saved_.c_str()), 0);
        setenv("HOME", saved_home_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    // A fresh TIRK folder as the working directory; its path with '/'.
    std::string enter_tirk_folder() {
        std::string dir = make_temp_dir();
        std::fclose(std::fopen((dir + "HSCRN.TXT").c_str(), "w"));
        EXPECT_EQ(chdir(dir.c_str()), 0);
        return dir;
    }
    std::string saved_;
    std::string home_;
    std::string saved_home_;
};

TEST_F(CurrentDirectory, UnsetTirkTextTakesATirkFolder) {
    const std::string dir = enter_tirk_folder();
    ASSERT_EQ(locate_data_dir(), DATA_DIR_CURRENT);
    EXPECT_EQ(std::string(state.data_dir), dir);
}

TEST_F(CurrentDirectory, AnEmptyTirkTextCountsAsUnset) {
    const std::string dir = enter_tirk_folder();
    setenv("TIRK_TEXT", "", 1);
    ASSERT_EQ(locate_data_dir(), DATA_DIR_CURRENT);
    unsetenv("TIRK_TEXT");
    EXPECT_EQ(std::string(state.data_dir), dir);
    EXPECT_EQ(data_dir_kind(), DATA_DIR_USABLE);
}

TEST_F(CurrentDirectory, TirkTextWinsOverATirkFolder) {
    enter_tirk_folder();
    setenv("TIRK_TEXT", "/srv/dach", 1);
    EXPECT_EQ(locate_data_dir(), DATA_DIR_NAMED);
    unsetenv("TIRK_TEXT");
    EXPECT_EQ(std::string(state.data_dir), "/srv/dach/");
}

// Elsewhere the per-user data folder, found and not made: XDG_DATA_HOME
// where it is an absolute path, else HOME's .local/share; a help file that
// is a folder makes no TIRK folder.
TEST_F(CurrentDirectory, ElsewhereThePerUserFolderIsTaken) {
    const std::string elsewhere = make_temp_dir();
    ASSERT_EQ(mkdir((elsewhere + "HSCRN.TXT").c_str(), 0700), 0);
    ASSERT_EQ(chdir(elsewhere.c_str()), 0);
    const std::string data_home = make_temp_dir() + "daten";
    const struct {
        bool set;
        std::string xdg_data_home;
        std::string expected;
    } cases[] = {
        {false, "", home_ + "/.local/share/tirk/"},
        {true, "", home_ + "/.local/share/tirk/"},
        {true, "relativ/daten", home_ + "/.local/share/tirk/"},
        {true, data_home, data_home + "/tirk/"},
        {true, data_home + "//", data_home + "/tirk/"},
    };
    for (const auto& c : cases) {
        if (c.set)
            setenv("XDG_DATA_HOME", c.xdg_data_home.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(locate_data_dir(), DATA_DIR_OF_USER) << c.expected;
        EXPECT_EQ(std::string(state.data_dir), c.expected);
    }
    EXPECT_FALSE(std::filesystem::exists(home_)) << "finding the folder made it";
}

TEST_F(CurrentDirectory, AWorkingDirectoryOf200CharactersIsTakenWhole) {
    std::string dir = make_temp_dir();
    dir += std::string(200 - dir.size(), 'd');
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    std::fclose(std::fopen((dir + "/HSCRN.TXT").c_str(), "w"));
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_EQ(locate_data_dir(), DATA_DIR_CURRENT);
    EXPECT_EQ(std::string(state.data_dir), dir + "/");
}

// Deeper than PATH_MAX: made one level at a time, as no path can name it.
TEST_F(CurrentDirectory, WorkingDirectoryTooLongForTheFieldIsNamedRelatively) {
    std::string base = make_temp_dir();
    ASSERT_EQ(chdir(base.c_str()), 0);
    const std::string level(200, 'd');
    int levels = 0;
    for (std::size_t depth = base.size(); depth <= PATH_MAX; depth += level.size() + 1) {
        if (mkdir(level.c_str(), 0700) != 0 || chdir(level.c_str()) != 0) break;
        ++levels;
    }
    std::fclose(std::fopen("HSCRN.TXT", "w"));
    const DataDirChoice choice = locate_data_dir();
    std::string data_dir = state.data_dir;
    std::remove("HSCRN.TXT");
    // Removed here, level by level: no path names the deepest ones.
    for (int i = 0; i < levels; ++i) {
        ASSERT_EQ(chdir(".."), 0);
        ASSERT_EQ(rmdir(level.c_str()), 0);
    }
    ASSERT_GT(levels * (level.size() + 1), static_cast<std::size_t>(PATH_MAX) - base.size());
    EXPECT_EQ(choice, DATA_DIR_CURRENT);
    EXPECT_EQ(data_dir, "./");
}

// The per-user folder made on the first start: with the folders above it,
// private to the user, and the shipped files in it; the second start leaves
// it as the user left it.
TEST(UserDataDir, MadeOnceWithTheShippedFiles) {
    const std::string shipped = std::string(TIRK_SOURCE_DIR) + "/data/";
    const std::string dir = make_temp_dir() + "home/.local/share/tirk/";
    ASSERT_EQ(make_user_data_dir(dir.c_str(), shipped.c_str()), USER_DIR_MADE);
    for (const char* name : {"HSCRN.TXT", "EINFACH.DAT", "BEISPIEL.DAT"})
        EXPECT_EQ(read_file(dir + name), read_file(shipped + name)) << name;
    struct stat made {};
    ASSERT_EQ(stat(dir.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((dir + "../..").c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0700u) << "the folders above it too";

    std::remove((dir + "BEISPIEL.DAT").c_str());
    std::ofstream(dir + "EINFACH.DAT", std::ios::trunc) << "geändert";
    EXPECT_EQ(make_user_data_dir(dir.c_str(), shipped.c_str()), USER_DIR_PRESENT);
    EXPECT_FALSE(std::filesystem::exists(dir + "BEISPIEL.DAT"));
    EXPECT_EQ(read_file(dir + "EINFACH.DAT"), "geändert");

    // Without an installation's files the folder is still made, empty.
    const std::string bare = make_temp_dir() + "tirk/";
    EXPECT_EQ(make_user_data_dir(bare.c_str(), nullptr), USER_DIR_MADE);
    EXPECT_TRUE(std::filesystem::is_empty(bare));
    // Where a file stands in the way, nothing is made.
    const std::string blocked = make_temp_dir();
    std::fclose(std::fopen((blocked + "share").c_str(), "w"));
    EXPECT_EQ(make_user_data_dir((blocked + "share/tirk/").c_str(), shipped.c_str()), USER_DIR_FAILED);
}

// What the start makes of the directory TIRK_TEXT names.
TEST(DataDirKind, OnlyADirectoryIsUsable) {
    const std::string dir = make_temp_dir();
    const std::string file = dir + "DATEI";
    std::fclose(std::fopen(file.c_str(), "w"));
    const struct {
        std::string value;
        DataDirKind kind;
    } cases[] = {{dir, DATA_DIR_USABLE}, {dir + "fehlt", DATA_DIR_MISSING}, {file, DATA_DIR_NOT_A_DIRECTORY},
                 {"/dev/null", DATA_DIR_NOT_A_DIRECTORY}};
    for (const auto& c : cases) {
        setenv("TIRK_TEXT", c.value.c_str(), 1);
        ASSERT_EQ(locate_data_dir(), DATA_DIR_NAMED);
        EXPECT_EQ(data_dir_kind(), c.kind) << c.value;
    }
    unsetenv("TIRK_TEXT");
}

}  // namespace

// A data folder reached through another user's link in a shared sticky
// directory, such as /tmp: the stranger could point it anywhere, and the
// kernel's own rule for such links would not follow it either.
TEST(DataDirKind, AWayThroughAStrangersLinkInASharedDirectoryIsRefused) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user (lchown) for this test";
    const std::string dir = make_temp_dir();
    const std::string shared = dir + "gemeinsam/";
    ASSERT_EQ(mkdir(shared.c_str(), 01777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir((dir + "daten").c_str(), 0700), 0);
    ASSERT_EQ(symlink((dir + "daten").c_str(), (shared + "eigen").c_str()), 0);
    ASSERT_EQ(symlink((dir + "daten").c_str(), (shared + "fremd").c_str()), 0);
    ASSERT_EQ(lchown((shared + "fremd").c_str(), 65534, 65534), 0);
    const struct {
        std::string value;
        DataDirKind kind;
    } cases[] = {{shared + "eigen", DATA_DIR_USABLE}, {shared + "fremd", DATA_DIR_STRANGERS_LINK},
                 {shared + "fremd/", DATA_DIR_STRANGERS_LINK}};
    for (const auto& c : cases) {
        setenv("TIRK_TEXT", c.value.c_str(), 1);
        ASSERT_TRUE(locate_data_dir());
        EXPECT_EQ(data_dir_kind(), c.kind) << c.value;
    }
    unsetenv("TIRK_TEXT");
}
