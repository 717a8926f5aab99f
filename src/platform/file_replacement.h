// The one rule by which TIRK writes a file: a new file is written beside the
// one it replaces and takes its name only when it is complete on disk; only
// a regular file is ever replaced or created; links are followed as the
// kernel follows them; a pipe, device or open descriptor is written into
// only where the user named it. Also the directory lock that lets two
// programs choosing a free name take turns.
#pragma once

#include <cstdio>

#include "platform/files.h"

// Room for what a temporary name adds to the name of the file it replaces.
constexpr int TEMPORARY_SUFFIX_SIZE = 32;

// How a replacement treats a symbolic link standing under the name.
enum class LinkRule {
    AS_THE_KERNEL,  // follows it where the kernel would: not in a shared sticky directory for a stranger's link
    NEVER,          // refuses every link
};
// Whether something other than a regular file standing under the name may be
// written into: a pipe, a terminal or an open descriptor the user named on
// the command line.
enum class SpecialFiles { REFUSE, WRITE_INTO };

// What became of a replacement, from its start to its end.
enum ReplaceOutcome {
    REPLACE_OK,             // started (begin_replacement), or in place (finish_replacement)
    REPLACE_NOT_CREATED,    // no temporary file (missing directory, no permission, path too long); errno tells
    REPLACE_NOT_ORDINARY,   // a directory, pipe, device or socket stands under the name, directly or through a link
    REPLACE_LINK_REFUSED,   // a link the rule does not follow stands under the name
    REPLACE_NAME_CHANGED,   // what stands under the name changed between its check and its use; nothing written
    REPLACE_NOT_OPEN,       // the named descriptor is closed or not open for writing
    REPLACE_WRITE_FAILED,   // writing, flushing or syncing failed; nothing replaced
    REPLACE_RENAME_FAILED,  // the new file was complete but could not take the name
    REPLACE_OUTCOMES
};

// A file written beside the one it is to replace. The file at final_path
// changes only when finish_replacement succeeds; a replacement left
// unfinished removes its temporary file when it goes out of scope. The
// temporary file is locked while it is open, so that another program's
// clean-up leaves it alone.
struct ReplacementFile {
    std::FILE* stream = nullptr;             // where the new contents go
    bool into_special = false;               // stream writes straight into a pipe, device or descriptor
    bool borrowed = false;                   // stream is the program's standard output, which stays open
    bool keep_existing = false;              // the name must still be free when the new file takes it
    bool complete = false;                   // written and synced (complete_replacement)
    bool name_was_free = false;              // nothing stood under final_path when it was checked
    unsigned long long device = 0;           // what stood under final_path when it was checked
    unsigned long long inode = 0;
    char final_path[FILE_PATH_SIZE] = "";    // the file really written: the name, or where its link leads
    char temporary_path[FILE_PATH_SIZE + TEMPORARY_SUFFIX_SIZE] = "";

    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();
};

// Starts a replacement of the file at path: a new temporary file beside it,
// or beside the file a followed link leads to. Only a regular file is ever
// replaced, or a new one created; what else stands under the name is refused
// (or, with SpecialFiles::WRITE_INTO, written into directly: a pipe or device
// opened without following a link and checked to be what was looked at, an
// open descriptor named as /dev/stdout, /dev/stderr, /dev/fd/N or
// /proc/self/fd/N as it is open, appending where it appends). A file the user
// may not write stays as it is. The new file keeps the old one's permission
// bits where the old one is the user's own (no set-user-id, set-group-id or
// sticky bit), and takes the mode the umask gives a new file otherwise.
// Before the temporary file is made, temporary files of killed saves in that
// directory are removed.
ReplaceOutcome begin_replacement(ReplacementFile& file, const char* path, LinkRule links = LinkRule::AS_THE_KERNEL,
                                 SpecialFiles special = SpecialFiles::REFUSE);
// The open descriptor of this process a name stands for: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N,
// /proc/thread-self/fd/N or /proc/PID/fd/N with this process's number; -1
// for any other name. The kernel's links under these names lead to no file
// that could be replaced (pipe:[N]), so the descriptor is written into.
int named_descriptor(const char* path);
// Starts writing into the open descriptor fd: standard output (for "-",
// say) through the program's own stream, so that a failure there is the
// failure of standard output; REPLACE_NOT_OPEN for a descriptor that is
// closed or open for reading only.
ReplaceOutcome begin_descriptor_output(ReplacementFile& file, int fd);
// Flushes the written contents to the disk; the temporary file keeps its
// name and its lock. REPLACE_OK or REPLACE_WRITE_FAILED (errno tells).
ReplaceOutcome complete_replacement(ReplacementFile& file);
// Completes the file where that is not done yet and renames it to the final
// path, unless what stands there is no longer what was checked. On failure
// the temporary file is removed, and errno tells why where the system said.
// With keep_existing, a file that took the name in the meantime stays, and
// the rename fails with EEXIST.
ReplaceOutcome finish_replacement(ReplacementFile& file);

// Removes the temporary files that saves killed before they finished left in
// the directory: files of the current user named like a temporary file of
// this program that no writer holds locked. Another running program's
// temporary files stay, in whatever process namespace it runs.
void remove_stale_temporaries(const char* directory);

// Whether the way to path passes through a link that the kernel's rule for
// links in shared sticky directories would not follow for this user.
bool path_passes_refused_link(const char* path);

// Holds the exclusive lock of a directory while it lives, so that two
// programs choosing a free name there take turns. The lock is tried for at
// most about a second: where another program holds it longer, or the
// directory cannot be opened or locked, it holds nothing, and the caller goes
// on unlocked.
struct DirectoryLock {
    int fd;
    explicit DirectoryLock(const char* directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();
};
