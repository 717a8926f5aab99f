/*
 * Joins the roof file reader to the console text functions for the commands that work on data
 * files. A failed read gets its reason from reason_for and, like an unwritten output, ends in
 * report_path_problem, so both messages have one form. Code page 437 texts pass through UTF-8 on
 * their way to the locale's character set.
 */
#include "commands/command_support.h"

#include <cstring>
#include <strings.h>

#include "platform/console_text.h"
#include "platform/cp437_text.h"
#include "platform/files.h"
#include "roof/roof_file.h"
#include "platform/replacement_texts.h"

namespace {

const char* reason_for(const char* path, DataFileRead result) {
    if (result != DATA_FILE_NOT_OPENED) return "keine TIRK-Datendatei (die erste Zeile ist falsch)";
    return path_kind(path) == PATH_DIRECTORY ? "ist ein Verzeichnis, keine Datendatei"
                                             : "Datei nicht vorhanden oder nicht lesbar";
}

}  // namespace

bool read_roof_of_file(const char* path, OwnedRoof& file_roof, std::FILE* errors,
                       std::vector<std::string>* cut_planes) {
    int16_t current_point = 0;
    int16_t current_plane = 0;
    RoofFileRead read = read_roof_file(path, file_roof.roof, current_point, current_plane);
    const DataFileRead result = read.result;
    // Appended before the result is looked at, so notes arrive after a failed read too; the
    // pointer must not be null.
    cut_planes->insert(cut_planes->end(), read.cut_planes.begin(), read.cut_planes.end());
    if (result == DATA_FILE_READ) return true;
    report_path_problem(path, (std::string(reason_for(path, result)) + '.').c_str(), errors);
    return false;
}

void write_program_text(const char* cp437, std::FILE* out) {
    std::fputs(console_text(cp437_to_utf8(cp437)).c_str(), out);
}

void report_path_problem(const char* path, const char* utf8, std::FILE* errors) {
    std::fprintf(errors, "TIRK: %s: ", visible_name(path).c_str());
    put_console_text(utf8, errors);
    std::fputc('\n', errors);
}

void report_unwritten_output(const char* path, ReplaceOutcome outcome, const char* noun, std::FILE* errors) {
    report_path_problem(path, output_problem_text(outcome, noun).c_str(), errors);
}

bool path_ends_in(const char* path, const char* ending) {
    const std::size_t length = std::strlen(path);
    const std::size_t tail = std::strlen(ending);
    // The length test comes first because the unsigned difference would wrap for a path shorter
    // than the ending; ".pdf" alone fails it (4 > 4).
    return length > tail && strcasecmp(path + length - tail, ending) == 0;
}
