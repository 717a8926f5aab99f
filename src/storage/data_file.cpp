#include "storage/data_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/text.h"
#include "core/text_lines.h"
#include "model/plane_text.h"
#include "model/point_display.h"
#include "model/point_table.h"
#include "storage/known_files.h"
#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/text_screen.h"
#include "ui/message_line.h"
#include "ui/texts.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

constexpr int COLUMN_WIDTH = 7;
// A column is read over its own characters and the first of the next one.
constexpr int COLUMN_READ_WIDTH = COLUMN_WIDTH + 1;
constexpr long COLUMN_MIN = -32768;
constexpr long COLUMN_MAX = 32767;
// How far x * 100 may lie from a whole number and still be taken as that
// number: far above the error of a double of this size, far below a
// hundredth of a hundredth that anyone could type.
constexpr double WHOLE_NUMBER_TOLERANCE = 1e-6;

// The first point whose coordinates a column cannot hold, or 0.
int16_t first_point_out_of_range() {
    for (int16_t i = 1; i <= state.point_count; ++i) {
        const Point& point = *state.points[i];
        int16_t ignored;
        if (!coordinate_to_column(point.x, &ignored) || !coordinate_to_column(point.y, &ignored) ||
            !coordinate_to_column(point.z, &ignored))
            return i;
    }
    return 0;
}

void write_line(std::FILE* file, const char* text) { std::fprintf(file, "%s\r\n", text); }

// The hundredths written for a coordinate: the column's value, or with
// clamping the nearest limit for one beyond it.
int16_t written_hundredths(double metres, bool clamp) {
    int16_t hundredths = 0;
    if (!coordinate_to_column(metres, &hundredths) && clamp) hundredths = nearest_column_limit(metres);
    return hundredths;
}

void write_data_set(std::FILE* file, bool clamp) {
    write_line(file, DATA_FILE_HEADER);
    write_line(file, "POINT");
    for (int16_t i = 1; i <= state.point_count; ++i) {
        const Point& point = *state.points[i];
        std::fprintf(file, "%-7d%-7d%-7d\r\n", written_hundredths(point.x, clamp), written_hundredths(point.y, clamp),
                     written_hundredths(point.z, clamp));
    }
    write_line(file, "exit");
    write_line(file, "PLANE");
    for (int16_t i = 1; i <= state.plane_count; ++i) write_line(file, state.planes[i]->plane_text);
    write_line(file, "exit");
}

// The integer of the column that starts at `start`: blanks and tabs, an
// optional sign, digits; a column beyond the end of the line, or one without
// digits, is 0. Its at most 8 characters keep it far from the limits of long.
long column_value(const char* line, std::size_t start) {
    std::size_t length = std::strlen(line);
    if (start >= length) return 0;
    std::size_t end = start + COLUMN_READ_WIDTH < length ? start + COLUMN_READ_WIDTH : length;
    std::size_t i = start;
    while (i < end && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < end && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long value = 0;
    for (; i < end && line[i] >= '0' && line[i] <= '9'; ++i) value = value * 10 + (line[i] - '0');
    return negative ? -value : value;
}

// The coordinate of a column in metres; a number outside 16 bits is held at
// the nearest limit, and then the point is not what the file held.
double column_metres(const char* line, std::size_t start, bool& as_in_file) {
    long value = column_value(line, start);
    long held = value < COLUMN_MIN ? COLUMN_MIN : value > COLUMN_MAX ? COLUMN_MAX : value;
    if (held != value) as_in_file = false;
    return static_cast<double>(held) / 100.0;
}

// What a load read: the point and plane lines (counted up to one beyond the
// tables' limits), and whether every line stands in its record as it stood
// in the file.
struct LoadTally {
    int16_t point_lines;
    int16_t plane_lines;
    bool as_in_file;
    std::vector<std::string>* cut_planes;  // where the notes of cut plane lines go; may be nullptr
};

// Parses a plane line; where the parser had to cut it, its message is kept
// with the plane's number for the caller.
void parse_noting_a_cut(Plane* plane, LoadTally& tally) {
    if (parse_plane_text(plane) || tally.cut_planes == nullptr) return;
    char note[MESSAGE_TEXT_SIZE + 16];
    std::snprintf(note, sizeof note, "Ebene %d:%s", state.current_plane, state.message_text);
    tally.cut_planes->push_back(note);
}

void read_point_line(const char* line, LoadTally& tally) {
    next_point();
    if (tally.point_lines <= MAX_POINTS) ++tally.point_lines;  // one beyond the limit tells enough
    if (state.current_point == 0) return;
    Point& point = *state.points[state.current_point];
    point.x = column_metres(line, 0, tally.as_in_file);
    point.y = column_metres(line, COLUMN_WIDTH, tally.as_in_file);
    point.z = column_metres(line, 2 * COLUMN_WIDTH, tally.as_in_file);
}

// A line that the plane text cannot hold whole, that names a point the
// tables do not have, or that is not in the normal form of a plane text, does
// not stand in the tables as it stood in the file.
void read_plane_line(const char* line, LoadTally& tally) {
    next_plane();
    if (tally.plane_lines <= MAX_PLANES) ++tally.plane_lines;  // one beyond the limit tells enough
    if (state.current_plane == 0) return;
    Plane* plane = state.planes[state.current_plane];
    copy_text(plane->plane_text, PLANE_TEXT_MAX + 1, line);
    parse_noting_a_cut(plane, tally);
    if (std::strcmp(plane->plane_text, line) != 0) tally.as_in_file = false;
}

// The lines behind the header, each treated by the rules in this order.
LoadTally read_data_lines(std::FILE* file, std::vector<std::string>* cut_planes) {
    LoadTally tally{0, 0, true, cut_planes};
    bool in_point_section = false;
    bool in_plane_section = false;
    char line[TEXT_LINE_SIZE];
    while (read_text_line(file, line)) {
        if (std::strcmp(line, "exit") == 0) {
            in_point_section = false;
            in_plane_section = false;
        }
        if (in_point_section) read_point_line(line, tally);
        if (in_plane_section) read_plane_line(line, tally);
        if (std::strcmp(line, "POINT") == 0) in_point_section = true;
        if (std::strcmp(line, "PLANE") == 0) in_plane_section = true;
    }
    return tally;
}

// Whether the tables hold exactly the file's records. As many records as
// lines also means that no line went into point 99 or plane 299 again, nor
// nowhere for want of memory; records behind the file's last one, kept from
// before the load, are in no file.
bool tables_hold_the_file(const LoadTally& tally) {
    return tally.as_in_file && tally.point_lines == state.point_count && tally.plane_lines == state.plane_count;
}

// An empty file has no header to refuse.
bool header_accepted(std::FILE* file) {
    char line[TEXT_LINE_SIZE];
    return !read_text_line(file, line) || std::strcmp(line, DATA_FILE_HEADER) == 0;
}

void show_loaded_records() {
    state.current_point = state.point_count > 0 ? 1 : 0;
    state.current_plane = state.plane_count > 0 ? 1 : 0;
    show_point();
    use_normal_colours();
    show_plane();
}

}  // namespace

bool coordinate_to_column(double metres, int16_t* hundredths) {
    double scaled = metres * 100.0;
    double nearest = std::round(scaled);
    double whole = std::fabs(scaled - nearest) <= WHOLE_NUMBER_TOLERANCE ? nearest : std::trunc(scaled);
    if (!(whole >= COLUMN_MIN && whole <= COLUMN_MAX)) return false;
    *hundredths = static_cast<int16_t>(whole);
    return true;
}

bool data_file_path(char (&path)[FILE_PATH_SIZE], const char* name) {
    // With ".DAT" behind it, only a separator can take a name out of the
    // data directory.
    char file_name[FILE_NAME_SIZE * UTF8_BYTES_PER_CP437];
    if (std::strchr(name, '/') != nullptr || !cp437_to_utf8_name(name, file_name, sizeof file_name)) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return false;
    }
    int length = std::snprintf(path, sizeof path, "%s%s.DAT", state.data_dir, file_name);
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

int16_t nearest_column_limit(double metres) {
    if (std::isnan(metres)) return 0;
    return static_cast<int16_t>(metres < 0 ? COLUMN_MIN : COLUMN_MAX);
}

SaveOutcome write_data_set_file(const char* name, const SaveRules& rules) {
    SaveOutcome outcome{SAVE_DONE, 0, 0, ""};
    char path[FILE_PATH_SIZE];
    if (!data_file_path(path, name)) {
        outcome.result = SAVE_BAD_NAME;
        return outcome;
    }
    if (!rules.clamp_out_of_range) outcome.point = first_point_out_of_range();
    if (outcome.point != 0) {
        outcome.result = SAVE_OUT_OF_RANGE;
        return outcome;
    }
    ReplacementFile file;
    file.keep_existing = rules.keep_existing;
    errno = 0;
    switch (begin_replacement(file, path, rules.links)) {
        case REPLACE_STARTED: break;
        case REPLACE_NOT_STARTED: outcome.result = SAVE_NOT_CREATED; break;
        case REPLACE_NOT_ORDINARY: outcome.result = SAVE_NOT_ORDINARY; break;
        case REPLACE_LINK_REFUSED: outcome.result = SAVE_LINK_REFUSED; break;
    }
    outcome.error = errno;
    if (outcome.result != SAVE_DONE) return outcome;
    write_data_set(file.stream, rules.clamp_out_of_range);
    switch (finish_replacement(file)) {
        case REPLACE_DONE: break;
        case REPLACE_WRITE_FAILED: outcome.result = SAVE_WRITE_FAILED; break;
        case REPLACE_RENAME_FAILED: outcome.result = SAVE_RENAME_FAILED; break;
    }
    outcome.error = errno;
    if (outcome.result != SAVE_DONE) return outcome;
    outcome.error = 0;
    copy_text(outcome.written_path, file.final_path);
    state.data_changed = false;
    FileStamp stamp;
    if (file_stamp(file.final_path, stamp, true)) remember_known_file(name, stamp, true);
    return outcome;
}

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
        case SAVE_WRITE_FAILED:
            show_message(MSG_NORMAL, "Schreibfehler: Datensatz nicht gespeichert; alte Datei unverändert."_cp);
            break;
        case SAVE_NOT_ORDINARY: show_message(MSG_NORMAL, NOT_ORDINARY_MESSAGE); break;
        case SAVE_LINK_REFUSED: show_message(MSG_NORMAL, LINK_REFUSED_MESSAGE); break;
        case SAVE_BAD_NAME: break;  // the path's own reason is shown already
        case SAVE_NOT_CREATED:
        case SAVE_RENAME_FAILED: show_message(MSG_NORMAL, NO_FILE_MESSAGE); break;
    }
}

DataFileRead read_data_file(const char* path, std::vector<std::string>* cut_planes, FileStamp* stamp) {
    std::FILE* file = open_ordinary_file(path);
    if (file == nullptr) return DATA_FILE_NOT_OPENED;
    if (stamp != nullptr) open_file_stamp(file, *stamp);
    bool accepted = header_accepted(file);
    if (accepted) state.data_changed = !tables_hold_the_file(read_data_lines(file, cut_planes));
    std::fclose(file);
    return accepted ? DATA_FILE_READ : DATA_FILE_NOT_TIRK;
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
    remember_known_file(name, stamp, false);
    show_loaded_records();
}
