#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// How often a fresh temporary name is tried when one is taken already (left
// behind by a program that was killed while saving).
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

bool is_ordinary(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Makes the rename itself survive a power failure; where the directory
// cannot be synced the file is still complete, so failures are ignored.
void sync_directory_of(const char* path) {
    char directory[FILE_PATH_SIZE];
    std::snprintf(directory, sizeof directory, "%s", path);
    char* slash = std::strrchr(directory, '/');
    if (slash == nullptr)
        std::snprintf(directory, sizeof directory, ".");
    else
        slash[1] = '\0';
    int fd = open(directory, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The temporary name of a save: the final name, the process and an attempt
// number, so that a later save can tell whose it is and whether its process
// still runs.
constexpr char TEMPORARY_MARK[] = ".tirk-";
constexpr char TEMPORARY_END[] = ".tmp";
// More links in a row than this are taken as a loop, as the system does.
constexpr int MAX_LINK_HOPS = 40;

int create_temporary(ReplacementFile& file) {
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        int length = std::snprintf(file.temporary_path, sizeof file.temporary_path, "%s%s%ld-%d%s",
                                   file.final_path, TEMPORARY_MARK, static_cast<long>(getpid()), attempt,
                                   TEMPORARY_END);
        if (length < 0 || length >= static_cast<int>(sizeof file.temporary_path)) {
            file.temporary_path[0] = '\0';
            errno = ENAMETOOLONG;
            return -1;
        }
        // The mode lets the usual umask decide, as for any file the user creates.
        int fd = open(file.temporary_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            file.temporary_path[0] = '\0';
            return -1;
        }
    }
    file.temporary_path[0] = '\0';
    return -1;
}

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

// The kernel's own rule for links in shared directories: in a directory
// that is sticky and writable by everyone, a link is followed only when it
// belongs to the user or to the directory's owner.
bool kernel_would_follow(const char* link_path, const struct stat& link) {
    char directory[FILE_PATH_SIZE];
    directory_of(link_path, directory);
    struct stat info;
    if (stat(directory, &info) != 0) return false;
    bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == info.st_uid;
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

// What a replacement of path takes the place of, following links hop by hop
// under the rule. The final path is the name itself where nothing stands
// there or a link leads nowhere (the new file then takes the link's place),
// or the file the links lead to.
enum Target { TARGET_FREE, TARGET_ORDINARY, TARGET_SPECIAL, TARGET_DIRECTORY, TARGET_LINK_REFUSED, TARGET_UNKNOWN };

Target find_target(const char* path, LinkRule links, char (&final_path)[FILE_PATH_SIZE]) {
    if (!copy_path(final_path, path)) {
        errno = ENAMETOOLONG;
        return TARGET_UNKNOWN;
    }
    char current[FILE_PATH_SIZE];
    copy_path(current, path);
    for (int hop = 0; hop <= MAX_LINK_HOPS; ++hop) {
        struct stat info;
        if (lstat(current, &info) != 0) return errno == ENOENT ? TARGET_FREE : TARGET_UNKNOWN;
        if (S_ISLNK(info.st_mode)) {
            if (links == LinkRule::NEVER || !kernel_would_follow(current, info)) return TARGET_LINK_REFUSED;
            char next[FILE_PATH_SIZE];
            if (!link_destination(current, next)) return TARGET_UNKNOWN;
            copy_path(current, next);
            continue;
        }
        if (hop > 0) {
            // The file the links lead to, by its own name.
            char* resolved = realpath(current, nullptr);
            copy_path(final_path, resolved != nullptr ? resolved : current);
            std::free(resolved);
        }
        if (S_ISREG(info.st_mode)) return TARGET_ORDINARY;
        return S_ISDIR(info.st_mode) ? TARGET_DIRECTORY : TARGET_SPECIAL;
    }
    errno = ELOOP;
    return TARGET_UNKNOWN;
}

// Opens a pipe or device the user named for writing into it directly.
ReplaceStart open_special(ReplacementFile& file) {
    int fd = open(file.final_path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return REPLACE_NOT_STARTED;
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
        close(fd);
        return REPLACE_NOT_STARTED;
    }
    file.into_special = true;
    return REPLACE_STARTED;
}

// A name the temporary files of this program have: NAME.tirk-PID-N.tmp.
// Gives the process number.
bool temporary_process(const char* name, long& process) {
    std::size_t length = std::strlen(name);
    std::size_t end_length = sizeof TEMPORARY_END - 1;
    if (length <= end_length || std::strcmp(name + length - end_length, TEMPORARY_END) != 0) return false;
    const char* mark = nullptr;
    for (const char* at = std::strstr(name, TEMPORARY_MARK); at != nullptr; at = std::strstr(at + 1, TEMPORARY_MARK))
        mark = at;
    if (mark == nullptr || mark == name) return false;
    const char* digits = mark + sizeof TEMPORARY_MARK - 1;
    if (*digits < '0' || *digits > '9') return false;
    char* after = nullptr;
    process = std::strtol(digits, &after, 10);
    if (*after != '-') return false;
    const char* attempt = after + 1;
    if (*attempt < '0' || *attempt > '9') return false;
    long number = std::strtol(attempt, &after, 10);
    return after == name + length - end_length && number < TEMPORARY_NAME_ATTEMPTS && process > 1;
}

bool process_has_ended(long process) {
    if (process == static_cast<long>(getpid())) return false;
    return kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// Takes the final name; with keep_existing only while the name is free.
int take_final_name(const ReplacementFile& file) {
    if (!file.keep_existing) return rename(file.temporary_path, file.final_path);
    return renameat2(AT_FDCWD, file.temporary_path, AT_FDCWD, file.final_path, RENAME_NOREPLACE);
}

bool fill_entry(const char* directory, const char* name, DirectoryEntry& entry) {
    char path[FILE_PATH_SIZE];
    std::size_t dir_length = std::strlen(directory);
    const char* separator = dir_length > 0 && directory[dir_length - 1] == '/' ? "" : "/";
    int length = std::snprintf(path, sizeof path, "%s%s%s", directory, separator, name);
    if (length < 0 || length >= static_cast<int>(sizeof path)) return false;
    if (!describe_ordinary_file(path, entry)) return false;
    entry.name = name;
    return true;
}

}  // namespace

bool describe_ordinary_file(const char* path, DirectoryEntry& entry) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    struct tm local;
    if (localtime_r(&info.st_mtime, &local) == nullptr) return false;
    entry.size = static_cast<long long>(info.st_size);
    entry.year = local.tm_year + 1900;
    entry.month = local.tm_mon + 1;
    entry.day = local.tm_mday;
    entry.hour = local.tm_hour;
    entry.minute = local.tm_min;
    return true;
}

std::FILE* open_ordinary_file(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (!is_ordinary(fd)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(fd, "rb");
    if (stream == nullptr) close(fd);
    return stream;
}

PathKind path_kind(const char* path) {
    struct stat info;
    if (stat(path, &info) != 0) return PATH_MISSING;
    if (S_ISREG(info.st_mode)) return PATH_ORDINARY;
    return S_ISDIR(info.st_mode) ? PATH_DIRECTORY : PATH_SPECIAL;
}

bool same_file(const char* a, const char* b) {
    struct stat first, second;
    return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool remove_ordinary_file(const char* path) {
    struct stat info;
    if (lstat(path, &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return unlink(path) == 0;
}

ReplacementFile::~ReplacementFile() {
    if (stream == nullptr) return;
    std::fclose(stream);
    if (!into_special && temporary_path[0] != '\0') unlink(temporary_path);
}

ReplaceStart begin_replacement(ReplacementFile& file, const char* path, LinkRule links, SpecialFiles special) {
    switch (find_target(path, links, file.final_path)) {
        case TARGET_LINK_REFUSED: return REPLACE_LINK_REFUSED;
        case TARGET_DIRECTORY: return REPLACE_NOT_ORDINARY;
        case TARGET_SPECIAL: return special == SpecialFiles::WRITE_INTO ? open_special(file) : REPLACE_NOT_ORDINARY;
        case TARGET_UNKNOWN:
        case TARGET_FREE:
        case TARGET_ORDINARY: break;
    }
    struct stat old_file;
    bool replacing = lstat(file.final_path, &old_file) == 0 && S_ISREG(old_file.st_mode);
    // A file the user may not write stays as it is, as writing into it
    // in place would fail.
    if (replacing && access(file.final_path, W_OK) != 0) return REPLACE_NOT_STARTED;
    char directory[FILE_PATH_SIZE];
    directory_of(file.final_path, directory);
    int saved_error = errno;
    remove_stale_temporaries(directory);
    errno = saved_error;
    int fd = create_temporary(file);
    if (fd < 0) return REPLACE_NOT_STARTED;
    // The new contents keep the permissions the old file had, and nothing
    // more: a set-user-id bit must not pass to contents nobody checked.
    if (replacing) fchmod(fd, old_file.st_mode & 0777);
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
        int error = errno;
        close(fd);
        unlink(file.temporary_path);
        file.temporary_path[0] = '\0';
        errno = error;
        return REPLACE_NOT_STARTED;
    }
    return REPLACE_STARTED;
}

ReplaceResult finish_replacement(ReplacementFile& file) {
    errno = 0;
    bool written = !std::ferror(file.stream) && std::fflush(file.stream) == 0;
    if (written && !file.into_special) written = fsync(fileno(file.stream)) == 0;
    int error = errno;
    if (std::fclose(file.stream) != 0 && written) {
        written = false;
        error = errno;
    }
    file.stream = nullptr;
    if (file.into_special) {
        errno = error;
        return written ? REPLACE_DONE : REPLACE_WRITE_FAILED;
    }
    if (!written) {
        unlink(file.temporary_path);
        errno = error;
        return REPLACE_WRITE_FAILED;
    }
    if (take_final_name(file) != 0) {
        error = errno;
        unlink(file.temporary_path);
        errno = error;
        return REPLACE_RENAME_FAILED;
    }
    sync_directory_of(file.final_path);
    return REPLACE_DONE;
}

void remove_stale_temporaries(const char* directory) {
    DIR* dir = opendir(directory);
    if (dir == nullptr) return;
    while (const dirent* item = readdir(dir)) {
        long process = 0;
        if (!temporary_process(item->d_name, process)) continue;
        struct stat info;
        if (fstatat(dirfd(dir), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() || !process_has_ended(process)) continue;
        unlinkat(dirfd(dir), item->d_name, 0);
    }
    closedir(dir);
}

static void stamp_from(const struct stat& info, FileStamp& stamp) {
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modified_seconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.modified_nanoseconds = info.st_mtim.tv_nsec;
    stamp.owner = info.st_uid;
    stamp.ordinary = S_ISREG(info.st_mode);
    stamp.link = S_ISLNK(info.st_mode);
}

bool file_stamp(const char* path, FileStamp& stamp, bool follow_links) {
    struct stat info;
    if ((follow_links ? stat(path, &info) : lstat(path, &info)) != 0) return false;
    stamp_from(info, stamp);
    return true;
}

bool open_file_stamp(std::FILE* file, FileStamp& stamp) {
    struct stat info;
    if (fstat(fileno(file), &info) != 0) return false;
    stamp_from(info, stamp);
    return true;
}

DirectoryLock::DirectoryLock(const char* directory) : fd(open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd >= 0 && flock(fd, LOCK_EX) != 0) {
        close(fd);
        fd = -1;
    }
}

DirectoryLock::~DirectoryLock() {
    if (fd >= 0) close(fd);
}

bool same_stamp(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified_seconds == b.modified_seconds && a.modified_nanoseconds == b.modified_nanoseconds;
}

bool changed_before(const FileStamp& stamp, long long seconds, long nanoseconds) {
    return stamp.modified_seconds < seconds ||
           (stamp.modified_seconds == seconds && stamp.modified_nanoseconds < nanoseconds);
}

bool list_ordinary_files(const char* directory, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    DIR* dir = opendir(directory);
    if (dir == nullptr) return false;
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] == '.') continue;
        DirectoryEntry entry;
        if (fill_entry(directory, item->d_name, entry)) entries.push_back(entry);
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return true;
}
