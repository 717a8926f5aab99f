/*
 * Turns the running program's path into that of a shared file by cutting two components and
 * appending the share directory.
 */
#include "platform/installed_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr char SHARED_FILES_DIR[] = "/share/tirk/";

// Cuts the path behind its last '/': PREFIX/bin/tirk becomes PREFIX/bin.
void cut_last_component(char* path) {
    char* slash = std::strrchr(path, '/');
    if (slash != nullptr) *slash = '\0';
}

}  // namespace

bool installed_file_path(const char* name, char (&path)[FILE_PATH_SIZE]) {
    char program[FILE_PATH_SIZE];
    ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) return false;
    // readlink adds no terminator; the size passed to it kept this byte free.
    program[length] = '\0';
    cut_last_component(program);  // the program's directory, PREFIX/bin
    // /bin/tirk leaves an empty prefix here, giving /share/tirk/NAME.
    cut_last_component(program);  // PREFIX
    int written = std::snprintf(path, sizeof path, "%s%s%s", program, SHARED_FILES_DIR, name);
    return written >= 0 && written < static_cast<int>(sizeof path);
}
