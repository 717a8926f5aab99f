#include "app/sheet_command.h"

#include <cstring>

#include "app/command_line.h"
#include "app/command_support.h"
#include "sheet/sheet.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_source.h"

namespace {

// The data set's name as the program names it: the file's name without its
// directory and its extension (".DAT"). Its bytes are taken as they are, code page 437
// like the names the program gives its own files.
std::string data_set_name(const char* data_path) {
    const char* slash = std::strrchr(data_path, '/');
    std::string name = slash == nullptr ? data_path : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

SheetTitle title_of(const char* data_path) {
    return {data_set_name(data_path), file_date_text(data_path), version_line()};
}

}  // namespace

int write_sheet_of_file(const char* data_path, const char* out_path, std::FILE* errors) {
    char default_path[FILE_PATH_SIZE];
    if (out_path == nullptr) {
        if (!default_sheet_path(data_path, default_path)) {
            std::fprintf(errors, "TIRK: %s: der Pfad der Zeichnung ist zu lang.\n", data_path);
            return SHEET_FAILED;
        }
        out_path = default_path;
    }
    if (!read_into_empty_tables(data_path, errors)) return SHEET_FAILED;
    SheetInput input = sheet_input_from_tables();
    input.title = title_of(data_path);
    const SheetWriteResult result = write_sheet_file(out_path, sheet_svg(input));
    empty_tables();
    if (result == SHEET_WRITTEN) return SHEET_DONE;
    std::fprintf(errors, "TIRK: %s: ", out_path);
    put_text(sheet_write_reason(result), errors);
    std::fputc('\n', errors);
    return SHEET_FAILED;
}
