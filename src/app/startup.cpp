#include "app/startup.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/screen_redraw.h"
#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/edited_tables.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "platform/text_mode.h"
#include "app/emergency_save.h"
#include "app/user_data_dir.h"
#include "screens/help_viewer.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

// The caller made sure that the separator fits.
void append_separator() {
    std::size_t length = std::strlen(state.data_dir);
    if (length > 0 && state.data_dir[length - 1] == '/') return;
    state.data_dir[length] = '/';
    state.data_dir[length + 1] = '\0';
}

}  // namespace

DataDirChoice locate_data_dir() {
    // An empty TIRK_TEXT names no directory; it counts as not set.
    const char* configured = std::getenv("TIRK_TEXT");
    DataDirChoice choice = DATA_DIR_NAMED;
    if (configured != nullptr && configured[0] != '\0') {
        std::size_t length = std::strlen(configured);
        bool ends_in_separator = length > 0 && configured[length - 1] == '/';
        if (length > sizeof state.data_dir - (ends_in_separator ? 1 : 2)) return DATA_DIR_TOO_LONG;
        copy_text(state.data_dir, configured);
    } else if (path_kind(HELP_FILE_NAME) == PATH_ORDINARY || !user_data_dir_path(state.data_dir)) {
        // A TIRK folder, as tirk-install makes one; or, without a home, the
        // current folder as the only place left. A working directory too
        // long for the field is named relatively: the program never changes
        // its directory, so "./" names the same place. The field keeps room
        // for the separator.
        char current_dir[DATA_DIR_SIZE - 1];
        copy_text(state.data_dir, getcwd(current_dir, sizeof current_dir) != nullptr ? current_dir : ".");
        choice = DATA_DIR_CURRENT;
    } else {
        choice = DATA_DIR_OF_USER;
    }
    append_separator();
    return choice;
}

DataDirKind data_dir_kind() {
    // Without its final '/', so that a file of that name is seen as a file.
    char directory[DATA_DIR_SIZE];
    copy_text(directory, state.data_dir);
    std::size_t length = std::strlen(directory);
    if (length > 1 && directory[length - 1] == '/') directory[length - 1] = '\0';
    if (path_passes_refused_link(directory)) return DATA_DIR_STRANGERS_LINK;
    switch (path_kind(directory)) {
        case PATH_DIRECTORY: return DATA_DIR_USABLE;
        case PATH_MISSING: return DATA_DIR_MISSING;
        case PATH_ORDINARY:
        case PATH_SPECIAL: break;
    }
    return DATA_DIR_NOT_A_DIRECTORY;
}

void init_program_state() {
    declare_monochrome_roles();
    set_text_mode();
    release_all_records();
    char data_dir[DATA_DIR_SIZE];
    copy_text(data_dir, state.data_dir);
    std::memset(&state, 0, sizeof state);
    copy_text(state.data_dir, data_dir);
    // The clock the file system stamps files with, so that a file written
    // after this moment never looks older than it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    state.start_seconds = static_cast<long long>(now.tv_sec);
    state.start_nanoseconds = now.tv_nsec;
    redraw_screen_operation = redraw_screen;
    signal_end_operation = emergency_save;
}

void end_program() {
    restore_mode();
    std::fputs("Programm beendet!\n", stdout);
    std::fflush(stdout);
}
