// Saving a data set to its data file and loading it again.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/replacement_texts.h"
#include "roof/roof_file.h"

// Save and load of the file menu: the result is shown on the message line.
// A save that succeeds, and a load after which the tables hold exactly the
// file's records, leave the data set unchanged (data_changed).
void save_data_file(const char* name);
void load_data_file(const char* name);

// Reads the data file at `path`, any path, into the edited tables by the
// same rules as load_data_file (read_roof_file), and shows nothing of its
// own; the last text of the reading is left in message_text. The current
// numbers are left on the last record read, and data_changed tells whether
// the tables now hold exactly the file's records. Where `cut_planes` is
// given, it receives the reading's notes of cut plane lines, which the
// message line, showing only the last message of a load, may not show.
// Where `stamp` is given, it receives the state of the file as it was read.
DataFileRead read_data_file(const char* path, std::vector<std::string>* cut_planes = nullptr,
                            FileStamp* stamp = nullptr);

enum SaveResult {
    SAVE_DONE,
    SAVE_BAD_NAME,       // the name leads out of the data directory or the path is too long
    SAVE_OUT_OF_RANGE,   // a coordinate does not fit into its column
    SAVE_NOT_REPLACED,   // the safe replacement of the file did not succeed; `replaced` tells why
};

struct SaveOutcome {
    SaveResult result;
    ReplaceOutcome replaced;  // SAVE_NOT_REPLACED: how the replacement ended
    int16_t point;            // SAVE_OUT_OF_RANGE: the first point that does not fit
    int error;                // SAVE_NOT_REPLACED: errno, 0 when unknown
    char written_path[FILE_PATH_SIZE];  // SAVE_DONE: the file really written (where a link led)
};

// How a save treats what stands under the name and what the file cannot hold.
struct SaveRules {
    LinkRule links;            // which links under the name are followed
    bool keep_existing;        // the name must still be free when the new file takes it
    bool clamp_out_of_range;   // a coordinate beyond the column is written at its nearest limit instead of refused
};
// The file menu's save: links followed as the kernel follows them, a value
// beyond its column refused.
inline constexpr SaveRules ORDINARY_SAVE{LinkRule::AS_THE_KERNEL, false, false};

// The safe save of the data set into the file of `name`, telling what
// happened instead of showing it. A save that succeeds is remembered with the
// file's state for the question before the next one.
SaveOutcome write_data_set_file(const char* name, const SaveRules& rules = ORDINARY_SAVE);

// Whether the file of `name` was loaded or saved by this program and has
// changed on disk since then (another program saved it meanwhile).
bool changed_since_known(const char* name);



// The path of data set `name`: data_dir, the name in UTF-8 (the file names
// of Linux), ".DAT". false, with the reason on the message line, when the
// name would lead out of the data directory or the path is longer than the
// system accepts.
bool data_file_path(char (&path)[FILE_PATH_SIZE], const char* name);
// Opens the data file of `name` for reading, leaving its path in `path`;
// nullptr, with the reason on the message line, when there is no such
// ordinary file or its path cannot be formed.
std::FILE* open_data_file(char (&path)[FILE_PATH_SIZE], const char* name);
