#include "app/batch_check.h"

#include <algorithm>

#include "calc/roof_check.h"
#include "calc/roof_volume.h"
#include "core/program_state.h"
#include "model/point_table.h"
#include "platform/cp437.h"
#include "storage/data_file.h"

namespace {

// Texts of the program are code page 437; what goes out here is UTF-8.
void put_text(const char* cp437, std::FILE* out) {
    for (const char* c = cp437; *c != '\0'; ++c) {
        char utf8[3];
        std::fwrite(utf8, 1, static_cast<std::size_t>(cp437_to_utf8(static_cast<unsigned char>(*c), utf8)), out);
    }
}

void put_indented_line(const char* cp437, std::FILE* out) {
    std::fputs("  ", out);
    put_text(cp437, out);
    std::fputc('\n', out);
}

// Each file starts from empty tables, so that no record of the one before
// is left standing behind a shorter file.
void empty_tables() {
    release_all_records();
    state.point_count = 0;
    state.plane_count = 0;
    state.current_point = 0;
    state.current_plane = 0;
    state.message_text[0] = '\0';
}

const char* reason_for(DataFileRead result) {
    return result == DATA_FILE_NOT_OPENED ? "Datei nicht vorhanden oder nicht lesbar"
                                          : "keine TIRK-Datendatei (die erste Zeile ist falsch)";
}

// The roof volume as the panel shows it, the warning of an empty plane if
// there is one, and every finding. Returns the file's exit status.
int report_roof(const char* path, std::FILE* out) {
    state.message_text[0] = '\0';  // what loading left there is no finding
    compute_roof_volume();
    std::fprintf(out, "%s: DACH-VOLUMEN ", path);
    std::fprintf(out, "% 10.2lf m3\n", state.roof_volume);
    if (state.message_text[0] != '\0') put_indented_line(state.message_text, out);
    const std::vector<RoofFinding> findings = check_roof();
    for (const RoofFinding& finding : findings) {
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        put_indented_line(text, out);
    }
    return findings.empty() ? CHECK_ALL_SOUND : CHECK_FOUND;
}

}  // namespace

int check_data_files(const std::vector<const char*>& paths, std::FILE* out, std::FILE* errors) {
    int status = CHECK_ALL_SOUND;
    for (const char* path : paths) {
        empty_tables();
        const DataFileRead result = read_data_file(path);
        if (result != DATA_FILE_READ) {
            std::fflush(out);
            std::fprintf(errors, "TIRK: %s: %s.\n", path, reason_for(result));
            status = CHECK_FILE_UNREADABLE;
            continue;
        }
        status = std::max(status, report_roof(path, out));
    }
    empty_tables();
    std::fflush(out);
    return status;
}
