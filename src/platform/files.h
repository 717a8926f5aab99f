// The file system as TIRK needs it beyond plain stdio: reading only ordinary
// files, replacing a file without ever leaving it half written, removing a
// file, and listing the ordinary files of a directory.
#pragma once

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

// The longest path the system accepts, and the terminator.
constexpr int FILE_PATH_SIZE = PATH_MAX;
// Room for what a temporary name adds to the name of the file it replaces.
constexpr int TEMPORARY_SUFFIX_SIZE = 32;

// Opens an ordinary file for reading. nullptr when the path does not exist,
// cannot be opened, or names a directory, a device or a pipe (opening never
// waits for a writer).
std::FILE* open_ordinary_file(const char* path);

// Closes the file it holds on every way out of the scope that owns it,
// including a test whose scripted keys run out while a page waits.
struct ClosingFile {
    std::FILE* file;
    explicit ClosingFile(std::FILE* opened) : file(opened) {}
    ClosingFile(const ClosingFile&) = delete;
    ClosingFile& operator=(const ClosingFile&) = delete;
    ~ClosingFile() {
        if (file != nullptr) std::fclose(file);
    }
};

// Removes the file at path if it is an ordinary file; false otherwise.
bool remove_ordinary_file(const char* path);

// What a path names, following symbolic links: nothing, an ordinary file, a
// directory, or something else (a device such as /dev/null, a pipe, a socket).
enum PathKind { PATH_MISSING, PATH_ORDINARY, PATH_DIRECTORY, PATH_SPECIAL };
PathKind path_kind(const char* path);

// Whether two paths name one and the same existing file (through links too).
bool same_file(const char* a, const char* b);

// What stands under a name, seen without following a link at its end: the
// identity and state of a file, to tell later whether it has changed.
struct FileStamp {
    unsigned long long device;
    unsigned long long inode;
    long long size;
    long long modified_seconds;
    long modified_nanoseconds;
    unsigned owner;  // user id
    bool ordinary;   // a regular file
    bool link;       // a symbolic link (the other fields then describe the link itself)
};

// The stamp of the file at path: following links (follow_links), or of the
// name itself. false when nothing stands there.
bool file_stamp(const char* path, FileStamp& stamp, bool follow_links);
// The stamp of a file open for reading.
bool open_file_stamp(std::FILE* file, FileStamp& stamp);
// Whether two stamps describe the same file in the same state.
bool same_stamp(const FileStamp& a, const FileStamp& b);
// Whether the file was last changed before the moment given (seconds and
// nanoseconds of the real-time clock).
bool changed_before(const FileStamp& stamp, long long seconds, long nanoseconds);

// How a replacement treats a symbolic link standing under the name.
enum class LinkRule {
    AS_THE_KERNEL,  // follows it where the kernel would: not in a shared sticky directory for a stranger's link
    NEVER,          // refuses every link
};
// Whether something other than a regular file standing under the name may be
// written into: a pipe or a terminal the user named on the command line.
enum class SpecialFiles { REFUSE, WRITE_INTO };

// A file written beside the one it is to replace. The file at final_path
// changes only when finish_replacement succeeds; a replacement left
// unfinished removes its temporary file when it goes out of scope.
struct ReplacementFile {
    std::FILE* stream = nullptr;             // where the new contents go; nullptr when writing into a special file is done
    bool into_special = false;               // stream writes straight into a pipe or device the user named
    bool keep_existing = false;              // the name must still be free when the new file takes it
    char final_path[FILE_PATH_SIZE] = "";    // the file really written: the name, or where its link leads
    char temporary_path[FILE_PATH_SIZE + TEMPORARY_SUFFIX_SIZE] = "";

    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();
};

enum ReplaceStart {
    REPLACE_STARTED,
    REPLACE_NOT_STARTED,     // no temporary file (missing directory, no permission, path too long); errno tells
    REPLACE_NOT_ORDINARY,    // a directory, pipe, device or socket stands under the name, directly or through a link
    REPLACE_LINK_REFUSED,    // a link the rule does not follow stands under the name
};

enum ReplaceResult {
    REPLACE_DONE,
    REPLACE_WRITE_FAILED,   // writing, flushing or syncing failed; nothing replaced
    REPLACE_RENAME_FAILED,  // the new file was complete but could not take the name
};

// Starts a replacement of the file at path: a new temporary file beside it,
// or beside the file a followed link leads to. Only a regular file is ever
// replaced, or a new one created; what else stands under the name is refused
// (or, with SpecialFiles::WRITE_INTO, written into directly). A file the
// user may not write stays as it is. The new file keeps the old one's
// permission bits only (no set-user-id, set-group-id or sticky bit). Before
// the temporary file is made, temporary files of killed saves in that
// directory are removed.
ReplaceStart begin_replacement(ReplacementFile& file, const char* path, LinkRule links = LinkRule::AS_THE_KERNEL,
                               SpecialFiles special = SpecialFiles::REFUSE);
// Flushes the written contents to the disk and renames the temporary file to
// the final path. On failure the temporary file is removed, and errno tells
// why where the system said. With keep_existing, a file that took the name
// in the meantime stays, and the rename fails with EEXIST.
ReplaceResult finish_replacement(ReplacementFile& file);

// Removes the temporary files that saves killed before they finished left in
// the directory: files of the current user named like a temporary file of
// this program whose process no longer exists. Another running program's
// temporary files stay.
void remove_stale_temporaries(const char* directory);

// Holds the exclusive lock of a directory while it lives, so that two
// programs choosing a free name there take turns. Where the directory cannot
// be opened or locked it holds nothing, and the caller goes on unlocked.
struct DirectoryLock {
    int fd;
    explicit DirectoryLock(const char* directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();
};

// One ordinary file of a directory, with its modification time in local time.
struct DirectoryEntry {
    std::string name;
    long long size;
    int year, month, day, hour, minute;
};

// The size and modification time of the ordinary file at path (following
// symbolic links); the name is left as it is. false when there is none.
bool describe_ordinary_file(const char* path, DirectoryEntry& entry);

// The ordinary, not hidden files of a directory (following symbolic links),
// sorted by name. false when the directory cannot be read.
bool list_ordinary_files(const char* directory, std::vector<DirectoryEntry>& entries);
