// TIRK: volume of a roof space, on a full-screen text terminal, or from the
// command line the roof check of data files and the drawing sheet of one.
#include <cstdio>

#include "app/batch_check.h"
#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/sheet_command.h"
#include "app/startup.h"
#include "core/program_state.h"
#include "platform/console_text.h"
#include "platform/terminal.h"

namespace {

// The exit status of a command-line form whose output did not arrive.
constexpr int OUTPUT_FAILED = 2;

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

int run_command(const CommandLine& command) {
    switch (command.action) {
        case RUN_INTERACTIVE: break;
        case SHOW_USAGE: print_usage(stdout); return 0;
        case SHOW_VERSION: print_version(stdout); return 0;
        case CHECK_FILES: return check_data_files(command.files, stdout, stderr);
        case WRITE_SHEET: return write_sheet_of_file(command.files[0], command.output, stderr);
        case USAGE_ERROR: report_usage_error(command); return 2;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = parse_command_line(argc, argv);
    if (command.action == RUN_INTERACTIVE) return run_on_terminal();
    console_setup();
    const int status = run_command(command);
    // A full disk or a closed standard output makes any form fail, also
    // --help and --version: what was asked for did not arrive.
    if (standard_output_written()) return status;
    put_console_text("TIRK: Die Standardausgabe konnte nicht geschrieben werden.\n", stderr);
    return OUTPUT_FAILED;
}
