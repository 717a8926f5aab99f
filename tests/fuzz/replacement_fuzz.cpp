// Every file TIRK replaces, against whatever stands under its name and
// against a failing disk: the file menu's save, the emergency copy, DIR.FIL
// and the drawing sheet run in a data directory whose names hold regular
// files, other writers' files, links (also a stranger's, where the tests run
// as root), pipes and directories, with the directory sticky or read-only and
// a fault injected into creating, syncing or renaming. Nothing outside the
// scratch directory is written; no pipe, directory or link that is not
// followed changes; after a failure every file is as it was; no temporary
// file is left. Another program may change what stands under a name between
// TIRK's check and its use (just before one of its opens); a name may be a
// link to /proc/self/fd/N, and the sheet goes to /proc/self/fd/N too: what
// an open descriptor leads to is only ever appended to, and no regular file
// is ever written in place.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands/sheet_command.h"
#include "ui/program_state.h"
#include "e2e/support/process_run.h"
#include "fuzz/fuzz_support.h"
#include "screens/edited_tables.h"
#include "platform/terminal.h"
#include "screens/data_file.h"
#include "app/emergency_save.h"
#include "screens/file_menu.h"
#include "support/tirk_harness.h"

namespace {

constexpr uid_t STRANGER = 65534;
const char* const NAMES[] = {"ZIEL.DAT", "NOTFALL.DAT", "NOTFALL1.DAT", "DIR.FIL", "HAUS.svg"};

enum Standing {
    NOTHING, OLD_FILE, NEW_FILE, LINK_TO_FILE, LINK_TO_FIFO, FIFO, DANGLING_LINK, DIRECTORY, LINK_TO_LINK,
    STRANGERS_FILE, STRANGERS_LINK, LINK_TO_DESCRIPTOR, STANDINGS
};

// A file open for appending, as `>> log` opens it, that the name of a
// descriptor (/proc/self/fd/N) leads to.
constexpr char LOG_NAME[] = "protokoll";
int log_fd = -1;
// Readers of every pipe, so that writing into one never waits.
std::vector<int> pipe_readers;

void hold_reader(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) pipe_readers.push_back(fd);
}

void drop_readers() {
    char drained[4096];
    for (int fd : pipe_readers) {
        while (read(fd, drained, sizeof drained) > 0) {
        }
        close(fd);
    }
    pipe_readers.clear();
}

void put(Standing standing, const std::string& path, const std::string& elsewhere) {
    const bool root = geteuid() == 0;
    switch (standing) {
        case NOTHING:
        case STANDINGS: break;
        case OLD_FILE: {
            write_whole_file(path, reinterpret_cast<const uint8_t*>("alt\r\n"), 5);
            const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
            utimensat(AT_FDCWD, path.c_str(), old, 0);
            break;
        }
        case NEW_FILE: write_whole_file(path, reinterpret_cast<const uint8_t*>("neu\r\n"), 5); break;
        case LINK_TO_FILE: symlink((elsewhere + "datei").c_str(), path.c_str()); break;
        case LINK_TO_FIFO: symlink((elsewhere + "rohr").c_str(), path.c_str()); break;
        case FIFO: mkfifo(path.c_str(), 0600); break;
        case DANGLING_LINK: symlink((elsewhere + "fehlt").c_str(), path.c_str()); break;
        case DIRECTORY: mkdir(path.c_str(), 0700); break;
        case LINK_TO_LINK: symlink((elsewhere + "weiter").c_str(), path.c_str()); break;
        case STRANGERS_FILE:
            write_whole_file(path, reinterpret_cast<const uint8_t*>("fremd\r\n"), 7);
            if (root) chown(path.c_str(), STRANGER, STRANGER);
            break;
        case STRANGERS_LINK:
            symlink((elsewhere + "fremdziel").c_str(), path.c_str());
            if (root) lchown(path.c_str(), STRANGER, STRANGER);
            break;
        case LINK_TO_DESCRIPTOR: symlink(("/proc/self/fd/" + std::to_string(log_fd)).c_str(), path.c_str()); break;
    }
    hold_reader(path);
}

// What stands at every name below the scratch directory: its kind, its link
// text or contents, and its owner.
struct Entry {
    char kind;  // 'f' file, 'l' link, 'd' directory, 'p' pipe, '?' other
    std::string detail;
    uid_t owner;
    ino_t inode;
    bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> survey(const std::string& root) {
    std::map<std::string, Entry> entries;
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        const std::string path = it->path();
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) continue;
        Entry entry{'?', "", info.st_uid, info.st_ino};
        if (S_ISREG(info.st_mode)) entry = {'f', read_whole_file(path), info.st_uid, info.st_ino};
        if (S_ISDIR(info.st_mode)) entry.kind = 'd';
        if (S_ISFIFO(info.st_mode)) entry.kind = 'p';
        if (S_ISLNK(info.st_mode)) {
            char text[PATH_MAX];
            ssize_t length = readlink(path.c_str(), text, sizeof text);
            entry = {'l', std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0), info.st_uid,
                     info.st_ino};
        }
        entries[path] = entry;
    }
    return entries;
}

void run_outputs(const std::string& data_dir, char* report) {
    save_data_file("ZIEL");
    Keys keys;
    keys.f(4);
    for (int i = 0; i < 4; ++i) keys.enter();
    keyboard_clear_script();
    script(keys);
    run_until_keys_end(file_menu);
    char* error_text = nullptr;
    std::size_t error_size = 0;
    std::FILE* errors = open_memstream(&error_text, &error_size);
    write_sheet_of_file((data_dir + "HAUS.DAT").c_str(), nullptr, errors);
    // Named by the user: a pipe there is written into, and so is what a
    // link to a descriptor leads to.
    write_sheet_of_file((data_dir + "HAUS.DAT").c_str(), (data_dir + "HAUS.svg").c_str(), errors);
    write_sheet_of_file((data_dir + "HAUS.DAT").c_str(), ("/proc/self/fd/" + std::to_string(log_fd)).c_str(), errors);
    std::fclose(errors);
    std::free(error_text);
    state.data_changed = true;
    emergency_save(report, SIGNAL_END_REPORT_SIZE);
}

// `shared`: the data directory was sticky and writable by everyone, and the
// tests run as root, so that a stranger's link there must not be followed.
// `swapped`: the name another program changed meanwhile, which is not
// compared; `log`: the file an open descriptor leads to.
void compare(const std::map<std::string, Entry>& before, const std::map<std::string, Entry>& after, bool failing,
             bool shared, const std::string& elsewhere, const std::string& swapped, const std::string& log) {
    const std::string strangers_target = elsewhere + "fremdziel";
    if (shared && !(after.at(strangers_target) == before.at(strangers_target)))
        finding("a stranger's link in a shared directory was followed");
    for (const auto& [path, entry] : before) {
        if (path == swapped) continue;
        auto now = after.find(path);
        const bool gone = now == after.end();
        if (path == log) {
            if (gone || now->second.inode != entry.inode || now->second.detail.rfind(entry.detail, 0) != 0)
                finding("what a descriptor leads to was not appended to", path);
        } else if (entry.kind == 'p' || entry.kind == 'd') {
            if (gone || !(now->second == entry)) finding("a pipe or directory was replaced or removed", path);
        } else if (entry.kind == 'l' && !gone && now->second.kind == 'l' && !(now->second == entry)) {
            finding("a link was changed", path);
        } else if (entry.kind == 'l' && (gone || now->second.kind != 'f')) {
            if (gone || now->second.kind != 'l') finding("a link became something else than a file", path);
        } else if (failing && entry.kind == 'f' && (gone || !(now->second == entry))) {
            finding("a file changed although every write failed", path);
        } else if (entry.kind == 'f' && !gone && now->second.inode == entry.inode && !(now->second == entry)) {
            finding("a regular file was written in place", path);
        }
    }
    for (const auto& [path, entry] : after)
        if (path.find(".tirk-") != std::string::npos) finding("a temporary file was left", path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    silence_standard_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const std::string& scratch = scratch_dir();
    empty_directory(scratch);
    const std::string data_dir = scratch + "daten/";
    const std::string elsewhere = scratch + "anderswo/";
    mkdir(data_dir.c_str(), 0700);
    mkdir(elsewhere.c_str(), 0700);
    write_whole_file(elsewhere + "datei", reinterpret_cast<const uint8_t*>("anderswo\r\n"), 10);
    write_whole_file(elsewhere + "fremdziel", reinterpret_cast<const uint8_t*>("anderswo\r\n"), 10);
    mkfifo((elsewhere + "rohr").c_str(), 0600);
    hold_reader(elsewhere + "rohr");
    symlink((elsewhere + "datei").c_str(), (elsewhere + "weiter").c_str());
    const std::string log = elsewhere + LOG_NAME;
    write_whole_file(log, reinterpret_cast<const uint8_t*>("alt\n"), 4);
    log_fd = open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);

    start_fresh(data_dir);
    append_point();
    append_plane();
    save_data_file("HAUS");
    for (int i = 0; i < 5; ++i) put(static_cast<Standing>(data[i] % STANDINGS), data_dir + NAMES[i], elsewhere);
    const int directory_mode = data[5] % 3;
    if (directory_mode == 1) chmod(data_dir.c_str(), 01777);
    if (directory_mode == 2) chmod(data_dir.c_str(), 0500);
    const InjectedFault fault = static_cast<InjectedFault>(data[6] % 4);
    const int errors[] = {ENOSPC, EIO, EDQUOT, EROFS};
    const bool size_limited = data[7] >= 0xF0;

    const std::map<std::string, Entry> before = survey(scratch);
    // Every file held open, so that no new file can get the number of one
    // that a replacement removed, which would look like a write in place.
    std::vector<int> pinned;
    for (const auto& [path, entry] : before)
        if (entry.kind == 'f') pinned.push_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    char report[SIGNAL_END_REPORT_SIZE];
    std::string swapped;
    {
        GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, scratch);
        inject_fault(fault, errors[data[7] % 4]);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (size_limited) {
            // A write beyond the limit then fails as on a full disk, instead
            // of ending the process (the fuzzer's own handler would).
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(data[7] % 16), unlimited.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Another program changes what stands under one name just before
        // one of the opens, between the check of a name and its use.
        if (size >= 11) {
            const std::string path = data_dir + NAMES[data[9] % 5];
            const Standing standing = static_cast<Standing>(data[10] % STANDINGS);
            swapped = path;
            before_a_write_open(data[8] % 6, [path, standing, elsewhere] {
                // Where the directory refuses writes (as it does to an
                // ordinary user, not to root) the other program cannot
                // change the name either; writing to it then would go
                // through the link that still stands there.
                std::error_code failed;
                std::filesystem::remove_all(path, failed);
                if (failed || std::filesystem::symlink_status(path, failed).type() != std::filesystem::file_type::not_found)
                    return;
                put(standing, path, elsewhere);
            });
        }
        run_outputs(data_dir, report);
        setrlimit(RLIMIT_FSIZE, &unlimited);
    }
    chmod(data_dir.c_str(), 0700);
    // Syncs are skipped under the guard, so a failing sync alone fails nothing
    // the code could see but through the sync itself.
    const bool failing = fault == InjectedFault::CREATE_FAILS || fault == InjectedFault::SYNC_FAILS ||
                         fault == InjectedFault::RENAME_FAILS || size_limited;
    const std::map<std::string, Entry> after = survey(scratch);
    for (int fd : pinned) close(fd);
    drop_readers();
    close(log_fd);
    compare(before, after, failing, directory_mode == 1 && geteuid() == 0, elsewhere, swapped, log);
    return 0;
}
