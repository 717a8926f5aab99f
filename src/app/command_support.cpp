#include "app/command_support.h"

#include "ui/program_state.h"
#include "model/point_table.h"
#include "platform/cp437_text.h"
#include "storage/data_file.h"

namespace {

const char* reason_for(DataFileRead result) {
    return result == DATA_FILE_NOT_OPENED ? "Datei nicht vorhanden oder nicht lesbar"
                                          : "keine TIRK-Datendatei (die erste Zeile ist falsch)";
}

}  // namespace

void empty_tables() {
    release_all_records();
    state.roof.point_count = 0;
    state.roof.plane_count = 0;
    state.current_point = 0;
    state.current_plane = 0;
    state.message_text[0] = '\0';
}

bool read_into_empty_tables(const char* path, std::FILE* errors, std::vector<std::string>* cut_planes) {
    empty_tables();
    const DataFileRead result = read_data_file(path, cut_planes);
    if (result == DATA_FILE_READ) return true;
    std::fprintf(errors, "TIRK: %s: %s.\n", path, reason_for(result));
    return false;
}

void write_utf8(const char* cp437, std::FILE* out) { std::fputs(cp437_to_utf8(cp437).c_str(), out); }
