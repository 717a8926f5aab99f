/*
 * Puts wrappers in front of the calls that open, rename, remove and sync files, and lets
 * file-scope state decide how they end. A GuardedWrites object sets directory and mode; while it
 * lives, write_allowed compares the real parent of a path with that directory, and an injected
 * fault or a pending change can step in before the real call. There is one such state per process,
 * so guards do not nest: the end of one switches the checks off and drops fault and change.
 * Violations and failed setup go to finding, which removes the scratch directory and aborts.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// mkdtemp wants the six X at the very end, so scratch_dir drops the last slash for the call and
// puts it back afterwards.
constexpr const char* SCRATCH_NAME = "/tirk-fuzz-XXXXXX/";

struct Scratch {
    std::string dir;  // "" until it is made
    void remove() {
        std::error_code ignored;
        if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
    }
    ~Scratch() { remove(); }
} scratch;

// Trailing slashes go because the scratch name starts with one: "/var/tmp//" becomes "/var/tmp". A
// lone "/" stays, and an unset or empty TMPDIR gives /tmp.
std::string temp_root() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string root = tmpdir != nullptr ? tmpdir : "";
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root.empty() ? "/tmp" : root;
}

WriteGuard guard_mode = WriteGuard::OFF;
std::string guard_root;        // real path of the guarded directory, ending in '/'
std::string findings_prefix;   // absolute start of the paths of the fuzzer's findings

std::string current_dir() {
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) != nullptr ? cwd : "/";
}

std::string absolute(const char* path) {
    return path[0] == '/' ? std::string(path) : current_dir() + "/" + path;
}

// The real path of the directory that would hold `path`'s last component;
// "" when that directory does not exist (then nothing can be made there).
std::string real_parent(const char* path) {
    std::string full = absolute(path);
    std::size_t slash = full.rfind('/');
    std::string last = full.substr(slash + 1);
    // A path ending in a slash, "." or ".." names a directory itself, so the whole of it is
    // resolved; "/a/b/.." would otherwise be judged as "/a/b/".
    std::string parent = last.empty() || last == "." || last == ".." ? full : full.substr(0, slash + 1);
    char* real = realpath(parent.c_str(), nullptr);
    // Failures other than a missing directory, such as a loop of links, count as "/", which lies
    // outside a guarded directory below it.
    if (real == nullptr) return errno == ENOENT || errno == ENOTDIR ? "" : "/";
    std::string result = std::string(real) + "/";
    std::free(real);
    return result;
}

// A file that the fuzzer itself writes on a finding: under the findings
// prefix, named by the kind of the finding. The code under test never makes
// such names, so the fuzzer cannot steer it through this gap.
bool is_fuzzer_finding(const char* path) {
    std::string full = absolute(path);
    if (findings_prefix.empty() || full.compare(0, findings_prefix.size(), findings_prefix) != 0) return false;
    std::string name = full.substr(findings_prefix.size());
    // The prefix need not end in a slash: with "/w/out/x" the file "/w/out/xcrash-1" matches,
    // while "/w/out/x/crash-1" leaves a slash in the name and does not.
    if (name.find('/') != std::string::npos) return false;
    for (const char* kind : {"crash-", "leak-", "timeout-", "oom-", "slow-unit-"})
        if (name.rfind(kind, 0) == 0) return true;
    return false;
}

// Whether the call on `path` may go ahead; sets errno where it may not.
bool write_allowed(const char* path) {
    if (guard_mode == WriteGuard::OFF) return true;
    if (is_fuzzer_finding(path)) return true;
    std::string parent = real_parent(path);
    // Both sides end in a slash, so "/tmp/ab/" does not pass as part of "/tmp/a/". An empty parent
    // may pass because the real call then fails with its own error.
    if (parent.empty() || parent.compare(0, guard_root.size(), guard_root) == 0) return true;
    if (guard_mode == WriteGuard::ABORT_OUTSIDE) finding("a file written outside the scratch directory", path);
    errno = EACCES;
    return false;
}

InjectedFault injected = InjectedFault::NONE;
int injected_error = 0;
std::function<void()> pending_change;
int opens_before_change = 0;

// Runs the pending change when its open has come.
void change_when_due() {
    // The count is compared before it is lowered: with a skip of 2 the first two opens see 2 and 1
    // and pass, the third sees 0 and runs the change.
    if (!pending_change || opens_before_change-- > 0) return;
    std::function<void()> change = std::move(pending_change);
    // Cleared before the call, so that files the change itself opens for writing do not start it
    // again.
    pending_change = nullptr;
    change();
}

// Whether the injected fault hits this call; sets errno when it does.
bool fault_hits(InjectedFault call) {
    if (guard_mode == WriteGuard::OFF || injected != call) return false;
    errno = injected_error;
    return true;
}

// The path a name relative to a directory descriptor stands for.
std::string path_at(int directory, const char* name) {
    if (directory == AT_FDCWD || name[0] == '/') return name;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
    char target[PATH_MAX];
    ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0) return name;
    return std::string(target, static_cast<std::size_t>(length)) + "/" + name;
}

// O_RDONLY is 0 and has no bit to test. O_CREAT and O_TRUNC count even without write access, since
// they make or empty a file.
bool opens_for_writing(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

bool mode_writes(const char* mode) { return std::strpbrk(mode, "wa+") != nullptr; }

}  // namespace

const std::string& scratch_dir() {
    if (scratch.dir.empty()) {
        std::string pattern = temp_root() + SCRATCH_NAME;
        std::vector<char> buffer(pattern.begin(), pattern.end() - 1);
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr) finding("no scratch directory", std::strerror(errno));
        scratch.dir = std::string(buffer.data()) + "/";
    }
    return scratch.dir;
}

void empty_directory(const std::string& dir) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void write_whole_file(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const std::string& scratch_dir_with_file(const char* name, const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir();
    empty_directory(dir);
    write_whole_file(dir + name, data, size);
    return dir;
}

void copy_whole_file(const std::string& from, const std::string& to) {
    std::error_code error;
    // A signal the target raised for itself may still be arriving and
    // interrupt the copy: that is no finding, the copy is tried again.
    for (int tries = 0; tries < 100; ++tries) {
        error.clear();
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
        if (error != std::errc::interrupted) break;
    }
    if (error) finding("cannot copy a seed file", from + ": " + error.message());
}

GuardedWrites::GuardedWrites(WriteGuard mode, const std::string& root) {
    // Links in the root are resolved as in real_parent; a temporary directory reached through a
    // link would not match otherwise.
    char* real = realpath(root.c_str(), nullptr);
    if (real == nullptr) finding("the guarded directory does not exist", root);
    guard_root = std::string(real) + "/";
    std::free(real);
    guard_mode = mode;
}

GuardedWrites::~GuardedWrites() {
    guard_mode = WriteGuard::OFF;
    injected = InjectedFault::NONE;
    pending_change = nullptr;
}

void before_a_write_open(int skip, std::function<void()> change) {
    opens_before_change = skip;
    pending_change = std::move(change);
}

void inject_fault(InjectedFault fault, int error) {
    injected = fault;
    injected_error = error;
}

void allow_fuzzer_findings(int argc, char** argv) {
    const std::string option = "-artifact_prefix=";
    // Made absolute at start, so a later chdir does not move it. When the option is repeated, the
    // last one wins.
    findings_prefix = current_dir() + "/";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option.c_str(), option.size()) == 0)
            findings_prefix = absolute(argv[i] + option.size());
}

void silence_standard_output() {
    int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) finding("no /dev/null");
    close(null);
}

void feed_standard_input(const uint8_t* data, std::size_t size) {
    int ends[2];
    if (pipe(ends) != 0) finding("no pipe", std::strerror(errno));
    // Nobody reads until this returns, so the bytes have to fit into the pipe's buffer. Closing
    // the write end afterwards gives the reader its end of file.
    if (size > 0 && write(ends[1], data, size) != static_cast<ssize_t>(size)) finding("input too large for a pipe");
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
}

void finding(const char* what, const std::string& detail) {
    // Off first: a guarded call made during the clean-up could otherwise lead back here.
    guard_mode = WriteGuard::OFF;
    // The fuzzer ends without the destructors of an orderly exit.
    scratch.remove();
    std::fprintf(stderr, "\n*** fuzz finding: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

// The wrapped calls (the linker's --wrap sends the code's calls here).
extern "C" {
int __real_open(const char* path, int flags, ...);
std::FILE* __real_fopen(const char* path, const char* mode);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_mkstemp(char* pattern);
int __real_fsync(int fd);
int __real_renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags);
int __real_unlinkat(int dir, const char* path, int flags);

int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (opens_for_writing(flags) && !write_allowed(path)) return -1;
    // After the check, so refused opens do not use up the skip, and before the real open, which
    // must meet the changed directory.
    if (opens_for_writing(flags) && guard_mode != WriteGuard::OFF) change_when_due();
    if ((flags & O_CREAT) != 0 && fault_hits(InjectedFault::CREATE_FAILS)) return -1;
    return __real_open(path, flags, mode);
}

std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (mode_writes(mode) && !write_allowed(path)) return nullptr;
    return __real_fopen(path, mode);
}

int __wrap_rename(const char* from, const char* to) {
    // Both names are checked, since one vanishes and the other may be replaced. A refusal comes
    // before the injected fault and keeps its EACCES.
    if (!write_allowed(from) || !write_allowed(to) || fault_hits(InjectedFault::RENAME_FAILS)) return -1;
    return __real_rename(from, to);
}

int __wrap_renameat2(int from_dir, const char* from, int to_dir, const char* to, unsigned flags) {
    if (!write_allowed(path_at(from_dir, from).c_str()) || !write_allowed(path_at(to_dir, to).c_str()) ||
        fault_hits(InjectedFault::RENAME_FAILS))
        return -1;
    return __real_renameat2(from_dir, from, to_dir, to, flags);
}

int __wrap_unlinkat(int dir, const char* path, int flags) {
    return write_allowed(path_at(dir, path).c_str()) ? __real_unlinkat(dir, path, flags) : -1;
}

int __wrap_unlink(const char* path) { return write_allowed(path) ? __real_unlink(path) : -1; }

// The X are not yet filled in here, which is enough: they stand in the last component, and the
// check resolves the parent.
int __wrap_mkstemp(char* pattern) { return write_allowed(pattern) ? __real_mkstemp(pattern) : -1; }

// The fault is asked first, since a guarded sync otherwise reports success without reaching the
// disk.
int __wrap_fsync(int fd) {
    if (fault_hits(InjectedFault::SYNC_FAILS)) return -1;
    return guard_mode == WriteGuard::OFF ? __real_fsync(fd) : 0;
}
}
