#include "app/batch_check.h"

#include <algorithm>

#include "app/command_support.h"
#include "calc/roof_check.h"
#include "calc/roof_volume.h"
#include "core/program_state.h"
#include "platform/console_text.h"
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
int report_roof(const char* path, const std::vector<std::string>& cut_planes, std::FILE* out) {
    state.message_text[0] = '\0';  // what loading left there is no finding
    compute_roof_volume();
    std::fprintf(out, "%s: DACH-VOLUMEN ", visible_name(path).c_str());
    std::fprintf(out, "% *.2lf m3\n", layout.volume_width, state.roof_volume);  // as the panel shows it
    for (const std::string& note : cut_planes) put_indented_line(note.c_str(), out);
    if (state.message_text[0] != '\0') put_indented_line(state.message_text, out);
    const std::vector<RoofFinding> findings = check_roof();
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
