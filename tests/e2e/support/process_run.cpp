/*
 * Runs a program with its three standard streams on pipes and gathers its output and exit status,
 * and offers small helpers for files, environment and shell quoting. run_process creates the pipes
 * and forks; the child becomes the program in exec_child, while the parent lets pump feed the
 * input and collect both outputs until they close or the deadline passes. Only then is the child
 * reaped, so a program that fills a pipe cannot block against a waiting parent. A program that
 * overruns is killed and marked as timed out.
 */
#include "e2e/support/process_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The pointers lead into the given strings, which must outlive the result unchanged. The closing
// nullptr is the end mark execve needs.
std::vector<char*> as_c_strings(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

int status_to_exit_code(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(char* const* argv, char* const* envp, int in_fd, int out_fd, int err_fd,
                             const char* working_dir) {
    // The pipes are opened close-on-exec, but a copy made by dup2 does not inherit that flag, so
    // exactly these three survive execve.
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(err_fd, 2);
    for (int fd = 3; fd < 256; ++fd) close(fd);
    // The test process may ignore or block signals; the program must not
    // inherit that.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGQUIT}) signal(sig, SIG_DFL);
    // Failures after the fork reach the caller only as status 126 or 127, with started still true.
    // _exit leaves the stdio buffers copied from the parent unflushed.
    if (working_dir[0] != '\0' && chdir(working_dir) != 0) _exit(126);
    execve(argv[0], argv, envp);
    _exit(127);
}

// Moves what the pipes carry into the strings and writes the input, until
// both output pipes are closed or the deadline passes.
bool pump(int out_fd, int err_fd, int in_fd, const std::string& input, ProcessResult& result,
          std::chrono::steady_clock::time_point deadline) {
    std::size_t written = 0;
    // Without input the pipe is closed at once, so the program reads end of file and does not
    // wait.
    if (input.empty() && in_fd >= 0) {
        close(in_fd);
        in_fd = -1;
    }
    int open_outputs = 2;
    // poll skips entries with a negative descriptor; setting -1 is how a closed pipe drops out.
    pollfd fds[3] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
    while (open_outputs > 0) {
        auto left = std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        fds[2].fd = in_fd;
        int ready = poll(fds, 3, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, also a mere hang-up: it returns 0 and closes the entry.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_outputs;
            }
        }
        if (in_fd >= 0 && fds[2].revents != 0) {
            ssize_t n = write(in_fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // A program may close its input early. The failed write then just drops the rest,
            // provided SIGPIPE is ignored, as run_process arranges.
            if (n < 0 || written == input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    return true;
}

}  // namespace

ProcessResult run_process(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                          const std::string& input, const std::string& working_dir, Milliseconds timeout) {
    ProcessResult result;
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) != 0) return result;
    if (pipe2(out_pipe, O_CLOEXEC) != 0) return result;
    if (pipe2(err_pipe, O_CLOEXEC) != 0) return result;
    std::vector<char*> c_argv = as_c_strings(argv);
    std::vector<char*> c_env = as_c_strings(env);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    pid_t pid = fork();
    if (pid == 0) exec_child(c_argv.data(), c_env.data(), in_pipe[0], out_pipe[1], err_pipe[1], working_dir.c_str());
    // The parent's copies of the write ends must go, or pump would never see end of file.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (pid < 0) {
        close(in_pipe[1]);
        close(out_pipe[0]);
        close(err_pipe[0]);
        return result;
    }
    // Holds for the whole test process from here on; exec_child restores the default in later
    // children.
    signal(SIGPIPE, SIG_IGN);
    result.started = true;
    bool finished = pump(out_pipe[0], err_pipe[0], in_pipe[1], input, result, deadline);
    if (!finished) {
        result.timed_out = true;
        kill(pid, SIGKILL);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exit_status = status_to_exit_code(status);
    return result;
}

std::vector<std::string> inherited_environment(const std::vector<std::string>& prefixes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        for (const std::string& prefix : prefixes)
            if (std::strncmp(*entry, prefix.c_str(), prefix.size()) == 0) {
                // One match is enough; the break keeps an entry that fits several prefixes from
                // appearing twice.
                entries.emplace_back(*entry);
                break;
            }
    return entries;
}

std::string make_scratch_dir(const char* purpose) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("tirk-") + purpose + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place and so needs a writable, terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) return "";
    return buffer.data();
}

void remove_tree(const std::string& path) {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

std::string shell_quoted(const std::string& text) {
    std::string quoted = "'";
    // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A missing file gives "" just like an empty one; file_exists tells them apart.
std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool file_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
