// Where TIRK looks for its data and help files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "support/tirk_harness.h"

namespace {

// The longest TIRK_TEXT without its final '/': data_dir keeps room for the
// separator and the terminator.
constexpr std::size_t LONGEST = PATH_MAX - 2;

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
    ASSERT_EQ(locate_data_dir(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(std::string(state.data_dir), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DataDir,
    ::testing::Values(DataDirCase{"with_separator", true, "/srv/dach/", true, "/srv/dach/"},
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

class CurrentDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        saved_ = buffer;
        unsetenv("TIRK_TEXT");
    }
    void TearDown() override { ASSERT_EQ(chdir(saved_.c_str()), 0); }
    std::string saved_;
};

TEST_F(CurrentDirectory, UnsetTirkTextTakesTheWorkingDirectory) {
    std::string dir = make_temp_dir();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_TRUE(locate_data_dir());
    EXPECT_EQ(std::string(state.data_dir), dir);
}

TEST_F(CurrentDirectory, AnEmptyTirkTextCountsAsUnset) {
    std::string dir = make_temp_dir();
    ASSERT_EQ(chdir(dir.c_str()), 0);
    setenv("TIRK_TEXT", "", 1);
    ASSERT_TRUE(locate_data_dir());
    unsetenv("TIRK_TEXT");
    EXPECT_EQ(std::string(state.data_dir), dir);
    EXPECT_EQ(data_dir_kind(), DATA_DIR_USABLE);
}

TEST_F(CurrentDirectory, RootGetsNoSecondSeparator) {
    ASSERT_EQ(chdir("/"), 0);
    ASSERT_TRUE(locate_data_dir());
    EXPECT_EQ(std::string(state.data_dir), "/");
}

TEST_F(CurrentDirectory, AWorkingDirectoryOf200CharactersIsTakenWhole) {
    std::string dir = make_temp_dir();
    dir += std::string(200 - dir.size(), 'd');
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_TRUE(locate_data_dir());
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
    bool accepted = locate_data_dir();
    std::string data_dir = state.data_dir;
    // Removed here, level by level: no path names the deepest ones.
    for (int i = 0; i < levels; ++i) {
        ASSERT_EQ(chdir(".."), 0);
        ASSERT_EQ(rmdir(level.c_str()), 0);
    }
    ASSERT_GT(levels * (level.size() + 1), static_cast<std::size_t>(PATH_MAX) - base.size());
    EXPECT_TRUE(accepted);
    EXPECT_EQ(data_dir, "./");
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
        ASSERT_TRUE(locate_data_dir());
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
