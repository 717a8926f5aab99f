#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How often a fresh temporary name is tried when one is taken already.
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;
// The temporary name of a save: the final name, ".tirk-", 16 hexadecimal
// digits from the system's random source, ".tmp". Nobody can guess it, so
// nobody can take it first.
constexpr char TEMPORARY_MARK[] = ".tirk-";
constexpr char TEMPORARY_END[] = ".tmp";
constexpr int TEMPORARY_DIGITS = 16;
// More links in a row than this are taken as a loop, as the system does.
constexpr int MAX_LINK_HOPS = 40;
// The directory lock is tried this often, this far apart: about a second.
constexpr int LOCK_TRIES = 20;
constexpr long LOCK_PAUSE_NANOSECONDS = 50'000'000;

bool copy_path(char (&to)[FILE_PATH_SIZE], const char* from) {
    int length = std::snprintf(to, sizeof to, "%s", from);
    return length >= 0 && length < static_cast<int>(sizeof to);
}

// The directory part of a path, "." for a bare name.
void directory_of(const char* path, char (&directory)[FILE_PATH_SIZE]) {
    copy_path(directory, path);
    char* slash = std::strrchr(directory, '/');
    if (slash == nullptr)
        copy_path(directory, ".");
    else if (slash == directory)
        slash[1] = '\0';
    else
        *slash = '\0';
}

// Makes the rename itself survive a power failure; where the directory
// cannot be synced the file is still complete, so failures are ignored.
void sync_directory_of(const char* path) {
    char directory[FILE_PATH_SIZE];
    directory_of(path, directory);
    int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

unsigned long long random_number() {
    unsigned long long number = 0;
    if (getrandom(&number, sizeof number, 0) == static_cast<ssize_t>(sizeof number)) return number;
    // Without the random source (a very old kernel) the clock still makes a
    // name nobody can know beforehand to the nanosecond.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (static_cast<unsigned long long>(now.tv_nsec) << 20) ^ static_cast<unsigned long long>(now.tv_sec) ^
           (static_cast<unsigned long long>(getpid()) << 44);
}

bool same_identity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the new temporary file fd is still the one under its name, now
// that it is locked: a clean-up that took it between its creation and the
// lock may have removed it.
bool still_named(int fd, const char* path) {
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && lstat(path, &named) == 0 && same_identity(opened, named);
}

// Creates the temporary file under a random name and locks it. A name taken
// already, or a file a clean-up got hold of first, gives way to a new name.
int create_temporary(ReplacementFile& file) {
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        int length = std::snprintf(file.temporary_path, sizeof file.temporary_path, "%s%s%0*llx%s", file.final_path,
                                   TEMPORARY_MARK, TEMPORARY_DIGITS, random_number(), TEMPORARY_END);
        if (length < 0 || length >= static_cast<int>(sizeof file.temporary_path)) {
            file.temporary_path[0] = '\0';
            errno = ENAMETOOLONG;
            return -1;
        }
        // The mode lets the usual umask decide, as for any file the user creates.
        int fd = open(file.temporary_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        // Where the file system has no locks, the file goes unlocked; no
        // clean-up can then take it for stale either.
        const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0;
        if ((locked || errno != EWOULDBLOCK) && still_named(fd, file.temporary_path)) return fd;
        close(fd);
    }
    file.temporary_path[0] = '\0';
    if (errno == EEXIST || errno == EWOULDBLOCK) errno = EEXIST;
    return -1;
}

// The kernel's own rule for links in shared directories: in a directory
// that is sticky and writable by everyone, a link is followed only when it
// belongs to the user or to the directory's owner.
bool kernel_would_follow_in(const char* directory, const struct stat& link) {
    struct stat info;
    if (stat(directory, &info) != 0) return false;
    bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == info.st_uid;
}

bool kernel_would_follow(const char* link_path, const struct stat& link) {
    char directory[FILE_PATH_SIZE];
    directory_of(link_path, directory);
    return kernel_would_follow_in(directory, link);
}

// Where the link at link_path leads: its text, relative to the link's
// directory where it is not absolute.
bool link_destination(const char* link_path, char (&destination)[FILE_PATH_SIZE]) {
    char text[FILE_PATH_SIZE];
    ssize_t length = readlink(link_path, text, sizeof text - 1);
    if (length < 0 || length >= static_cast<ssize_t>(sizeof text - 1)) return false;
    text[length] = '\0';
    if (text[0] == '/') return copy_path(destination, text);
    char directory[FILE_PATH_SIZE];
    directory_of(link_path, directory);
    int written = std::snprintf(destination, sizeof destination, "%s/%s", directory, text);
    return written >= 0 && written < static_cast<int>(sizeof destination);
}

// The number after `prefix` when that is all the rest of the path holds.
int number_after(const char* path, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(path, prefix, length) != 0) return -1;
    const char* digits = path + length;
    if (*digits < '0' || *digits > '9' || std::strlen(digits) > 9) return -1;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    return *end == '\0' ? static_cast<int>(number) : -1;
}


// What a replacement of path takes the place of, following links hop by hop
// under the rule. The final path is the name itself where nothing stands
// there or a link leads nowhere (the new file then takes the link's place),
// or the file the links lead to; `checked` is what stood there.
enum Target {
    TARGET_FREE, TARGET_ORDINARY, TARGET_SPECIAL, TARGET_DIRECTORY, TARGET_DESCRIPTOR, TARGET_LINK_REFUSED,
    TARGET_UNKNOWN
};

struct Found {
    Target target;
    struct stat checked;  // TARGET_ORDINARY, TARGET_SPECIAL
    int descriptor;       // TARGET_DESCRIPTOR
};

Found find_target(const char* path, LinkRule links, char (&final_path)[FILE_PATH_SIZE]) {
    Found found{TARGET_UNKNOWN, {}, -1};
    if (!copy_path(final_path, path)) {
        errno = ENAMETOOLONG;
        return found;
    }
    char current[FILE_PATH_SIZE];
    copy_path(current, path);
    for (int hop = 0; hop <= MAX_LINK_HOPS; ++hop) {
        found.descriptor = named_descriptor(current);
        if (found.descriptor >= 0) {
            found.target = TARGET_DESCRIPTOR;
            return found;
        }
        struct stat& info = found.checked;
        if (lstat(current, &info) != 0) {
            found.target = errno == ENOENT ? TARGET_FREE : TARGET_UNKNOWN;
            return found;
        }
        if (S_ISLNK(info.st_mode)) {
            if (links == LinkRule::NEVER || !kernel_would_follow(current, info)) {
                found.target = TARGET_LINK_REFUSED;
                return found;
            }
            char next[FILE_PATH_SIZE];
            if (!link_destination(current, next)) return found;
            copy_path(current, next);
            continue;
        }
        if (hop > 0) {
            // The file the links lead to, by its own name.
            char* resolved = realpath(current, nullptr);
            copy_path(final_path, resolved != nullptr ? resolved : current);
            std::free(resolved);
        }
        if (S_ISREG(info.st_mode))
            found.target = TARGET_ORDINARY;
        else
            found.target = S_ISDIR(info.st_mode) ? TARGET_DIRECTORY : TARGET_SPECIAL;
        return found;
    }
    errno = ELOOP;
    return found;
}

ReplaceOutcome stream_onto(ReplacementFile& file, int fd) {
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
        close(fd);
        return REPLACE_NOT_CREATED;
    }
    file.into_special = true;
    return REPLACE_OK;
}

// A pipe that no reader holds open yet: opened by its name without
// following a link and without writing (O_PATH), checked, and then opened
// for writing through that very descriptor, which waits for a reader.
int open_waiting_pipe(const char* path, const struct stat& checked) {
    const int held = open(path, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0) return -1;
    struct stat opened;
    int fd = -1;
    if (fstat(held, &opened) == 0 && same_identity(opened, checked) && S_ISFIFO(opened.st_mode)) {
        char through[40];
        std::snprintf(through, sizeof through, "/proc/self/fd/%d", held);
        fd = open(through, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } else {
        errno = ESTALE;
    }
    const int error = errno;
    close(held);
    errno = error;
    return fd;
}

// Opens a pipe or device the user named for writing into it directly: never
// through a link that took its place, never waiting on a pipe swapped in
// (O_NONBLOCK), and only when it is what was checked.
ReplaceOutcome open_special(ReplacementFile& file, const struct stat& checked) {
    int fd = open(file.final_path, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENXIO && S_ISFIFO(checked.st_mode)) {
        fd = open_waiting_pipe(file.final_path, checked);
        if (fd < 0 && errno == ESTALE) return REPLACE_NAME_CHANGED;
    }
    if (fd < 0) return errno == ELOOP ? REPLACE_NAME_CHANGED : REPLACE_NOT_CREATED;
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !same_identity(opened, checked) || S_ISREG(opened.st_mode) ||
        S_ISDIR(opened.st_mode)) {
        close(fd);
        return REPLACE_NAME_CHANGED;
    }
    // Written with the ordinary waits of a pipe or terminal.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return stream_onto(file, fd);
}

// A name the temporary files of this program have: NAME.tirk-HHHHHHHHHHHHHHHH.tmp.
bool is_temporary_name(const char* name) {
    const std::size_t length = std::strlen(name);
    const std::size_t tail = (sizeof TEMPORARY_MARK - 1) + TEMPORARY_DIGITS + (sizeof TEMPORARY_END - 1);
    if (length <= tail) return false;
    const char* mark = name + length - tail;
    if (std::strncmp(mark, TEMPORARY_MARK, sizeof TEMPORARY_MARK - 1) != 0) return false;
    const char* digits = mark + sizeof TEMPORARY_MARK - 1;
    for (int i = 0; i < TEMPORARY_DIGITS; ++i)
        if (std::strchr("0123456789abcdef", digits[i]) == nullptr || digits[i] == '\0') return false;
    return std::strcmp(digits + TEMPORARY_DIGITS, TEMPORARY_END) == 0;
}

// Removes the temporary file `name` of the directory when no writer holds
// it locked: the writer ended without finishing, in whatever process
// namespace or on whatever machine it ran.
void remove_when_unlocked(int directory, const char* name) {
    struct stat named;
    if (fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISREG(named.st_mode) || named.st_uid != geteuid()) return;
    const int fd = openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened, again;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 && same_identity(opened, named) &&
        fstatat(directory, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && same_identity(again, opened))
        unlinkat(directory, name, 0);
    close(fd);
}

// Takes the final name; with keep_existing only while the name is free.
int take_final_name(const ReplacementFile& file) {
    if (!file.keep_existing) return rename(file.temporary_path, file.final_path);
    return renameat2(AT_FDCWD, file.temporary_path, AT_FDCWD, file.final_path, RENAME_NOREPLACE);
}

// Whether what stands under the final name is still what was checked: the
// same file, or still nothing.
bool name_unchanged(const ReplacementFile& file) {
    struct stat now;
    if (lstat(file.final_path, &now) != 0) return errno == ENOENT && file.name_was_free;
    return !file.name_was_free && now.st_dev == file.device && now.st_ino == file.inode;
}

void remove_temporary(ReplacementFile& file) {
    const int error = errno;
    if (file.temporary_path[0] != '\0') unlink(file.temporary_path);
    file.temporary_path[0] = '\0';
    errno = error;
}

void close_stream(ReplacementFile& file) {
    const int error = errno;
    if (file.stream != nullptr && !file.borrowed) std::fclose(file.stream);
    file.stream = nullptr;
    errno = error;
}

}  // namespace

int named_descriptor(const char* path) {
    static const char* const STANDARD[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
    for (int fd = 0; fd < 3; ++fd)
        if (std::strcmp(path, STANDARD[fd]) == 0) return fd;
    char own[40];
    std::snprintf(own, sizeof own, "/proc/%ld/fd/", static_cast<long>(getpid()));
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/", static_cast<const char*>(own)}) {
        const int fd = number_after(path, prefix);
        if (fd >= 0) return fd;
    }
    return -1;
}

ReplacementFile::~ReplacementFile() {
    if (stream == nullptr || borrowed) return;
    // The temporary file goes while it is still locked, so that no clean-up
    // meets it unlocked.
    if (!into_special && temporary_path[0] != '\0') unlink(temporary_path);
    std::fclose(stream);
}

ReplaceOutcome begin_descriptor_output(ReplacementFile& file, int fd) {
    std::snprintf(file.final_path, sizeof file.final_path, "/dev/fd/%d", fd);
    if (fd == STDOUT_FILENO) {
        file.stream = stdout;
        file.into_special = true;
        file.borrowed = true;
        return REPLACE_OK;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
        errno = flags < 0 ? EBADF : EACCES;
        return REPLACE_NOT_OPEN;
    }
    // What the program's own streams hold comes first.
    std::fflush(nullptr);
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    if (own < 0) return REPLACE_NOT_CREATED;
    return stream_onto(file, own);
}

ReplaceOutcome begin_replacement(ReplacementFile& file, const char* path, LinkRule links, SpecialFiles special) {
    const Found found = find_target(path, links, file.final_path);
    const bool write_into = special == SpecialFiles::WRITE_INTO;
    switch (found.target) {
        case TARGET_LINK_REFUSED: return REPLACE_LINK_REFUSED;
        case TARGET_DIRECTORY: return REPLACE_NOT_ORDINARY;
        case TARGET_SPECIAL: return write_into ? open_special(file, found.checked) : REPLACE_NOT_ORDINARY;
        case TARGET_DESCRIPTOR:
            return write_into ? begin_descriptor_output(file, found.descriptor) : REPLACE_NOT_ORDINARY;
        case TARGET_UNKNOWN:
        case TARGET_FREE:
        case TARGET_ORDINARY: break;
    }
    const bool replacing = found.target == TARGET_ORDINARY;
    // What the new file will take the place of: the file, a link that leads
    // nowhere, or nothing.
    struct stat standing = found.checked;
    file.name_was_free = !replacing && lstat(file.final_path, &standing) != 0;
    file.device = file.name_was_free ? 0 : standing.st_dev;
    file.inode = file.name_was_free ? 0 : standing.st_ino;
    // A file the user may not write stays as it is, as writing into it
    // in place would fail.
    if (replacing && access(file.final_path, W_OK) != 0) return REPLACE_NOT_CREATED;
    char directory[FILE_PATH_SIZE];
    directory_of(file.final_path, directory);
    int saved_error = errno;
    remove_stale_temporaries(directory);
    errno = saved_error;
    int fd = create_temporary(file);
    if (fd < 0) return REPLACE_NOT_CREATED;
    // The new contents keep the permissions the user's own old file had, and
    // nothing more: a set-user-id bit must not pass to contents nobody
    // checked, and another user's file must not hand its mode (0666, say)
    // to what this user saves.
    if (replacing && found.checked.st_uid == geteuid()) fchmod(fd, found.checked.st_mode & 0777);
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
        int error = errno;
        unlink(file.temporary_path);
        close(fd);
        file.temporary_path[0] = '\0';
        errno = error;
        return REPLACE_NOT_CREATED;
    }
    return REPLACE_OK;
}

ReplaceOutcome complete_replacement(ReplacementFile& file) {
    if (file.complete) return REPLACE_OK;
    errno = 0;
    bool written = !std::ferror(file.stream) && std::fflush(file.stream) == 0;
    if (written && !file.into_special) written = fsync(fileno(file.stream)) == 0;
    if (!written) {
        if (!file.into_special) remove_temporary(file);
        close_stream(file);
        return REPLACE_WRITE_FAILED;
    }
    file.complete = true;
    return REPLACE_OK;
}

ReplaceOutcome finish_replacement(ReplacementFile& file) {
    if (complete_replacement(file) != REPLACE_OK) return REPLACE_WRITE_FAILED;
    if (file.into_special) {
        errno = 0;
        const bool closed = file.borrowed || std::fclose(file.stream) == 0;
        file.stream = nullptr;
        return closed ? REPLACE_OK : REPLACE_WRITE_FAILED;
    }
    ReplaceOutcome outcome = REPLACE_OK;
    if (!file.keep_existing && !name_unchanged(file))
        outcome = REPLACE_NAME_CHANGED;
    else if (take_final_name(file) != 0)
        outcome = REPLACE_RENAME_FAILED;
    if (outcome != REPLACE_OK) {
        remove_temporary(file);
        close_stream(file);
        return outcome;
    }
    // The lock goes with the name: the file is in place.
    file.temporary_path[0] = '\0';
    close_stream(file);
    sync_directory_of(file.final_path);
    return REPLACE_OK;
}

void remove_stale_temporaries(const char* directory) {
    DIR* dir = opendir(directory);
    if (dir == nullptr) return;
    while (const dirent* item = readdir(dir))
        if (is_temporary_name(item->d_name)) remove_when_unlocked(dirfd(dir), item->d_name);
    closedir(dir);
}

bool path_passes_refused_link(const char* path) {
    std::string rest = path;
    std::string done;  // the way so far, free of links; "" is the root
    if (path[0] != '/') {
        char* current = getcwd(nullptr, 0);
        if (current == nullptr) return false;
        done = std::strcmp(current, "/") == 0 ? "" : current;
        std::free(current);
    }
    for (int hops = 0; hops <= MAX_LINK_HOPS;) {
        const std::size_t start = rest.find_first_not_of('/');
        if (start == std::string::npos) return false;
        const std::size_t end = rest.find('/', start);
        const std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        rest = end == std::string::npos ? "" : rest.substr(end);
        if (part == ".") continue;
        if (part == "..") {
            done.erase(done.empty() ? 0 : done.rfind('/'));
            continue;
        }
        const std::string next = done + "/" + part;
        struct stat info;
        if (lstat(next.c_str(), &info) != 0) return false;
        if (!S_ISLNK(info.st_mode)) {
            done = next;
            continue;
        }
        if (!kernel_would_follow_in(done.empty() ? "/" : done.c_str(), info)) return true;
        char text[FILE_PATH_SIZE];
        const ssize_t length = readlink(next.c_str(), text, sizeof text - 1);
        if (length <= 0) return false;
        text[length] = '\0';
        if (text[0] == '/') done.clear();
        rest = std::string(text) + "/" + rest;
        ++hops;
    }
    return false;
}

DirectoryLock::DirectoryLock(const char* directory) : fd(open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd < 0) return;
    for (int attempt = 0; attempt < LOCK_TRIES; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        const timespec pause{0, LOCK_PAUSE_NANOSECONDS};
        nanosleep(&pause, nullptr);
    }
    close(fd);
    fd = -1;
}

DirectoryLock::~DirectoryLock() {
    if (fd >= 0) close(fd);
}
