// What every file TIRK replaces does with what already stands under its
// name: the file menu's save, the emergency copy, DIR.FIL and the drawing
// sheet. Only a regular file is ever replaced or created; links are followed
// only where the kernel itself would follow them, and the emergency copy
// follows none.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "commands/sheet_command.h"
#include "platform/terminal.h"
#include "screens/data_file.h"
#include "app/emergency_save.h"
#include "screens/file_menu.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

enum class Standing {
    NOTHING,
    REGULAR,
    LINK_TO_REGULAR,
    LINK_TO_FIFO,
    FIFO,
    DANGLING_LINK,
    DIRECTORY,
    DEVICE,                 // needs root
    STRANGERS_LINK_STICKY,  // another user's link in a shared sticky directory; needs root
    OWN_LINK_STICKY,        // the user's own link there
};

enum class Output { SAVE, EMERGENCY, LISTING, SHEET };

// Where the new contents end up.
enum class Written {
    AT_NAME,    // a regular file under the name itself
    AT_TARGET,  // the file the link leads to; the link stays
    NOWHERE,    // refused: what stood there is as it was
    NEXT_NAME,  // the emergency copy went to NOTFALL1.DAT
};

struct Case {
    const char* title;
    Standing standing;
    Written save, emergency, listing, sheet;
};

const Case CASES[] = {
    {"nothing", Standing::NOTHING, Written::AT_NAME, Written::AT_NAME, Written::AT_NAME, Written::AT_NAME},
    {"regular_file", Standing::REGULAR, Written::AT_NAME, Written::AT_NAME, Written::AT_NAME, Written::AT_NAME},
    {"link_to_regular_file", Standing::LINK_TO_REGULAR, Written::AT_TARGET, Written::NEXT_NAME, Written::AT_TARGET,
     Written::AT_TARGET},
    {"link_to_fifo", Standing::LINK_TO_FIFO, Written::NOWHERE, Written::NEXT_NAME, Written::NOWHERE,
     Written::NOWHERE},
    {"fifo", Standing::FIFO, Written::NOWHERE, Written::NEXT_NAME, Written::NOWHERE, Written::NOWHERE},
    {"dangling_link", Standing::DANGLING_LINK, Written::AT_NAME, Written::NEXT_NAME, Written::AT_NAME,
     Written::AT_NAME},
    {"directory", Standing::DIRECTORY, Written::NOWHERE, Written::NEXT_NAME, Written::NOWHERE, Written::NOWHERE},
    {"device", Standing::DEVICE, Written::NOWHERE, Written::NEXT_NAME, Written::NOWHERE, Written::NOWHERE},
    {"strangers_link_in_sticky_directory", Standing::STRANGERS_LINK_STICKY, Written::NOWHERE, Written::NEXT_NAME,
     Written::NOWHERE, Written::NOWHERE},
    {"own_link_in_sticky_directory", Standing::OWN_LINK_STICKY, Written::AT_TARGET, Written::NEXT_NAME,
     Written::AT_TARGET, Written::AT_TARGET},
};

constexpr char OLD_CONTENTS[] = "alt\r\n";

// The directory the links lead out to, with a regular file and a pipe.
struct Outside {
    std::string dir = make_temp_dir();
    std::string file = dir + "opfer.txt";
    std::string fifo = dir + "rohr";
    Outside() {
        write_file(file, OLD_CONTENTS);
        mkfifo(fifo.c_str(), 0600);
    }
};

// Why the case cannot be set up here, or "".
std::string unavailable(Standing standing) {
    bool needs_root = standing == Standing::DEVICE || standing == Standing::STRANGERS_LINK_STICKY;
    if (needs_root && geteuid() != 0) return "needs root to make a device node or another user's link";
    return "";
}

// Puts what the case names under `path`; false when the system refused.
bool set_up(Standing standing, const std::string& path, const Outside& outside) {
    switch (standing) {
        case Standing::NOTHING: return true;
        case Standing::REGULAR: {
            write_file(path, OLD_CONTENTS);
            // Older than this run, as a file left from before it.
            const timespec an_hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
            return utimensat(AT_FDCWD, path.c_str(), an_hour_ago, 0) == 0;
        }
        case Standing::LINK_TO_REGULAR:
        case Standing::OWN_LINK_STICKY: return symlink(outside.file.c_str(), path.c_str()) == 0;
        case Standing::LINK_TO_FIFO: return symlink(outside.fifo.c_str(), path.c_str()) == 0;
        case Standing::FIFO: return mkfifo(path.c_str(), 0600) == 0;
        case Standing::DANGLING_LINK: return symlink((outside.dir + "fehlt").c_str(), path.c_str()) == 0;
        case Standing::DIRECTORY: return mkdir(path.c_str(), 0700) == 0;
        case Standing::DEVICE: return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case Standing::STRANGERS_LINK_STICKY:
            return symlink(outside.file.c_str(), path.c_str()) == 0 && lchown(path.c_str(), NOBODY, NOBODY) == 0;
    }
    return false;
}

bool in_sticky_directory(Standing standing) {
    return standing == Standing::STRANGERS_LINK_STICKY || standing == Standing::OWN_LINK_STICKY;
}

// What stands under a name, to compare before and after.
std::string describe(const std::string& path) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) return "nothing";
    char text[FILE_PATH_SIZE] = "";
    if (S_ISLNK(info.st_mode)) {
        ssize_t length = readlink(path.c_str(), text, sizeof text - 1);
        return "link to " + std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    }
    if (S_ISREG(info.st_mode)) return "file: " + read_file(path);
    return "special " + std::to_string(info.st_mode & S_IFMT);
}

bool is_new_regular_file(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && read_file(path) != OLD_CONTENTS &&
           !read_file(path).empty();
}

class ReplacedFiles : public ::testing::TestWithParam<Case> {};

// Runs the output on the data directory; returns the name it writes.
std::string run_output(Output output, const std::string& dir) {
    switch (output) {
        case Output::SAVE: save_data_file("ZIEL"); return "ZIEL.DAT";
        case Output::EMERGENCY: {
            state.data_changed = true;
            char report[SIGNAL_END_REPORT_SIZE];
            emergency_save(report, sizeof report);
            return "NOTFALL.DAT";
        }
        case Output::LISTING:
            script(Keys().f(4));
            run_until_keys_end(file_menu);
            return "DIR.FIL";
        case Output::SHEET: {
            std::FILE* errors = std::tmpfile();
            write_sheet_of_file((dir + "HAUS.DAT").c_str(), nullptr, errors);
            std::fclose(errors);
            return "HAUS.svg";
        }
    }
    return "";
}

void check_output(const Case& c, Output output, Written expected) {
    const std::string reason = unavailable(c.standing);
    if (!reason.empty()) GTEST_SKIP() << reason;
    const std::string dir = fresh_data_dir();
    if (in_sticky_directory(c.standing)) chmod(dir.c_str(), 01777);
    const Outside outside;
    save_data_file("HAUS");  // a data file for the listing and the sheet
    set_data_set({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 4}}, {"1,3,2", "1,2,4", "2,3,4", "3,1,4"});
    const std::string name = output == Output::SAVE        ? "ZIEL.DAT"
                             : output == Output::EMERGENCY ? "NOTFALL.DAT"
                             : output == Output::LISTING   ? "DIR.FIL"
                                                           : "HAUS.svg";
    ASSERT_TRUE(set_up(c.standing, dir + name, outside)) << std::strerror(errno);
    const std::string before = describe(dir + name);
    const std::string outside_before = describe(outside.file);
    ASSERT_EQ(run_output(output, dir), name);

    switch (expected) {
        case Written::AT_NAME: EXPECT_TRUE(is_new_regular_file(dir + name)) << describe(dir + name); break;
        case Written::AT_TARGET:
            EXPECT_EQ(describe(dir + name), before);
            EXPECT_TRUE(is_new_regular_file(outside.file)) << describe(outside.file);
            break;
        case Written::NOWHERE:
        case Written::NEXT_NAME:
            EXPECT_EQ(describe(dir + name), before);
            EXPECT_EQ(describe(outside.file), outside_before);
            break;
    }
    if (expected == Written::NEXT_NAME) {
        EXPECT_TRUE(is_new_regular_file(dir + "NOTFALL1.DAT"));
    }
    EXPECT_EQ(describe(outside.fifo).rfind("special", 0), 0u) << "the pipe outside stays a pipe";
    chmod(dir.c_str(), 0700);
}

TEST_P(ReplacedFiles, FileMenuSave) {
    check_output(GetParam(), Output::SAVE, GetParam().save);
    if (IsSkipped() || GetParam().save != Written::NOWHERE) return;
    EXPECT_EQ(message_line(), GetParam().standing == Standing::STRANGERS_LINK_STICKY
                                  ? "Fremde Verknüpfung im gemeinsamen Verzeichnis: nicht gespeichert."
                                  : "Keine gewöhnliche Datei unter diesem Namen: nicht gespeichert.");
}

TEST_P(ReplacedFiles, EmergencyCopy) { check_output(GetParam(), Output::EMERGENCY, GetParam().emergency); }

TEST_P(ReplacedFiles, DirectoryListingIsShownEvenWhereDirFilIsRefused) {
    check_output(GetParam(), Output::LISTING, GetParam().listing);
    if (IsSkipped()) return;
    EXPECT_NE(screen_dump().find("HAUS"), std::string::npos) << screen_dump();
}

TEST_P(ReplacedFiles, SheetBesideTheDataFile) { check_output(GetParam(), Output::SHEET, GetParam().sheet); }

INSTANTIATE_TEST_SUITE_P(Standings, ReplacedFiles, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
