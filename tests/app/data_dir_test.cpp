// Where TIRK looks for its data and help files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/startup.h"
#include "support/tirk_harness.h"

namespace {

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
                      DataDirCase{"empty_is_root", true, "", true, "/"},
                      DataDirCase{"relative", true, "daten", true, "daten/"},
                      DataDirCase{"longest_without_separator", true, std::string(68, 'a'), true,
                                  std::string(68, 'a') + "/"},
                      DataDirCase{"longest_with_separator", true, std::string(68, 'a') + "/", true,
                                  std::string(68, 'a') + "/"},
                      DataDirCase{"too_long", true, std::string(69, 'a'), false, ""},
                      DataDirCase{"too_long_with_separator", true, std::string(69, 'a') + "/", false, ""}),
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

TEST_F(CurrentDirectory, RootGetsNoSecondSeparator) {
    ASSERT_EQ(chdir("/"), 0);
    ASSERT_TRUE(locate_data_dir());
    EXPECT_EQ(std::string(state.data_dir), "/");
}

TEST_F(CurrentDirectory, WorkingDirectoryTooLongForTheFieldIsNamedRelatively) {
    std::string dir = make_temp_dir() + std::string(70, 'd');
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_TRUE(locate_data_dir());
    EXPECT_EQ(std::string(state.data_dir), "./");
}

}  // namespace
