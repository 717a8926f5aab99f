// TIRK: volume of a roof space, on a full-screen text terminal, or from the
// command line the roof check and the take-off of data files and the
// drawing sheet of one and its roof for CAD, and the roof worked out from
// a building's outline.
#include <cstdio>
#include <string>

#include "app/batch_check.h"
#include "app/command_line.h"
#include "app/export_command.h"
#include "app/main_loop.h"
#include "app/quantities_command.h"
#include "app/roof_command.h"
#include "app/sheet_command.h"
#include "app/startup.h"
#include "platform/console_text.h"
#include "platform/terminal.h"
#include "ui/program_state.h"

namespace {

// The exit status of a command-line form whose output did not arrive.
constexpr int OUTPUT_FAILED = 2;

// A refusal at start, in the locale's character set, naming the data
// directory in its visible form.
void refuse_data_dir(const char* before, const char* after) {
    std::fputs((console_text(before) + visible_name(state.data_dir) + console_text(after)).c_str(), stderr);
}

int run_on_terminal() {
    if (!locate_data_dir()) {
        char text[96];
        std::snprintf(text, sizeof text, "TIRK: TIRK_TEXT ist zu lang (höchstens %d Zeichen und '/').\n",
                      DATA_DIR_SIZE - 2);
        put_console_text(text, stderr);
        return 1;
    }
    switch (data_dir_kind()) {
        case DATA_DIR_USABLE: break;
        case DATA_DIR_MISSING: refuse_data_dir("TIRK: Das Datenverzeichnis ", " gibt es nicht.\n"); return 1;
        case DATA_DIR_NOT_A_DIRECTORY:
            refuse_data_dir("TIRK: ", " ist kein Verzeichnis; TIRK_TEXT muss das Datenverzeichnis nennen.\n");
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
        case WRITE_SHEET: return write_sheet_of_file(command.files[0], command.output, command.entries, stderr);
        case EXPORT_CAD: return export_roof_of_file(command.files[0], command.output, stderr);
        case TAKE_OFF: return write_quantities_of_files(command.files, command.csv, command.output, stderr);
        case ROOF_OF_OUTLINE: return write_roof_of_outline(command.files[0], command.output, stderr);
        case USAGE_ERROR: report_usage_error(command); return 2;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    console_setup();
    const CommandLine command = parse_command_line(argc, argv);
    if (command.action == RUN_INTERACTIVE) return run_on_terminal();
    const int status = run_command(command);
    // A full disk or a closed standard output makes any form fail, also
    // --help and --version: what was asked for did not arrive.
    if (standard_output_written()) return status;
    put_console_text("TIRK: Die Standardausgabe konnte nicht geschrieben werden.\n", stderr);
    return OUTPUT_FAILED;
}
