/*
 * Decides where the files are copied from by probing around the running executable.
 * locate_source_files must run first, since the lookups read the two directories it stores in
 * install. Either both directories are set or both stay empty, and an empty one makes source_path
 * yield the bare name, which resolves against the current directory.
 */
#include "source_files.h"

#include "install_state.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char SHARED_DATA_DIR[] = "../share/tirk/";  // from PREFIX/bin/
constexpr const char* HELP_FILE = INSTALL_FILES[1];

bool is_ordinary_file(const char* dir, const char* name) {
    char path[SOURCE_DIR_SIZE];
    int length = snprintf(path, sizeof path, "%s%s", dir, name);
    struct stat info {};
    // snprintf returns the uncut length, so a cut path, which could name another file, is rejected
    // before stat.
    return length >= 0 && length < SOURCE_DIR_SIZE && stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// The installer's own directory with its final '/'; false when it cannot be read.
bool own_directory(char (&dir)[SOURCE_DIR_SIZE]) {
    // readlink writes no closing zero, so one byte is kept back for it.
    ssize_t length = readlink("/proc/self/exe", dir, sizeof dir - 1);
    if (length <= 0) return false;
    dir[length] = '\0';
    char* slash = strrchr(dir, '/');
    if (slash == nullptr) return false;
    // /usr/bin/tirk-install becomes /usr/bin/, ready for a name to be appended.
    slash[1] = '\0';
    return true;
}

void take_from(char (&field)[SOURCE_DIR_SIZE], const char* dir) { snprintf(field, sizeof field, "%s", dir); }

}  // namespace

void locate_source_files() {
    install.program_dir[0] = '\0';
    install.data_dir[0] = '\0';
    char own[SOURCE_DIR_SIZE];
    if (!own_directory(own) || !is_ordinary_file(own, PROGRAM_FILE)) return;
    if (is_ordinary_file(own, HELP_FILE)) {
        take_from(install.program_dir, own);
        take_from(install.data_dir, own);
        return;
    }
    char shared[SOURCE_DIR_SIZE];
    int length = snprintf(shared, sizeof shared, "%s%s", own, SHARED_DATA_DIR);
    if (length < 0 || length >= SOURCE_DIR_SIZE || !is_ordinary_file(shared, HELP_FILE)) return;
    take_from(install.program_dir, own);
    take_from(install.data_dir, shared);
}

const char* source_dir_of(const char* name) {
    return strcmp(name, PROGRAM_FILE) == 0 ? install.program_dir : install.data_dir;
}

bool source_path(const char* name, char (&path)[SOURCE_DIR_SIZE]) {
    int length = snprintf(path, sizeof path, "%s%s", source_dir_of(name), name);
    return length >= 0 && length < SOURCE_DIR_SIZE;
}

bool sources_in_current_directory() { return install.program_dir[0] == '\0'; }
