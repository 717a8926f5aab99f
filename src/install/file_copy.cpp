/*
 * Copies one regular file into the target directory under a temporary name and renames it into
 * place only when it is complete, so a failed copy leaves an existing file of that name as it was.
 * The source is opened and checked first, then its bytes, permissions and a sync go to the
 * temporary file. A failure is returned as the result and removes the temporary file.
 */
#include "file_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int NAME_BUFFER_SIZE = 160;  // a target path, a file name and the temporary suffix

CopyResult write_failure(int error) {
    return error == ENOSPC || error == EDQUOT ? COPY_DISK_FULL : COPY_TARGET_UNWRITABLE;
}

CopyResult write_all(int target, const char* bytes, ssize_t count) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (count > 0) {
        ssize_t written = write(target, bytes, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return write_failure(errno);
        bytes += written;
        count -= written;
    }
    return COPY_DONE;
}

CopyResult copy_bytes(int source, int target) {
    static char buffer[65536];
    for (;;) {
        ssize_t count = read(source, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return COPY_SOURCE_UNREADABLE;
        if (count == 0) return COPY_DONE;
        CopyResult result = write_all(target, buffer, count);
        if (result != COPY_DONE) return result;
    }
}

mode_t current_umask() {
    // umask can only be read by setting it, so it is 0 for a moment and put back at once.
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Fills the temporary file and makes it complete on the disk.
CopyResult fill_copy(int source, int target, mode_t mode) {
    CopyResult result = copy_bytes(source, target);
    if (result != COPY_DONE) return result;
    // mkstemp creates the file for its owner only; a source mode of 0775 under umask 022 becomes
    // 0755.
    if (fchmod(target, mode & 0777 & ~current_umask()) != 0) return COPY_TARGET_UNWRITABLE;
    if (fsync(target) != 0) return write_failure(errno);
    return COPY_DONE;
}

CopyResult copy_to_target(int source, mode_t mode, const char* name, const char* target_dir) {
    char final_name[NAME_BUFFER_SIZE];
    char temporary_name[NAME_BUFFER_SIZE];
    int final_length = snprintf(final_name, sizeof final_name, "%s%s", target_dir, name);
    int temporary_length = snprintf(temporary_name, sizeof temporary_name, "%s.%s.XXXXXX", target_dir, name);
    // snprintf returns the length it needed, so a name cut short is refused here.
    if (final_length >= NAME_BUFFER_SIZE || temporary_length >= NAME_BUFFER_SIZE) return COPY_TARGET_UNWRITABLE;

    int target = mkstemp(temporary_name);
    if (target < 0) return write_failure(errno);
    CopyResult result = fill_copy(source, target, mode);
    // A close can report a late write error, but an earlier failure keeps its own result.
    if (close(target) != 0 && result == COPY_DONE) result = write_failure(errno);
    if (result == COPY_DONE && rename(temporary_name, final_name) != 0) result = COPY_TARGET_UNWRITABLE;
    if (result != COPY_DONE) unlink(temporary_name);
    return result;
}

}  // namespace

CopyResult copy_file(const char* source_path, const char* name, const char* target_dir) {
    // O_NONBLOCK keeps a pipe or device under the name from blocking the open.
    int source = open(source_path, O_RDONLY | O_NONBLOCK);
    if (source < 0) return errno == ENOENT ? COPY_SOURCE_MISSING : COPY_SOURCE_UNREADABLE;
    struct stat info {};
    // Stands for a directory, pipe or device too, which is not copied.
    CopyResult result = COPY_SOURCE_UNREADABLE;
    if (fstat(source, &info) == 0 && S_ISREG(info.st_mode))
        result = copy_to_target(source, info.st_mode, name, target_dir);
    close(source);
    return result;
}
