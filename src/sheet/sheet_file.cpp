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
    return written && std::fflush(stream) == 0 ? SHEET_WRITTEN : SHEET_WRITE_FAILED;
}

}  // namespace

bool default_sheet_path(const char* data_path, char (&sheet_path)[FILE_PATH_SIZE]) {
    std::size_t stem = std::strlen(data_path);
    const std::size_t extension = sizeof DATA_EXTENSION - 1;
    const char* base = std::strrchr(data_path, '/');
    base = base == nullptr ? data_path : base + 1;
    const bool has_extension = std::strlen(base) > extension && strcasecmp(data_path + stem - extension, DATA_EXTENSION) == 0;
    if (has_extension) stem -= extension;
    const int length = std::snprintf(sheet_path, sizeof sheet_path, "%.*s%s", static_cast<int>(stem), data_path, SHEET_EXTENSION);
    return length >= 0 && length < static_cast<int>(sizeof sheet_path);
}

std::string file_date_text(const char* path) {
    DirectoryEntry entry;
    if (!describe_ordinary_file(path, entry)) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", entry.day % 100, entry.month % 100, entry.year % 10000);
    return text;
}

SheetWriteResult write_sheet_file(const char* path, const std::string& document) {
    if (std::strcmp(path, STANDARD_OUTPUT_PATH) == 0) return write_stream(stdout, document);
    switch (path_kind(path)) {
        case PATH_DIRECTORY: return SHEET_NOT_CREATED;
        case PATH_SPECIAL: {
            // A device or a pipe is written into; replacing it by a file
            // would take away, say, /dev/null.
            std::FILE* stream = std::fopen(path, "wb");
            if (stream == nullptr) return SHEET_NOT_CREATED;
            const SheetWriteResult result = write_stream(stream, document);
            return std::fclose(stream) == 0 ? result : SHEET_WRITE_FAILED;
        }
        case PATH_MISSING:
        case PATH_ORDINARY: break;
    }
    ReplacementFile file;
    if (!begin_replacement(file, path)) return SHEET_NOT_CREATED;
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
    }
    return "";
}
