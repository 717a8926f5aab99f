// The file system as TIRK needs it beyond plain stdio: reading only ordinary
// files, telling what stands under a name and whether it has changed,
// removing a file, and listing the ordinary files of a directory. Replacing
// a file the safe way is file_replacement.h.
#pragma once

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

// The longest path the system accepts, and the terminator.
constexpr int FILE_PATH_SIZE = PATH_MAX;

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
    long long changed_seconds;  // the change time: a rewrite that sets the modification time back still moves it
    long changed_nanoseconds;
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
