#include "commands/batch_check.h"

#include <algorithm>

#include "commands/command_support.h"
#include "commands/roof_notes.h"
#include "platform/console_text.h"
#include "platform/figure_text.h"
#include "roof/roof_volume.h"

namespace {

void put_indented_line(const char* cp437, std::FILE* out) {
    std::fputs("  ", out);
    write_program_text(cp437, out);
    std::fputc('\n', out);
}

// The roof volume as the panel shows it, then the plane lines the reader
// had to change, the warning of an empty plane if there is one, and every
// finding. Returns the file's exit status: a changed plane line counts as a
// finding, for the roof it describes is not the one in the file.
int report_roof(const char* path, const RoofTables& roof, const std::vector<std::string>& cut_planes,
                std::FILE* out) {
    std::fprintf(out, "%s: DACH-VOLUMEN ", visible_name(path).c_str());
    std::fprintf(out, "%s m3\n", figure_column(roof_volume(roof).volume, 2, VOLUME_FIELD_WIDTH).c_str());
    const RoofNotes notes = roof_notes(roof, cut_planes);
    for (const std::string& line : notes.lines) put_indented_line(line.c_str(), out);
    return notes.found ? CHECK_FOUND : CHECK_ALL_SOUND;
}

}  // namespace

int check_data_files(const std::vector<const char*>& paths, std::FILE* out, std::FILE* errors) {
    int status = CHECK_ALL_SOUND;
    for (const char* path : paths) {
        std::fflush(out);  // what was printed so far stands before the error
        std::vector<std::string> cut_planes;
        OwnedRoof file_roof;
        if (!read_roof_of_file(path, file_roof, errors, &cut_planes)) {
            status = CHECK_FILE_UNREADABLE;
            continue;
        }
        status = std::max(status, report_roof(path, file_roof.roof, cut_planes, out));
    }
    std::fflush(out);
    return status;
}
