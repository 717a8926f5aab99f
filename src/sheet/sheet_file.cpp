/*
 * Derives the paths of a drawing's files and puts a finished document under such a path. The path
 * helpers fill a caller's fixed buffer and report whether the result fitted. write_sheet_file gets
 * the whole document in memory and sends it straight to standard output, or through a
 * ReplacementFile that is begun, filled and finished in that order. Each outcome becomes a
 * SheetWriteResult, for which sheet_write_reason has the German text.
 */
#include "sheet/sheet_file.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "platform/cp437.h"

namespace {

constexpr char DATA_EXTENSION[] = ".DAT";
constexpr char SHEET_EXTENSION[] = ".svg";

SheetWriteResult write_stream(std::FILE* stream, const std::string& document) {
    const bool written = std::fwrite(document.data(), 1, document.size(), stream) == document.size();
    // The stream may still hold the bytes in its buffer after a full fwrite, so only the flush
    // brings a failed write to light. An empty document counts as written, 0 bytes of 0.
    return written && std::fflush(stream) == 0 ? SHEET_WRITTEN : SHEET_WRITE_FAILED;
}

}  // namespace

bool default_sheet_path(const char* data_path, char (&sheet_path)[FILE_PATH_SIZE]) {
    std::size_t stem = std::strlen(data_path);
    const std::size_t extension = sizeof DATA_EXTENSION - 1;
    const char* base = std::strrchr(data_path, '/');
    base = base == nullptr ? data_path : base + 1;
    // The ending needs something before it in the last path component: "dach.DAT" gives
    // "dach.svg", but a file named just ".DAT" gives ".DAT.svg".
    const bool has_extension = std::strlen(base) > extension && strcasecmp(data_path + stem - extension, DATA_EXTENSION) == 0;
    if (has_extension) stem -= extension;
    const int length = std::snprintf(sheet_path, sizeof sheet_path, "%.*s%s", static_cast<int>(stem), data_path, SHEET_EXTENSION);
    // snprintf returns the length the whole path needs without its null, so a value equal to the
    // buffer size already means a cut path.
    return length >= 0 && length < static_cast<int>(sizeof sheet_path);
}

bool sheet_page_path(const char* first_path, int page, char (&page_path)[FILE_PATH_SIZE]) {
    std::size_t stem = std::strlen(first_path);
    const std::size_t extension = sizeof SHEET_EXTENSION - 1;
    if (stem >= extension && strcasecmp(first_path + stem - extension, SHEET_EXTENSION) == 0) stem -= extension;
    // The tail comes from first_path itself and so keeps its case: "dach.SVG" with page 2 gives
    // "dach-2.SVG". Without the ending it is the empty rest of the string.
    const int length = std::snprintf(page_path, sizeof page_path, "%.*s-%d%s", static_cast<int>(stem), first_path, page,
                                     first_path + stem);
    return length >= 0 && length < static_cast<int>(sizeof page_path);
}

std::string file_date_text(const char* path) {
    DirectoryEntry entry;
    if (!describe_ordinary_file(path, entry)) return "";
    char text[16];
    // The remainders bound the text whatever the entry holds: 10 characters as a rule, 13 with
    // three minus signs.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", entry.day % 100, entry.month % 100, entry.year % 10000);
    return text;
}

SheetWriteResult write_sheet_file(const char* path, const std::string& document, SheetTarget target) {
    if (std::strcmp(path, STANDARD_OUTPUT_PATH) == 0) return write_stream(stdout, document);
    ReplacementFile file;
    const SpecialFiles special = target == SheetTarget::NAMED ? SpecialFiles::WRITE_INTO : SpecialFiles::REFUSE;
    switch (begin_replacement(file, path, LinkRule::AS_THE_KERNEL, special)) {
        case REPLACE_STARTED: break;
        case REPLACE_NOT_STARTED: return SHEET_NOT_CREATED;
        case REPLACE_NOT_ORDINARY: return SHEET_NOT_ORDINARY;
        case REPLACE_LINK_REFUSED: return SHEET_LINK_REFUSED;
    }
    std::fwrite(document.data(), 1, document.size(), file.stream);
    switch (finish_replacement(file)) {
        case REPLACE_DONE: return SHEET_WRITTEN;
        case REPLACE_WRITE_FAILED: return SHEET_WRITE_FAILED;
        case REPLACE_RENAME_FAILED: return SHEET_NOT_RENAMED;
    }
    return SHEET_WRITE_FAILED;
}

const char* sheet_write_reason(SheetWriteResult result) {
    switch (result) {
        case SHEET_WRITTEN: return "";
        case SHEET_NOT_CREATED: return "Die Zeichnung kann dort nicht angelegt werden."_cp;
        case SHEET_WRITE_FAILED: return "Die Zeichnung konnte nicht vollständig geschrieben werden."_cp;
        case SHEET_NOT_RENAMED: return "Die fertige Zeichnung kann den Namen nicht übernehmen."_cp;
        case SHEET_NOT_ORDINARY: return "Dort steht keine gewöhnliche Datei; die Zeichnung ersetzt sie nicht."_cp;
        case SHEET_LINK_REFUSED:
            return "Eine fremde Verknüpfung im gemeinsamen Verzeichnis; die Zeichnung folgt ihr nicht."_cp;
    }
    return "";
}
