#include "app/batch_check.h"

#include <algorithm>

#include "app/command_support.h"
#include "app/roof_notes.h"
#include "calc/roof_volume.h"
#include "core/program_state.h"
#include "ui/screen_layout.h"

namespace {

void put_indented_line(const char* cp437, std::FILE* out) {
    std::fputs("  ", out);
    write_utf8(cp437, out);
    std::fputc('\n', out);
}

// The roof volume as the panel shows it, then the plane lines the reader
// had to change, the warning of an empty plane if there is one, and every
// finding. Returns the file's exit status: a changed plane line counts as a
// finding, for the roof it describes is not the one in the file.
int report_roof(const char* path, const std::vector<std::string>& cut_planes, std::FILE* out) {
    compute_roof_volume();
    std::fprintf(out, "%s: DACH-VOLUMEN ", path);
    std::fprintf(out, "% *.2lf m3\n", layout.volume_width, state.roof_volume);  // as the panel shows it
    const RoofNotes notes = roof_notes(cut_planes);
    for (const std::string& line : notes.lines) put_indented_line(line.c_str(), out);
    return notes.found ? CHECK_FOUND : CHECK_ALL_SOUND;
}

}  // namespace

int check_data_files(const std::vector<const char*>& paths, std::FILE* out, std::FILE* errors) {
    int status = CHECK_ALL_SOUND;
    for (const char* path : paths) {
        std::fflush(out);  // what was printed so far stands before the error
        std::vector<std::string> cut_planes;
        if (!read_into_empty_tables(path, errors, &cut_planes)) {
            status = CHECK_FILE_UNREADABLE;
            continue;
        }
        status = std::max(status, report_roof(path, cut_planes, out));
    }
    empty_tables();
    std::fflush(out);
    return status;
}
