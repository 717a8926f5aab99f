/*
 * Looks at files by name or by open descriptor and hands back their kind, size, times and
 * identity. A directory listing builds each full path and passes it through the same check that
 * describes a single file, so both accept only regular files, links to them included. Stamps taken
 * from a name or an open stream are filled by one helper and can therefore be compared with each
 * other. No state is kept between calls.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

bool is_ordinary(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool fill_entry(const char* directory, const char* name, DirectoryEntry& entry) {
    char path[FILE_PATH_SIZE];
    std::size_t dir_length = std::strlen(directory);
    const char* separator = dir_length > 0 && directory[dir_length - 1] == '/' ? "" : "/";
    int length = std::snprintf(path, sizeof path, "%s%s%s", directory, separator, name);
    // A path of exactly FILE_PATH_SIZE characters is refused too, as the terminator needs the last
    // byte.
    if (length < 0 || length >= static_cast<int>(sizeof path)) return false;
    if (!describe_ordinary_file(path, entry)) return false;
    entry.name = name;
    return true;
}

}  // namespace

bool describe_ordinary_file(const char* path, DirectoryEntry& entry) {
    struct stat info;
    // stat follows links, so a link to a regular file is described by its target.
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    struct tm local;
    if (localtime_r(&info.st_mtime, &local) == nullptr) return false;
    entry.size = static_cast<long long>(info.st_size);
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
    entry.year = local.tm_year + 1900;
    entry.month = local.tm_mon + 1;
    entry.day = local.tm_mday;
    entry.hour = local.tm_hour;
    entry.minute = local.tm_min;
    return true;
}

std::FILE* open_ordinary_file(const char* path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here before its kind could
    // be checked.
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
    // A link that leads nowhere, or a path that may not be searched, also counts as missing.
    if (stat(path, &info) != 0) return PATH_MISSING;
    if (S_ISREG(info.st_mode)) return PATH_ORDINARY;
    return S_ISDIR(info.st_mode) ? PATH_DIRECTORY : PATH_SPECIAL;
}

bool same_file(const char* a, const char* b) {
    struct stat first, second;
    // Inode numbers are unique only within one file system, so the device must match as well.
    return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool remove_ordinary_file(const char* path) {
    struct stat info;
    // lstat judges the name itself: a link is removed and its target stays.
    if (lstat(path, &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return unlink(path) == 0;
}

static void stamp_from(const struct stat& info, FileStamp& stamp) {
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modified_seconds = static_cast<long long>(info.st_mtim.tv_sec);
    stamp.modified_nanoseconds = info.st_mtim.tv_nsec;
    stamp.changed_seconds = static_cast<long long>(info.st_ctim.tv_sec);
    stamp.changed_nanoseconds = info.st_ctim.tv_nsec;
    stamp.owner = info.st_uid;
    stamp.ordinary = S_ISREG(info.st_mode);
    // Can be true only after lstat, since stat and fstat never report a link.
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

bool same_stamp(const FileStamp& a, const FileStamp& b) {
    // The status-change time also reveals a rewrite whose modification time was set back
    // afterwards.
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified_seconds == b.modified_seconds && a.modified_nanoseconds == b.modified_nanoseconds &&
           a.changed_seconds == b.changed_seconds && a.changed_nanoseconds == b.changed_nanoseconds;
}

bool changed_before(const FileStamp& stamp, long long seconds, long nanoseconds) {
    // An equal time is not before: 5 s 10 ns against 5 s 10 ns gives false.
    return stamp.modified_seconds < seconds ||
           (stamp.modified_seconds == seconds && stamp.modified_nanoseconds < nanoseconds);
}

bool list_ordinary_files(const char* directory, std::vector<DirectoryEntry>& entries) {
    entries.clear();
    DIR* dir = opendir(directory);
    if (dir == nullptr) return false;
    while (const dirent* item = readdir(dir)) {
        // Skips "." and ".." along with hidden files.
        if (item->d_name[0] == '.') continue;
        DirectoryEntry entry;
        if (fill_entry(directory, item->d_name, entry)) entries.push_back(entry);
    }
    closedir(dir);
    // readdir promises no order.
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return true;
}
