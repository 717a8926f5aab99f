#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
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

int create_temporary(ReplacementFile& file) {
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        int length = std::snprintf(file.temporary_path, sizeof file.temporary_path, "%s.%ld-%d.tmp",
                                   file.final_path, static_cast<long>(getpid()), attempt);
        if (length < 0 || length >= static_cast<int>(sizeof file.temporary_path)) return -1;
        // The mode lets the usual umask decide, as for any file the user creates.
        int fd = open(file.temporary_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The file the replacement takes the place of: the path itself, or, where
// the path is a symbolic link to an existing file, the file it points to, so
// that the link stays a link and its file gets the new contents.
bool choose_final_path(ReplacementFile& file, const char* path) {
    int length = std::snprintf(file.final_path, sizeof file.final_path, "%s", path);
    if (length < 0 || length >= static_cast<int>(sizeof file.final_path)) return false;
    struct stat link;
    if (lstat(path, &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    char* target = realpath(path, nullptr);
    if (target == nullptr) return true;  // a dangling link is replaced by the file
    length = std::snprintf(file.final_path, sizeof file.final_path, "%s", target);
    std::free(target);
    return length >= 0 && length < static_cast<int>(sizeof file.final_path);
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

bool begin_replacement(ReplacementFile& file, const char* path) {
    file.stream = nullptr;
    file.temporary_path[0] = '\0';
    if (!choose_final_path(file, path)) return false;
    struct stat old_file;
    bool replacing = stat(file.final_path, &old_file) == 0;
    // A file the user may not write stays as it is, as writing into it
    // in place would fail.
    if (replacing && access(file.final_path, W_OK) != 0) return false;
    int fd = create_temporary(file);
    if (fd < 0) return false;
    // The new contents keep the permissions the old file had.
    if (replacing) fchmod(fd, old_file.st_mode & 07777);
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
        int error = errno;
        close(fd);
        unlink(file.temporary_path);
        errno = error;
        return false;
    }
    return true;
}

ReplaceResult finish_replacement(ReplacementFile& file) {
    bool written = !std::ferror(file.stream) && std::fflush(file.stream) == 0 &&
                   fsync(fileno(file.stream)) == 0;
    written = std::fclose(file.stream) == 0 && written;
    file.stream = nullptr;
    int error = errno;
    if (!written) {
        unlink(file.temporary_path);
        errno = error;
        return REPLACE_WRITE_FAILED;
    }
    if (rename(file.temporary_path, file.final_path) != 0) {
        error = errno;
        unlink(file.temporary_path);
        errno = error;
        return REPLACE_RENAME_FAILED;
    }
    sync_directory_of(file.final_path);
    return REPLACE_DONE;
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
