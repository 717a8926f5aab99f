/*
 * Turns a data-set name into a path and moves the edited tables between memory and that file.
 * Saving and loading both form the path through the same function, and write_data_set_file reports
 * an outcome that save_data_file puts into words. They share the state record: its tables, the
 * current numbers and data_changed. A completed save or load also remembers the file's stamp,
 * which changed_since_known later compares with the file on disk.
 */
#include "screens/data_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/plane_display.h"
#include "screens/point_display.h"
#include "roof/roof_file.h"
#include "screens/known_files.h"
#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/text_screen.h"
#include "ui/message_line.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// Reading leaves the current numbers on the last record read, so they are moved to the first one
// here; with 12 points and no planes they become 1 and 0.
void show_loaded_records() {
    state.current_point = state.roof.point_count > 0 ? 1 : 0;
    state.current_plane = state.roof.plane_count > 0 ? 1 : 0;
    show_point();
    use_normal_colours();
    show_plane();
}

}  // namespace

bool data_file_path(char (&path)[FILE_PATH_SIZE], const char* name) {
    // With ".DAT" behind it, only a separator can take a name out of the
    // data directory.
    char file_name[FILE_NAME_SIZE * UTF8_BYTES_PER_CP437];
    // The conversion fills file_name and runs only when the name has no slash, so both tests must
    // pass before the path is built.
    if (std::strchr(name, '/') != nullptr || !cp437_to_utf8_name(name, file_name, sizeof file_name)) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return false;
    }
    int length = std::snprintf(path, sizeof path, "%s%s.DAT", state.data_dir, file_name);
    // snprintf returns the length without the terminator, so a length equal to the buffer size
    // already means a cut path.
    if (length < 0 || length >= static_cast<int>(sizeof path)) {
        show_message(MSG_NORMAL, PATH_TOO_LONG_MESSAGE);
        return false;
    }
    return true;
}

std::FILE* open_data_file(char (&path)[FILE_PATH_SIZE], const char* name) {
    if (!data_file_path(path, name)) return nullptr;
    std::FILE* file = open_ordinary_file(path);
    if (file == nullptr) show_message(MSG_NORMAL, NO_FILE_MESSAGE);
    return file;
}

SaveOutcome write_data_set_file(const char* name, const SaveRules& rules) {
    SaveOutcome outcome{SAVE_DONE, REPLACE_OK, 0, 0, ""};
    char path[FILE_PATH_SIZE];
    if (!data_file_path(path, name)) {
        outcome.result = SAVE_BAD_NAME;
        return outcome;
    }
    // With clamping the scan is skipped and point keeps its initial 0, which lets the save go on.
    if (!rules.clamp_out_of_range) outcome.point = first_point_out_of_range(state.roof);
    if (outcome.point != 0) {
        outcome.result = SAVE_OUT_OF_RANGE;
        return outcome;
    }
    ReplacementFile file;
    file.keep_existing = rules.keep_existing;
    // Cleared first so that a failure that sets no errno is reported as 0 and not with a leftover
    // value.
    errno = 0;
    outcome.replaced = begin_replacement(file, path, rules.links);
    if (outcome.replaced == REPLACE_OK) {
        write_roof(file.stream, state.roof, rules.clamp_out_of_range);
        outcome.replaced = finish_replacement(file);
    }
    if (outcome.replaced != REPLACE_OK) {
        outcome.result = SAVE_NOT_REPLACED;
        outcome.error = errno;
        return outcome;
    }
    outcome.error = 0;
    copy_text(outcome.written_path, file.final_path);
    // Reached only after the replacement has succeeded; every earlier return leaves data_changed
    // as it was.
    state.data_changed = false;
    FileStamp stamp;
    if (file_stamp(file.final_path, stamp, true)) remember_known_file(name, stamp, true);
    return outcome;
}

// A name not yet remembered, or a file whose stamp cannot be taken, counts as unchanged, so the
// caller then saves without a question.
bool changed_since_known(const char* name) {
    const KnownFile* known = known_file(name);
    char path[FILE_PATH_SIZE];
    if (known == nullptr || !data_file_path(path, name)) return false;
    FileStamp now;
    return file_stamp(path, now, true) && !same_stamp(now, known->stamp);
}

void save_data_file(const char* name) {
    SaveOutcome outcome = write_data_set_file(name);
    switch (outcome.result) {
        case SAVE_DONE: break;
        case SAVE_OUT_OF_RANGE: {
            char message[MESSAGE_TEXT_SIZE];
            std::snprintf(message, sizeof message,
                          "Eckpunkt %d: Wert außerhalb -327.68..327.67 m, nicht gespeichert."_cp, outcome.point);
            show_message(MSG_NORMAL, message);
            break;
        }
        case SAVE_NOT_REPLACED: show_message(MSG_NORMAL, replace_texts(outcome.replaced).message_line); break;
        case SAVE_BAD_NAME: break;  // the path's own reason is shown already
    }
}

DataFileRead read_data_file(const char* path, std::vector<std::string>* cut_planes, FileStamp* stamp) {
    const RoofFileRead read = read_roof_file(path, state.roof, state.current_point, state.current_plane, stamp);
    // A refused file returns here, before data_changed, message_text and cut_planes are touched.
    if (read.result != DATA_FILE_READ) return read.result;
    state.data_changed = !read.as_in_file;
    if (!read.last_text.empty()) copy_text(state.message_text, read.last_text.c_str());
    // The notes are appended, so what the caller's vector already holds stays.
    if (cut_planes != nullptr) cut_planes->insert(cut_planes->end(), read.cut_planes.begin(), read.cut_planes.end());
    return DATA_FILE_READ;
}

void load_data_file(const char* name) {
    state.current_point = 0;
    state.current_plane = 0;
    char path[FILE_PATH_SIZE];
    if (!data_file_path(path, name)) return;  // the reason is shown already
    // A refused header reads no line, so the current numbers stay 0.
    FileStamp stamp;
    if (read_data_file(path, nullptr, &stamp) != DATA_FILE_READ) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return;
    }
    // This stamp comes from the reading itself, so a change made to the file afterwards shows up
    // as a difference.
    remember_known_file(name, stamp, false);
    show_loaded_records();
}
