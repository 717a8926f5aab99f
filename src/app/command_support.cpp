/*
 * Reads one data file at a time into the shared tables in `state` and puts the program's German
 * texts into the console's character set. Each read empties those tables first, so a file's
 * records last only until the next read.
 */
#include "app/command_support.h"

#include "core/program_state.h"
#include "model/point_table.h"
#include "platform/console_text.h"
#include "platform/cp437_text.h"
#include "platform/files.h"
#include "storage/data_file.h"

namespace {

const char* reason_for(const char* path, DataFileRead result) {
    // The path is looked at only when the file did not open; any other failure is reported as a
    // wrong first line.
    if (result != DATA_FILE_NOT_OPENED) return "keine TIRK-Datendatei (die erste Zeile ist falsch)";
    return path_kind(path) == PATH_DIRECTORY ? "ist ein Verzeichnis, keine Datendatei"
                                             : "Datei nicht vorhanden oder nicht lesbar";
}

}  // namespace

void empty_tables() {
    release_all_records();
    state.point_count = 0;
    state.plane_count = 0;
    state.current_point = 0;
    state.current_plane = 0;
    state.message_text[0] = '\0';
}

bool read_into_empty_tables(const char* path, std::FILE* errors, std::vector<std::string>* cut_planes) {
    // Emptied before the read, so the former contents are lost even when the read fails.
    empty_tables();
    const DataFileRead result = read_data_file(path, cut_planes);
    if (result == DATA_FILE_READ) return true;
    std::fprintf(errors, "TIRK: %s: %s.\n", visible_name(path).c_str(), console_text(reason_for(path, result)).c_str());
    return false;
}

void write_program_text(const char* cp437, std::FILE* out) { std::fputs(console_text(cp437_to_utf8(cp437)).c_str(), out); }
