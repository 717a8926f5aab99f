// `-o -`, `-o /dev/stdout`, `-o /dev/fd/1` and `-o /proc/self/fd/1` as a
// user's shell runs them, as an ordinary user: into a pipe, and into a file
// opened with `>>`, whose contents stay in front of what TIRK appends. The
// names stay what they are, and a closed descriptor ends with status 2.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"
#include "support/ordinary_user.h"

namespace {

const std::vector<std::string> DESCRIPTOR_FORMS = {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"};

// The program and a data file where the user "nobody" can reach them,
// whatever the clone's path allows.
struct ReachableCopies {
    ScratchDir dir{"descriptor-output"};
    std::string program = dir.path + "/tirk";
    std::string data = dir.path + "/E.DAT";
    ReachableCopies() {
        std::filesystem::copy_file(TIRK_BINARY, program);
        std::filesystem::copy_file(TIRK_SOURCE_DIR "/data/EINFACH.DAT", data);
        chmod(dir.path.c_str(), 0777);
        chmod(program.c_str(), 0755);
        chmod(data.c_str(), 0644);
    }
};

struct UserRun {
    int status = -1;
    std::string out;  // what came through the pipe, when standard output was one
};

// Runs the program as an ordinary user with standard output a pipe, or the
// file `append_to` opened for appending as `>>` opens it.
UserRun run_as_ordinary_user(const std::vector<std::string>& arguments, const std::string& append_to = "") {
    int ends[2];
    UserRun run;
    if (pipe(ends) != 0) return run;
    std::vector<std::string> env = inherited_environment({"ASAN_", "UBSAN_", "LSAN_"});
    env.push_back("PATH=/usr/bin:/bin");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (!become_ordinary_user()) _exit(125);
        const int out = append_to.empty() ? ends[1] : open(append_to.c_str(), O_WRONLY | O_APPEND);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0) _exit(126);
        close(ends[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv, envp;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(ends[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

std::string unavailable(const ReachableCopies& copies) {
    return ordinary_user_unavailable([&] {
        return access(copies.program.c_str(), X_OK) == 0 && access(copies.data.c_str(), R_OK) == 0;
    });
}

bool is_link(const char* path) {
    struct stat info;
    return lstat(path, &info) == 0 && S_ISLNK(info.st_mode);
}

TEST(DescriptorOutput, EveryFormWritesIntoAPipeAndAppendsToAFile) {
    ReachableCopies copies;
    const std::string reason = unavailable(copies);
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    const std::string log = copies.dir.path + "/log";
    for (const std::string& form : DESCRIPTOR_FORMS) {
        const struct {
            std::vector<std::string> arguments;
            const char* begins;
        } outputs[] = {
            {{copies.program, "--sheet", copies.data, "-o", form}, "<?xml"},
            {{copies.program, "--export", copies.data, "-o", form}, "0\nSECTION"},
            {{copies.program, "--quantities", copies.data, "-o", form}, ""},
        };
        for (const auto& output : outputs) {
            const UserRun piped = run_as_ordinary_user(output.arguments);
            EXPECT_EQ(piped.status, 0) << output.arguments[1] << " -o " << form;
            EXPECT_GT(piped.out.size(), 100u) << output.arguments[1] << " -o " << form;
            EXPECT_EQ(piped.out.rfind(output.begins, 0), 0u) << output.arguments[1] << " -o " << form;

            {
                const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
                ASSERT_EQ(write(fd, "alt\n", 4), 4);
                close(fd);
                chmod(log.c_str(), 0666);
            }
            const UserRun appended = run_as_ordinary_user(output.arguments, log);
            EXPECT_EQ(appended.status, 0) << output.arguments[1] << " -o " << form << " >> log";
            EXPECT_EQ(read_whole_file(log), "alt\n" + piped.out) << output.arguments[1] << " -o " << form << " >> log";
        }
    }
    EXPECT_TRUE(is_link("/dev/stdout"));
    EXPECT_TRUE(is_link("/dev/fd"));
}

// A closed standard output (held by a read-only /dev/null from the start)
// or a descriptor that is not open: status 2 and the reason, for every form.
TEST(DescriptorOutput, AClosedDescriptorEndsWithTwoAndAReason) {
    const std::vector<std::string> runner = {"/bin/sh", "-c", "exec \"$0\" \"$@\" >&- 5>&-"};
    for (const std::string& form : DESCRIPTOR_FORMS) {
        const ProcessResult r = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", form}, runner);
        EXPECT_EQ(r.exit_status, 2) << form << "\n" << r.err;
        EXPECT_NE(r.err.find("TIRK: Die Standardausgabe konnte nicht geschrieben werden."), std::string::npos)
            << form << "\n" << r.err;
    }
    for (const char* form : {"/dev/fd/5", "/proc/self/fd/5"}) {
        const ProcessResult r = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", form}, runner);
        EXPECT_EQ(r.exit_status, 2) << form << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string("TIRK: ") + form +
                             ": Dieser Dateideskriptor ist nicht zum Schreiben offen; die Zeichnung wurde nicht "
                             "geschrieben."),
                  std::string::npos)
            << form << "\n" << r.err;
    }
}

}  // namespace
