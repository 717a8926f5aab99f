#include "app/batch_check.h"

#include <algorithm>

#include "app/command_support.h"
#include "platform/console_text.h"
#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_volume.h"
#include "ui/screen_layout.h"

namespace {

void put_indented_line(const char* cp437, std::FILE* out) {
    std::fputs("  ", out);
    write_program_text(cp437, out);
    std::fputc('\n', out);
}

// The roof volume as the panel shows it, the plane lines the reader had to
// cut, the warning of an empty plane if there is one, and every finding.
// Returns the file's exit status: a cut plane line counts as a finding, for
// the roof it describes is not the one in the file.
int report_roof(const char* path, const RoofTables& roof, const std::vector<std::string>& cut_planes,
                std::FILE* out) {
    const RoofVolume volume = roof_volume(roof);
    std::fprintf(out, "%s: DACH-VOLUMEN ", visible_name(path).c_str());
    std::fprintf(out, "% *.2lf m3\n", layout.volume_width, volume.volume);  // as the panel shows it
    for (const std::string& note : cut_planes) put_indented_line(note.c_str(), out);
    if (volume.empty_plane) put_indented_line(EMPTY_PLANE_WARNING, out);
    const std::vector<RoofFinding> findings = check_roof(roof);
    for (const RoofFinding& finding : findings) {
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        put_indented_line(text, out);
    }
    return findings.empty() && cut_planes.empty() ? CHECK_ALL_SOUND : CHECK_FOUND;
}

}  // namespace

int check_data_files(const std::vector<const char*>& paths, std::FILE* out, std::FILE* errors) {
    int status = CHECK_ALL_SOUND;
    for (const char* path : paths) {
        std::fflush(out);  // what was printed so far stands before the error
        std::vector<std::string> cut_planes;
        FileRoof file_roof;
        if (!read_roof_of_file(path, file_roof, errors, &cut_planes)) {
            status = CHECK_FILE_UNREADABLE;
            continue;
        }
        status = std::max(status, report_roof(path, file_roof.roof, cut_planes, out));
    }
    std::fflush(out);
    return status;
}
