/*
 * Builds the take-off of all files as one document in memory and writes it once at the end. The
 * target is compared with every data file before the first is read, so a clash costs no input.
 * Each readable file then passes through add_takeoff, which appends its part and returns its
 * status; an unreadable one is reported and left out, while the rest is still written.
 */
#include "commands/quantities_command.h"

#include <algorithm>
#include <string>

#include "commands/batch_check.h"
#include "commands/command_support.h"
#include "commands/roof_notes.h"
#include "roof/quantities.h"
#include "commands/quantities_csv.h"
#include "commands/quantities_text.h"
#include "platform/console_text.h"
#include "platform/files.h"
#include "sheet/output_file.h"

namespace {

// The take-off of the file in the tables, appended to the document; the
// file's exit status.
int add_takeoff(const char* path, const RoofTables& roof, const std::vector<std::string>& reader_notes, bool csv,
                const Overhang* overhang, std::string& document) {
    const RoofNotes notes = roof_notes(roof, reader_notes);
    const Takeoff takeoff = take_off(roof, overhang);
    // Holds a pointer to the local take-off, so the report has to be rendered before this function
    // returns.
    const TakeoffReport report{path, notes.lines, &takeoff};
    if (csv) {
        document += quantities_csv_rows(report);
    } else {
        // Text for the terminal, as every command-line text: in the
        // locale's character set, the name in its visible form.
        if (!document.empty()) document += '\n';
        document += visible_name(path) + console_text(quantities_text(report));
    }
    return notes.found ? CHECK_FOUND : CHECK_ALL_SOUND;
}

}  // namespace

int write_quantities_of_files(const std::vector<const char*>& paths, bool csv, const char* out_path,
                              std::FILE* errors, const Overhang* overhang) {
    const char* target = out_path == nullptr ? STANDARD_OUTPUT_PATH : out_path;
    for (const char* path : paths)
        if (same_file(target, path)) {
            report_path_problem(target, "die Ausgabe ersetzte eine Datendatei.", errors);
            return CHECK_FILE_UNREADABLE;
        }
    std::string document = csv ? quantities_csv_header() : "";
    int status = CHECK_ALL_SOUND;
    for (const char* path : paths) {
        // Fresh for each file: the reader appends its notes, and those of one file would otherwise
        // show up under the next.
        std::vector<std::string> reader_notes;
        OwnedRoof file_roof;
        if (!read_roof_of_file(path, file_roof, errors, &reader_notes)) {
            status = CHECK_FILE_UNREADABLE;
            continue;
        }
        // The larger status wins: after files with 1, 2 and 0 the result stays 2.
        status = std::max(status, add_takeoff(path, file_roof.roof, reader_notes, csv, overhang, document));
    }
    const OutputResult result = write_output_file(target, document, OutputTarget::NAMED);
    if (result.written()) return status;
    report_unwritten_output(target, result.outcome, OUTPUT_NOUN, errors);
    // A failed write outranks whatever the files gave, even 0.
    return CHECK_FILE_UNREADABLE;
}
