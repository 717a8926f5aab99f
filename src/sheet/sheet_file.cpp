/*
 * Derives the sheet's file paths by cutting a known ending off a given path and formatting the
 * rest into the caller's fixed buffer, and formats a file's date as text.
 */
#include "sheet/sheet_file.h"

#include <cstdio>
#include <cstring>
#include <strings.h>


namespace {

constexpr char DATA_EXTENSION[] = ".DAT";
constexpr char SHEET_EXTENSION[] = ".svg";

}  // namespace

bool default_sheet_path(const char* data_path, char (&sheet_path)[FILE_PATH_SIZE]) {
    std::size_t stem = std::strlen(data_path);
    const std::size_t extension = sizeof DATA_EXTENSION - 1;
    const char* base = std::strrchr(data_path, '/');
    base = base == nullptr ? data_path : base + 1;
    // The name must be longer than the ending, so a file called just ".DAT" keeps its name and
    // gives ".DAT.svg".
    const bool has_extension = std::strlen(base) > extension && strcasecmp(data_path + stem - extension, DATA_EXTENSION) == 0;
    if (has_extension) stem -= extension;
    const int length = std::snprintf(sheet_path, sizeof sheet_path, "%.*s%s", static_cast<int>(stem), data_path, SHEET_EXTENSION);
    // snprintf returns the length the whole path needs, so a length equal to the buffer size
    // already means a cut-off path.
    return length >= 0 && length < static_cast<int>(sizeof sheet_path);
}

bool sheet_page_path(const char* first_path, int page, char (&page_path)[FILE_PATH_SIZE]) {
    std::size_t stem = std::strlen(first_path);
    const std::size_t extension = sizeof SHEET_EXTENSION - 1;
    if (stem >= extension && strcasecmp(first_path + stem - extension, SHEET_EXTENSION) == 0) stem -= extension;
    // The tail from stem on is the ending as typed, or empty: "a.SVG" with page 2 gives "a-2.SVG",
    // "a" gives "a-2".
    const int length = std::snprintf(page_path, sizeof page_path, "%.*s-%d%s", static_cast<int>(stem), first_path, page,
                                     first_path + stem);
    return length >= 0 && length < static_cast<int>(sizeof page_path);
}

std::string file_date_text(const char* path) {
    DirectoryEntry entry;
    if (!describe_ordinary_file(path, entry)) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", entry.day % 100, entry.month % 100, entry.year % 10000);
    return text;
}
