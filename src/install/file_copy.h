// Copying one file of the installation into the target directory, never
// leaving a half-written file under its name.
#pragma once

enum CopyResult {
    COPY_DONE,
    COPY_SOURCE_MISSING,     // no file at the source path
    COPY_SOURCE_UNREADABLE,  // the source cannot be opened or read, or is no plain file
    COPY_DISK_FULL,          // no room left for the copy
    COPY_TARGET_UNWRITABLE,  // the copy cannot be created, written or put in place
};

// Copies the file at `source` to `target_dir` (ending in '/') under the
// name `name`, byte for byte, with the permissions of the source
// (less the umask), replacing a file of that name there. The copy is written
// under a temporary name in the target directory, flushed to the disk and
// then renamed, so the target name never holds a half-written file; the
// temporary file is removed when anything fails.
CopyResult copy_file(const char* source, const char* name, const char* target_dir);
