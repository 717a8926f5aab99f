/*
 * Works out the path of the user's own folder and, in a separate call, makes and fills it. The
 * path step only looks up the environment and the user database, so it leaves nothing on disk. The
 * making step drops the final '/', creates the missing folders from the top down and then copies
 * the shipped files; its result speaks of the folder alone.
 */
#include "app/user_data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

constexpr char FOLDER_NAME[] = "tirk/";
constexpr char DEFAULT_DATA_HOME[] = "/.local/share/";
constexpr mode_t PRIVATE_FOLDER = 0700;

// The pointer belongs to the environment or to getpwuid's own storage, so the caller copies it
// into a string at once. A relative HOME counts as not set.
const char* home_dir() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir : nullptr;
}

// The text without the '/' at its end, if any ("/" stays "/" in effect: it
// becomes "", to which the caller adds '/').
std::string without_final_separators(const char* path) {
    std::string text = path;
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// Makes the folder and every missing one above it. true when it stands as a
// folder at the end.
bool make_folders(const std::string& dir) {
    // "/home/a/tirk" gives "/home", "/home/a" and then the whole path. Starting at 1 steps over
    // the leading '/', which would give an empty part.
    for (std::size_t slash = dir.find('/', 1); ; slash = dir.find('/', slash + 1)) {
        const std::string part = dir.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), PRIVATE_FOLDER) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // mkdir also reports EEXIST for a file of that name, so only this look proves a folder.
    if (path_kind(dir.c_str()) == PATH_DIRECTORY) return true;
    errno = ENOTDIR;
    return false;
}

// Copies the file into a new file of that name; an existing one stays.
void copy_new_file(const std::string& from, const std::string& to) {
    std::FILE* source = open_ordinary_file(from.c_str());
    if (source == nullptr) return;
    ClosingFile in(source);
    // The 'x' makes fopen fail where the name exists, so the test and the creation are one step.
    ClosingFile out(std::fopen(to.c_str(), "wbx"));
    if (out.file == nullptr) return;
    char buffer[8192];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, in.file)) > 0;)
        if (std::fwrite(buffer, 1, count, out.file) != count) break;
}

}  // namespace

bool user_data_dir_path(char (&dir)[DATA_DIR_SIZE]) {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    std::string path;
    if (data_home != nullptr && data_home[0] == '/') {
        path = without_final_separators(data_home) + "/" + FOLDER_NAME;
    } else {
        const char* home = home_dir();
        if (home == nullptr) return false;
        path = without_final_separators(home) + DEFAULT_DATA_HOME + FOLDER_NAME;
    }
    // A path of exactly the array's size is refused too, as the terminating zero needs a byte.
    if (path.size() >= sizeof dir) return false;
    std::memcpy(dir, path.c_str(), path.size() + 1);
    return true;
}

UserDirMade make_user_data_dir(const char* dir, const char* shipped_dir) {
    const std::string folder = without_final_separators(dir);
    if (path_kind(folder.c_str()) != PATH_MISSING) return USER_DIR_PRESENT;
    if (!make_folders(folder)) return USER_DIR_FAILED;
    std::vector<DirectoryEntry> shipped;
    if (shipped_dir != nullptr && list_ordinary_files(shipped_dir, shipped))
        for (const DirectoryEntry& file : shipped) copy_new_file(shipped_dir + file.name, folder + "/" + file.name);
    return USER_DIR_MADE;
}
