#include "commands/sheet_command.h"

#include <cstring>

#include "commands/command_support.h"
#include "commands/roof_notes.h"
#include "platform/file_names.h"
#include "roof/roof_check.h"
#include "platform/files.h"
#include "platform/version.h"
#include "sheet/sheet.h"
#include "sheet/output_file.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_source.h"

namespace {

constexpr char OUTPUT_IS_DIRECTORY[] = "ist ein Verzeichnis; die Zeichnung braucht einen Dateinamen.";
// Around the number of pages, where only the first could be written.
constexpr char PAGES_BEFORE[] = "die Zeichnung hat ";
constexpr char ONE_PAGE_ONLY[] =
    " Blätter; ein SVG-Dokument hält nur eines, hier steht Blatt 1. "
    "Alle Blätter: -o DATEI.svg (dazu DATEI-2.svg, ...) oder -o DATEI.pdf.";
constexpr char REPLACES_DATA[] = "die Zeichnung ersetzte die Datendatei selbst.";
constexpr char PAGE_PATH_TOO_LONG[] = "der Pfad eines weiteren Blatts ist zu lang.";

// The data set's name as the program shows it: the file's name without its
// directory and its extension (".DAT"), from UTF-8 into code page 437. A
// name that is not UTF-8 or holds what code page 437 has not keeps its
// plain ASCII characters and shows "?" for every other byte.
std::string data_set_name(const char* data_path) {
    const char* slash = std::strrchr(data_path, '/');
    std::string name = slash == nullptr ? data_path : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    std::string cp437(name.size() + 1, '\0');
    if (utf8_to_cp437_name(name.c_str(), cp437.data(), cp437.size())) return cp437.c_str();
    for (char& c : name)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return name;
}

SheetTitle title_of(const char* data_path, const TitleEntries& entries) {
    return {data_set_name(data_path), file_date_text(data_path), version_line(), entries};
}

// Names the output that could not be written with the reason.
int report_unwritten(const char* path, const OutputResult& result, std::FILE* errors) {
    if (path_kind(path) == PATH_DIRECTORY)
        report_path_problem(path, OUTPUT_IS_DIRECTORY, errors);
    else
        report_unwritten_output(path, result.outcome, SHEET_NOUN, errors);
    return SHEET_FAILED;
}

// One document written the safe way; why it failed, if it did, to `errors`.
int write_document(const char* path, const std::string& document, OutputTarget target, std::FILE* errors) {
    const OutputResult result = write_output_file(path, document, target);
    return result.written() ? SHEET_DONE : report_unwritten(path, result, errors);
}

// An SVG holds one page: the first goes to the path, each further page to a
// file of its own beside it (OUT-2.svg, ...), regular files only; all are
// written first and take their names together. Standard output, a
// descriptor, a pipe or device take one document only: the first page, and a
// note of the pages left out, so that none is lost unsaid.
int write_svg_pages(const char* path, const std::vector<std::string>& pages, OutputTarget target, const char* data_path,
                    std::FILE* errors) {
    if (pages.size() == 1) return write_document(path, pages.front(), target, errors);
    if (output_is_stream(path)) {
        if (write_document(path, pages.front(), target, errors) != SHEET_DONE) return SHEET_FAILED;
        const std::string note = PAGES_BEFORE + std::to_string(pages.size()) + ONE_PAGE_ONLY;
        report_path_problem(path, note.c_str(), errors);
        return SHEET_DONE;
    }
    std::vector<std::string> paths{path};
    for (std::size_t page = 1; page < pages.size(); ++page) {
        char page_path[FILE_PATH_SIZE];
        if (!sheet_page_path(path, static_cast<int>(page + 1), page_path)) {
            report_path_problem(path, PAGE_PATH_TOO_LONG, errors);
            return SHEET_FAILED;
        }
        if (same_file(page_path, data_path)) {
            report_path_problem(page_path, REPLACES_DATA, errors);
            return SHEET_FAILED;
        }
        paths.push_back(page_path);
    }
    const OutputResult result = write_output_files(paths, pages, target);
    return result.written() ? SHEET_DONE : report_unwritten(paths[result.failed].c_str(), result, errors);
}

}  // namespace

int write_sheet_of_file(const char* data_path, const char* out_path, std::FILE* errors) {
    return write_sheet_of_file(data_path, out_path, TitleEntries{}, errors);
}

int write_sheet_of_file(const char* data_path, const char* out_path, const TitleEntries& entries, std::FILE* errors,
                        const Overhang* overhang) {
    char default_path[FILE_PATH_SIZE];
    const OutputTarget target = out_path == nullptr ? OutputTarget::BESIDE_DATA : OutputTarget::NAMED;
    if (out_path == nullptr) {
        if (!default_sheet_path(data_path, default_path)) {
            report_path_problem(data_path, "der Pfad der Zeichnung ist zu lang.", errors);
            return SHEET_FAILED;
        }
        out_path = default_path;
    }
    if (same_file(out_path, data_path)) {
        report_path_problem(out_path, REPLACES_DATA, errors);
        return SHEET_FAILED;
    }
    std::vector<std::string> cut_planes;
    OwnedRoof file_roof;
    if (!read_roof_of_file(data_path, file_roof, errors, &cut_planes)) return SHEET_FAILED;
    SheetInput input = sheet_input_from_tables(file_roof.roof, overhang);
    // The plane lines the reader had to cut stand first among the findings,
    // and a data set without planes of points is one.
    input.marks.findings.insert(input.marks.findings.begin(), cut_planes.begin(), cut_planes.end());
    if (!has_roof_planes(file_roof.roof)) input.marks.findings.push_back(NO_ROOF_PLANES);
    input.title = title_of(data_path, entries);
    // An output ending in ".pdf" takes the PDF of the sheet.
    if (path_ends_in(out_path, ".pdf")) return write_document(out_path, sheet_pdf(input), target, errors);
    return write_svg_pages(out_path, sheet_svg_pages(input), target, data_path, errors);
}
