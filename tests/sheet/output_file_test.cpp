// The one writer of the command-line outputs: a file is never half
// written, the old file is kept when the new one cannot be made, a pipe the
// user named is written into and stays a pipe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/replacement_texts.h"
#include "sheet/output_file.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

TEST(OutputFile, WritesAndReplacesTheWholeDocument) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "DACH.svg";
    ASSERT_EQ(write_output_file(path.c_str(), "<svg>erste</svg>\n", OutputTarget::BESIDE_DATA).outcome, REPLACE_OK);
    EXPECT_EQ(read_file(path), "<svg>erste</svg>\n");
    ASSERT_EQ(write_output_file(path.c_str(), "<svg/>\n", OutputTarget::BESIDE_DATA).outcome, REPLACE_OK);
    EXPECT_EQ(read_file(path), "<svg/>\n");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"DACH.svg"}));
}

TEST(OutputFile, MissingDirectoryOrADirectoryOfThatNameLeavesNothing) {
    const std::string dir = make_temp_dir();
    EXPECT_EQ(write_output_file((dir + "fehlt/DACH.svg").c_str(), "<svg/>", OutputTarget::BESIDE_DATA).outcome, REPLACE_NOT_CREATED);
    mkdir((dir + "ORDNER.svg").c_str(), 0755);
    EXPECT_NE(write_output_file((dir + "ORDNER.svg").c_str(), "<svg/>", OutputTarget::BESIDE_DATA).outcome, REPLACE_OK);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "ORDNER.svg"));
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ORDNER.svg"}));
}

TEST(OutputFile, APipeTheUserNamedIsWrittenIntoAndStaysAPipe) {
    const std::string dir = make_temp_dir();
    const std::string fifo = dir + "ROHR.svg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A reader that is there already, so that opening for writing does not wait.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(write_output_file(fifo.c_str(), "<svg/>\n", OutputTarget::NAMED).outcome, REPLACE_OK);
    char bytes[32] = {};
    EXPECT_EQ(read(reader, bytes, sizeof bytes), 7);
    close(reader);
    EXPECT_STREQ(bytes, "<svg/>\n");
    EXPECT_EQ(path_kind(fifo.c_str()), PATH_SPECIAL);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ROHR.svg"}));
}

// As root every directory is writable: the write runs in a child process as
// the unprivileged user "nobody"; true when it gave the expected result.
bool write_as_ordinary_user(const std::string& path, ReplaceOutcome expected) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!become_ordinary_user()) _exit(2);
        _exit(write_output_file(path.c_str(), "<svg>neu</svg>", OutputTarget::BESIDE_DATA).outcome == expected ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(OutputFile, ReadOnlyDirectoryKeepsTheOldSheetAndGetsNoTemporaryFile) {
    const std::string dir = make_temp_dir();
    chmod(dir.c_str(), 0755);
    const std::string reason = ordinary_user_unavailable([&] { return access(dir.c_str(), X_OK) == 0; });
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    write_file(dir + "ALT.svg", "<svg>alt</svg>");
    chmod((dir + "ALT.svg").c_str(), 0666);
    chmod(dir.c_str(), 0555);
    EXPECT_TRUE(write_as_ordinary_user(dir + "ALT.svg", REPLACE_NOT_CREATED));
    EXPECT_TRUE(write_as_ordinary_user(dir + "NEU.svg", REPLACE_NOT_CREATED));
    EXPECT_EQ(read_file(dir + "ALT.svg"), "<svg>alt</svg>");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.svg"}));
    // The same user may write there once the directory lets it.
    chmod(dir.c_str(), 0777);
    EXPECT_TRUE(write_as_ordinary_user(dir + "ALT.svg", REPLACE_OK));
    EXPECT_EQ(read_file(dir + "ALT.svg"), "<svg>neu</svg>");
    chmod(dir.c_str(), 0755);
}

TEST(OutputFile, EveryFailureHasAGermanReasonNamingTheOutput) {
    EXPECT_EQ(output_problem_text(REPLACE_OK, "Zeichnung"), "");
    for (int outcome = REPLACE_NOT_CREATED; outcome < REPLACE_OUTCOMES; ++outcome) {
        const std::string text = output_problem_text(static_cast<ReplaceOutcome>(outcome), "Zeichnung");
        EXPECT_NE(text.find("Zeichnung"), std::string::npos) << outcome;
        EXPECT_EQ(text.find('%'), std::string::npos) << outcome;
        EXPECT_NE(std::string(replace_texts(static_cast<ReplaceOutcome>(outcome)).emergency), "") << outcome;
        EXPECT_NE(std::string(replace_texts(static_cast<ReplaceOutcome>(outcome)).message_line), "") << outcome;
    }
}

}  // namespace
