// The replacement rule against what another user on the machine can do, and
// against names that stand for an open descriptor: /dev/stdout and the like
// are written into, a name swapped between its check and its use is
// refused, temporary names cannot be guessed, a writer's temporary file is
// judged by its lock, the directory lock never waits long.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "platform/file_replacement.h"
#include "sheet/output_file.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

std::string fd_text(int fd) { return std::to_string(fd); }

TEST(DescriptorNames, AreTheKernelsLinksToThisProcesssDescriptors) {
    const std::string own = "/proc/" + std::to_string(getpid()) + "/fd/4";
    const struct {
        std::string path;
        int fd;
    } cases[] = {
        {"/dev/stdin", 0},       {"/dev/stdout", 1},       {"/dev/stderr", 2},
        {"/dev/fd/1", 1},        {"/dev/fd/17", 17},       {"/proc/self/fd/1", 1},
        {"/proc/thread-self/fd/3", 3}, {own, 4},
        {"/dev/stdout2", -1},    {"/dev/fd/", -1},         {"/dev/fd/1x", -1},
        {"/dev/fd/-1", -1},      {"/proc/self/fd/1/x", -1}, {"dev/stdout", -1},
        {"/proc/999999999/fd/1", -1}, {"/dev/fd/99999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(named_descriptor(c.path.c_str()), c.fd) << c.path;
}

// A file open for appending, as `>> log` opens it, under every name of its
// descriptor: what stood in it stays, the new text comes after it, and the
// file is the same file (not replaced by a new one).
TEST(DescriptorOutput, AppendsWhereTheDescriptorAppendsAndReplacesNothing) {
    const std::string dir = make_temp_dir();
    const std::string log = dir + "log";
    write_file(log, "alt\n");
    struct stat before;
    ASSERT_EQ(stat(log.c_str(), &before), 0);
    const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    std::string expected = "alt\n";
    for (const std::string& name : {"/dev/fd/" + fd_text(fd), "/proc/self/fd/" + fd_text(fd)}) {
        EXPECT_EQ(write_output_file(name.c_str(), "neu\n", OutputTarget::NAMED).outcome, REPLACE_OK) << name;
        expected += "neu\n";
    }
    close(fd);
    EXPECT_EQ(read_file(log), expected);
    struct stat after;
    ASSERT_EQ(stat(log.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"log"}));
}

TEST(DescriptorOutput, WritesIntoAPipeAndRefusesAClosedOrReadOnlyDescriptor) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string name = "/proc/self/fd/" + fd_text(ends[1]);
    EXPECT_EQ(write_output_file(name.c_str(), "<svg/>\n", OutputTarget::NAMED).outcome, REPLACE_OK);
    char bytes[16] = {};
    EXPECT_EQ(read(ends[0], bytes, sizeof bytes), 7);
    EXPECT_STREQ(bytes, "<svg/>\n");
    // The read end is open for reading only; a closed descriptor names nothing.
    const std::string read_end = "/dev/fd/" + fd_text(ends[0]);
    EXPECT_EQ(write_output_file(read_end.c_str(), "x", OutputTarget::NAMED).outcome, REPLACE_NOT_OPEN);
    close(ends[0]);
    close(ends[1]);
    EXPECT_EQ(write_output_file(read_end.c_str(), "x", OutputTarget::NAMED).outcome, REPLACE_NOT_OPEN);
    // Beside a data file a descriptor is no regular file either.
    EXPECT_EQ(write_output_file("/dev/stderr", "x", OutputTarget::BESIDE_DATA).outcome, REPLACE_NOT_ORDINARY);
}

const std::regex TEMPORARY_NAME(R"(.*/ZIEL\.DAT\.tirk-[0-9a-f]{16}\.tmp)");

// Whether another open of the file could take its lock now.
bool lock_is_free(const char* path) {
    const int fd = open(path, O_RDONLY);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
    return free;
}

TEST(TemporaryFiles, HaveNamesNobodyCanGuessAndAreLockedWhileWritten) {
    const std::string dir = make_temp_dir();
    const std::string target = dir + "ZIEL.DAT";
    // Every name the process number would have given is taken.
    const std::string pid = std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt)
        write_file(target + ".tirk-" + pid + "-" + std::to_string(attempt) + ".tmp", "fremd");
    ReplacementFile first, second;
    ASSERT_EQ(begin_replacement(first, target.c_str()), REPLACE_OK);
    ASSERT_EQ(begin_replacement(second, target.c_str()), REPLACE_OK);
    EXPECT_TRUE(std::regex_match(first.temporary_path, TEMPORARY_NAME)) << first.temporary_path;
    EXPECT_TRUE(std::regex_match(second.temporary_path, TEMPORARY_NAME)) << second.temporary_path;
    EXPECT_STRNE(first.temporary_path, second.temporary_path);
    EXPECT_FALSE(lock_is_free(first.temporary_path));
    // A clean-up meanwhile leaves both: their writer lives.
    remove_stale_temporaries(dir.c_str());
    EXPECT_EQ(access(first.temporary_path, F_OK), 0);
    EXPECT_EQ(access(second.temporary_path, F_OK), 0);
    std::fputs("neu", first.stream);
    EXPECT_EQ(finish_replacement(first), REPLACE_OK);
    EXPECT_EQ(read_file(target), "neu");
}

TEST(DirectoryLock, GivesUpWhereAnotherProgramHoldsTheDirectory) {
    const std::string dir = make_temp_dir();
    const int holder = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    {
        DirectoryLock lock(dir.c_str());
        EXPECT_LT(lock.fd, 0);
    }
    close(holder);
    DirectoryLock lock(dir.c_str());
    EXPECT_GE(lock.fd, 0);
}

TEST(FileStamps, SeeARewriteOfTheSameSizeWhoseTimeWasSetBack) {
    const std::string dir = make_temp_dir();
    const std::string path = dir + "DACH.DAT";
    write_file(path, "alt\r\n");
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    FileStamp before;
    ASSERT_TRUE(file_stamp(path.c_str(), before, true));
    // The change time moves at least by the clock's grain.
    usleep(20000);
    write_file(path, "neu\r\n");
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    FileStamp after;
    ASSERT_TRUE(file_stamp(path.c_str(), after, true));
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.modified_seconds, before.modified_seconds);
    EXPECT_FALSE(same_stamp(before, after));
}

// Another user's file and link, as the tests can make them only as root.
std::string needs_a_stranger() {
    return geteuid() == 0 ? "" : "only root can give a file to another user (chown) for this test";
}

TEST(StrangersFiles, AReplacedStrangersFileTakesTheUmasksModeNotItsOwn) {
    const std::string reason = needs_a_stranger();
    if (!reason.empty()) GTEST_SKIP() << reason;
    const std::string dir = make_temp_dir();
    const std::string planted = dir + "FREMD.DAT";
    const std::string own = dir + "EIGEN.DAT";
    write_file(planted, "fremd");
    write_file(own, "eigen");
    ASSERT_EQ(chown(planted.c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chmod(planted.c_str(), 0666), 0);
    ASSERT_EQ(chmod(own.c_str(), 0640), 0);
    const mode_t saved_umask = umask(022);
    for (const std::string& path : {planted, own}) {
        ReplacementFile file;
        ASSERT_EQ(begin_replacement(file, path.c_str()), REPLACE_OK) << path;
        ASSERT_EQ(finish_replacement(file), REPLACE_OK) << path;
    }
    umask(saved_umask);
    struct stat info;
    ASSERT_EQ(stat(planted.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(info.st_uid, 0u);
    ASSERT_EQ(stat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// In a shared sticky directory another user swaps a pipe the user named for
// a link to the user's own file, as fast as it can, while the user writes
// into the pipe again and again: the file never changes, for the link is
// never followed, whether the check or only the open meets it.
TEST(StrangersFiles, APipeSwappedForAStrangersLinkBetweenCheckAndOpenIsNeverFollowed) {
    const std::string reason = needs_a_stranger();
    if (!reason.empty()) GTEST_SKIP() << reason;
    const std::string dir = make_temp_dir();
    const std::string shared = dir + "gemeinsam/";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    const std::string victim = dir + "OPFER.DAT";
    write_file(victim, "bleibt\r\n");
    const std::string name = shared + "rohr.svg";
    const std::string kept_pipe = shared + "rohr-ablage";
    ASSERT_EQ(mkfifo(kept_pipe.c_str(), 0666), 0);
    const int reader = open(kept_pipe.c_str(), O_RDWR | O_NONBLOCK);  // always a reader, never a full pipe
    ASSERT_GE(reader, 0);
    ASSERT_EQ(link(kept_pipe.c_str(), name.c_str()), 0);
    std::atomic<bool> done{false};
    std::thread stranger([&] {
        for (int round = 0; !done; ++round) {
            const std::string next = shared + "neu" + std::to_string(round % 2);
            if (round % 2 == 0) {
                symlink(victim.c_str(), next.c_str());
                lchown(next.c_str(), NOBODY, NOBODY);
            } else {
                link(kept_pipe.c_str(), next.c_str());
            }
            rename(next.c_str(), name.c_str());
        }
    });
    char drained[4096];
    for (int i = 0; i < 2000; ++i) {
        const ReplaceOutcome outcome = write_output_file(name.c_str(), "<svg/>\n", OutputTarget::NAMED).outcome;
        EXPECT_TRUE(outcome == REPLACE_OK || outcome == REPLACE_LINK_REFUSED || outcome == REPLACE_NAME_CHANGED ||
                    outcome == REPLACE_NOT_CREATED)
            << outcome;
        while (read(reader, drained, sizeof drained) > 0) {
        }
    }
    done = true;
    stranger.join();
    close(reader);
    EXPECT_EQ(read_file(victim), "bleibt\r\n");
}

TEST(StrangersFiles, AWayThroughAStrangersLinkInASharedDirectoryIsSeen) {
    const std::string dir = make_temp_dir();
    const std::string shared = dir + "gemeinsam";
    ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir((dir + "ziel").c_str(), 0700), 0);
    ASSERT_EQ(symlink((dir + "ziel").c_str(), (shared + "/eigen").c_str()), 0);
    ASSERT_EQ(symlink("gemeinsam", (dir + "weg").c_str()), 0);
    for (const std::string& path : {dir + "ziel", shared + "/eigen", shared + "/eigen/", dir + "weg/eigen/."})
        EXPECT_FALSE(path_passes_refused_link(path.c_str())) << path;
    const std::string reason = needs_a_stranger();
    if (!reason.empty()) GTEST_SKIP() << reason;
    ASSERT_EQ(symlink((dir + "ziel").c_str(), (shared + "/fremd").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/fremd").c_str(), NOBODY, NOBODY), 0);
    for (const std::string& path : {shared + "/fremd", shared + "/fremd/", dir + "weg/fremd", dir + "weg/../gemeinsam/fremd"})
        EXPECT_TRUE(path_passes_refused_link(path.c_str())) << path;
}

TEST(OutputFiles, PagesTakeTheirNamesOnlyWhenEveryPageIsComplete) {
    const std::string dir = make_temp_dir();
    const std::vector<std::string> paths = {dir + "OUT.svg", dir + "OUT-2.svg", dir + "OUT-3.svg"};
    write_file(paths[0], "alt 1");
    write_file(paths[1], "alt 2");
    ASSERT_EQ(mkdir(paths[2].c_str(), 0700), 0);
    const OutputResult failed = write_output_files(paths, {"neu 1", "neu 2", "neu 3"}, OutputTarget::NAMED);
    EXPECT_EQ(failed.outcome, REPLACE_NOT_ORDINARY);
    EXPECT_EQ(failed.failed, 2u);
    EXPECT_EQ(read_file(paths[0]), "alt 1");
    EXPECT_EQ(read_file(paths[1]), "alt 2");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"OUT.svg", "OUT-2.svg", "OUT-3.svg"}));
    ASSERT_EQ(rmdir(paths[2].c_str()), 0);
    EXPECT_TRUE(write_output_files(paths, {"neu 1", "neu 2", "neu 3"}, OutputTarget::NAMED).written());
    for (int page = 0; page < 3; ++page) EXPECT_EQ(read_file(paths[page]), "neu " + std::to_string(page + 1));
}

}  // namespace
