#include "commands/roof_command.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "commands/command_support.h"
#include "platform/console_text.h"
#include "platform/cp437_text.h"
#include "roof/outline_file.h"
#include "roof/outline_roof.h"
#include "roof/roof_file.h"
#include "sheet/output_file.h"

namespace {

constexpr char DATA_EXTENSION[] = ".DAT";

// "HAUS.txt, Zeile 4", or only the name where a text is of the file as a
// whole (line 0).
std::string place(const char* path, int line) {
    std::string where = visible_name(path);
    if (line > 0) where += ", Zeile " + std::to_string(line);
    return where;
}

// "TIRK: HAUS.txt, Zeile 4: TEXT." with the text (UTF-8) in the locale's
// character set.
void report_line(const char* path, int line, const std::string& utf8, std::FILE* errors) {
    std::fprintf(errors, "TIRK: %s: %s.\n", place(path, line).c_str(), console_text(utf8).c_str());
}

// The problem's text, and the word at fault in its visible form.
void report_problem(const char* path, const OutlineProblem& problem, std::FILE* errors) {
    std::string text = outline_problem_text(problem);
    if (problem.kind == OUTLINE_FILE_NOT_OPENED && path_kind(path) == PATH_DIRECTORY)
        text = "ist ein Verzeichnis, keine Umrissdatei";
    std::string word;
    if (!problem.word.empty()) word = " \"" + visible_name(problem.word) + "\"";
    std::fprintf(errors, "TIRK: %s: %s%s.\n", place(path, problem.line).c_str(), console_text(text).c_str(),
                 word.c_str());
}

// The line of a side of the outline, or 0 for none.
int line_of_side(const OutlineRead& read, int side) {
    if (side < 0 || side >= static_cast<int>(read.corner_lines.size())) return 0;
    return read.corner_lines[static_cast<std::size_t>(side)];
}

// The roof over the outline in `roof`; where there is none, why, naming the
// line of the side concerned. Sides in one line with different pitches are
// named by their lines; every other refusal is one the reader has already
// made with its line, or one of the roof as a whole, in the generator's words.
bool work_out_roof(const char* path, const OutlineRead& read, RoofTables& roof, std::FILE* errors) {
    const OutlineRoofResult built = build_outline_roof(read.outline, roof);
    if (built.problem == OUTLINE_ROOF_BUILT) return true;
    std::string reason = cp437_to_utf8(built.reason);
    if (built.problem == OUTLINE_COLLINEAR_PITCHES)
        reason = "Seiten in einer Geraden, aber verschieden geneigt (Zeile " +
                 std::to_string(line_of_side(read, built.other)) + ")";
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    report_line(path, line_of_side(read, built.side), reason, errors);
    return false;
}

// The data file's text of the tables, as the program's writer writes it.
std::string data_file_text(const RoofTables& roof) {
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&bytes, &size);
    if (memory == nullptr) return "";
    write_roof(memory, roof, false);
    std::fclose(memory);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// Writes the data file the safe way, by the writer every output of the
// command line takes.
bool write_data_file(const char* path, const RoofTables& roof, bool named, std::FILE* errors) {
    const std::string text = data_file_text(roof);
    const OutputResult result =
        text.empty() ? OutputResult{REPLACE_WRITE_FAILED}
                     : write_output_file(path, text, named ? OutputTarget::NAMED : OutputTarget::BESIDE_DATA);
    if (result.written()) return true;
    report_unwritten_output(path, result.outcome, OUTPUT_NOUN, errors);
    return false;
}

}  // namespace

bool default_roof_path(const char* outline_path, char (&data_path)[FILE_PATH_SIZE]) {
    const char* base = std::strrchr(outline_path, '/');
    base = base == nullptr ? outline_path : base + 1;
    const char* dot = std::strrchr(base, '.');
    const std::size_t stem = dot == nullptr || dot == base ? std::strlen(outline_path) : dot - outline_path;
    const int length =
        std::snprintf(data_path, sizeof data_path, "%.*s%s", static_cast<int>(stem), outline_path, DATA_EXTENSION);
    return length >= 0 && length < static_cast<int>(sizeof data_path);
}

int write_roof_of_outline(const char* outline_path, const char* out_path, std::FILE* errors) {
    char beside[FILE_PATH_SIZE];
    if (out_path == nullptr && !default_roof_path(outline_path, beside)) {
        report_path_problem(outline_path, "Der Pfad der Datendatei daneben wäre zu lang.", errors);
        return ROOF_REFUSED;
    }
    const char* target = out_path == nullptr ? beside : out_path;
    if (same_file(target, outline_path)) {
        report_path_problem(target, "die Datendatei ersetzte den Umriss selbst.", errors);
        return ROOF_REFUSED;
    }
    const OutlineRead read = read_outline_file(outline_path);
    if (!read.read) {
        report_problem(outline_path, read.problem, errors);
        return ROOF_REFUSED;
    }
    for (int line : read.rounded_lines) report_line(outline_path, line, "auf den Zentimeter gerundet", errors);
    OwnedRoof file_roof;
    if (!work_out_roof(outline_path, read, file_roof.roof, errors)) return ROOF_REFUSED;
    return write_data_file(target, file_roof.roof, out_path != nullptr, errors) ? ROOF_WRITTEN : ROOF_REFUSED;
}
