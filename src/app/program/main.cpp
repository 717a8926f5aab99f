// TIRK: volume of a roof space, on a full-screen text terminal, or from the
// command line the roof check and the take-off of data files and the
// drawing sheet of one and its roof for CAD, and the roof worked out from
// a building's outline.
#include <cstdio>
#include <string>

#include "commands/batch_check.h"
#include "app/command_line.h"
#include "commands/export_command.h"
#include "app/main_loop.h"
#include "commands/quantities_command.h"
#include "commands/roof_command.h"
#include "commands/sheet_command.h"
#include "app/startup.h"
#include "app/user_data_dir.h"
#include "platform/console_text.h"
#include "platform/installed_files.h"
#include "platform/terminal.h"
#include "ui/program_state.h"

namespace {

// The exit status of a command-line form whose output did not arrive.
constexpr int OUTPUT_FAILED = 2;

// A line at start, in the locale's character set, naming the data
// directory in its visible form.
void say_data_dir(const char* before, const char* after) {
    std::fputs((console_text(before) + visible_name(state.data_dir) + console_text(after)).c_str(), stderr);
}

// Makes the per-user data folder on the first start, with the help file and
// the samples of the installation, and says where it is: one line before
// the full screen starts, so that it stays on the terminal. false when it
// could not be made (and said so).
bool make_first_data_dir() {
    char shipped[FILE_PATH_SIZE];
    const bool installed = installed_file_path("", shipped);
    switch (make_user_data_dir(state.data_dir, installed ? shipped : nullptr)) {
        case USER_DIR_PRESENT: return true;
        case USER_DIR_MADE: say_data_dir("TIRK: Ihre Datensätze liegen in ", " (neu angelegt).\n"); return true;
        case USER_DIR_FAILED:
            say_data_dir("TIRK: Das Datenverzeichnis ",
                         " kann nicht angelegt werden; TIRK_TEXT kann ein anderes nennen.\n");
            return false;
    }
    return false;
}

int run_on_terminal() {
    const DataDirChoice choice = locate_data_dir();
    if (choice == DATA_DIR_TOO_LONG) {
        char text[96];
        std::snprintf(text, sizeof text, "TIRK: TIRK_TEXT ist zu lang (höchstens %d Zeichen und '/').\n",
                      DATA_DIR_SIZE - 2);
        put_console_text(text, stderr);
        return 1;
    }
    if (choice == DATA_DIR_OF_USER && !make_first_data_dir()) return 1;
    switch (data_dir_kind()) {
        case DATA_DIR_USABLE: break;
        case DATA_DIR_MISSING: say_data_dir("TIRK: Das Datenverzeichnis ", " gibt es nicht.\n"); return 1;
        case DATA_DIR_NOT_A_DIRECTORY:
            say_data_dir("TIRK: ", choice == DATA_DIR_NAMED
                                          ? " ist kein Verzeichnis; TIRK_TEXT muss das Datenverzeichnis nennen.\n"
                                          : " ist kein Verzeichnis; TIRK_TEXT kann ein anderes nennen.\n");
            return 1;
        case DATA_DIR_STRANGERS_LINK:
            say_data_dir("TIRK: Der Weg zum Datenverzeichnis ",
                         " führt über eine fremde Verknüpfung in einem gemeinsamen Verzeichnis; TIRK folgt ihr "
                         "nicht.\n");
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
        case WRITE_SHEET:
            return write_sheet_of_file(command.files[0], command.output, command.entries, stderr,
                                       command.has_overhang ? &command.overhang : nullptr);
        case EXPORT_CAD: return export_roof_of_file(command.files[0], command.output, stderr);
        case TAKE_OFF:
            return write_quantities_of_files(command.files, command.csv, command.output, stderr,
                                             command.has_overhang ? &command.overhang : nullptr);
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
