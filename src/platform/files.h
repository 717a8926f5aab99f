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

// A file written beside the one it is to replace. The file at final_path
// changes only when finish_replacement succeeds.
struct ReplacementFile {
    std::FILE* stream;                       // where the new contents go
    char final_path[FILE_PATH_SIZE];
    char temporary_path[FILE_PATH_SIZE + TEMPORARY_SUFFIX_SIZE];
};

enum ReplaceResult {
    REPLACE_DONE,
    REPLACE_WRITE_FAILED,   // writing, flushing or syncing failed; nothing replaced
    REPLACE_RENAME_FAILED,  // the new file was complete but could not take the name
};

// Creates a new, empty temporary file beside the file to be replaced: path,
// or the file it links to. false when it cannot be created (missing
// directory, no permission, path too long) or when the file to be replaced
// may not be written; errno then tells why, where the system said. The new
// file keeps the old one's permissions.
bool begin_replacement(ReplacementFile& file, const char* path);
// Flushes the written contents to the disk and renames the temporary file to
// the final path. On failure the temporary file is removed, and errno tells
// why where the system said.
ReplaceResult finish_replacement(ReplacementFile& file);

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
