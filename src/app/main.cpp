// TIRK: volume of a roof space, on a full-screen text terminal, or from the
// command line the roof check of data files and the drawing sheet of one.
#include <cstdio>

#include "app/batch_check.h"
#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/sheet_command.h"
#include "app/startup.h"
#include "ui/program_state.h"
#include "platform/terminal.h"

namespace {

int run_on_terminal() {
    if (!locate_data_dir()) {
        std::fprintf(stderr, "TIRK: TIRK_TEXT ist zu lang (höchstens %d Zeichen und '/').\n", DATA_DIR_SIZE - 2);
        return 1;
    }
    switch (data_dir_kind()) {
        case DATA_DIR_USABLE: break;
        case DATA_DIR_MISSING:
            std::fprintf(stderr, "TIRK: Das Datenverzeichnis %s gibt es nicht.\n", state.data_dir);
            return 1;
        case DATA_DIR_NOT_A_DIRECTORY:
            std::fprintf(stderr, "TIRK: %s ist kein Verzeichnis; TIRK_TEXT muss das Datenverzeichnis nennen.\n",
                         state.data_dir);
            return 1;
    }
    if (!terminal_attach()) return 1;
    return run_tirk();
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = parse_command_line(argc, argv);
    switch (command.action) {
        case RUN_INTERACTIVE: return run_on_terminal();
        case SHOW_USAGE: print_usage(stdout); return 0;
        case SHOW_VERSION: print_version(stdout); return 0;
        case CHECK_FILES: return check_data_files(command.files, stdout, stderr);
        case WRITE_SHEET: return write_sheet_of_file(command.files[0], command.output, stderr);
        case USAGE_ERROR: report_usage_error(command); return 2;
    }
    return 2;
}
