#include "storage/data_file.h"

#include <cmath>
#include <cstring>

#include "core/program_state.h"
#include "core/text.h"
#include "model/plane_editor.h"
#include "model/point_editor.h"
#include "model/point_table.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"
#include "storage/text_lines.h"
#include "ui/message_line.h"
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

void write_data_set(std::FILE* file) {
    write_line(file, DATA_FILE_HEADER);
    write_line(file, "POINT");
    for (int16_t i = 1; i <= state.point_count; ++i) {
        const Point& point = *state.points[i];
        int16_t x = 0, y = 0, z = 0;
        coordinate_to_column(point.x, &x);
        coordinate_to_column(point.y, &y);
        coordinate_to_column(point.z, &z);
        std::fprintf(file, "%-7d%-7d%-7d\r\n", x, y, z);
    }
    write_line(file, "exit");
    write_line(file, "PLANE");
    for (int16_t i = 1; i <= state.plane_count; ++i) write_line(file, state.planes[i]->plane_text);
    write_line(file, "exit");
}

// The integer of the column that starts at `start`: blanks and tabs, an
// optional sign, digits; a column beyond the end of the line, or one without
// digits, is 0, and a number outside 16 bits is held at the nearest limit.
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
    if (negative) value = -value;
    return value < COLUMN_MIN ? COLUMN_MIN : value > COLUMN_MAX ? COLUMN_MAX : value;
}

void read_point_line(const char* line) {
    next_point();
    if (state.current_point == 0) return;
    Point& point = *state.points[state.current_point];
    point.x = static_cast<double>(column_value(line, 0)) / 100.0;
    point.y = static_cast<double>(column_value(line, COLUMN_WIDTH)) / 100.0;
    point.z = static_cast<double>(column_value(line, 2 * COLUMN_WIDTH)) / 100.0;
}

void read_plane_line(const char* line) {
    next_plane();
    if (state.current_plane == 0) return;
    Plane* plane = state.planes[state.current_plane];
    copy_text(plane->plane_text, PLANE_TEXT_MAX + 1, line);
    parse_plane_text(plane);
}

// The lines behind the header, each treated by the rules in this order.
void read_data_lines(std::FILE* file) {
    bool in_point_section = false;
    bool in_plane_section = false;
    char line[TEXT_LINE_SIZE];
    while (read_text_line(file, line)) {
        if (std::strcmp(line, "exit") == 0) {
            in_point_section = false;
            in_plane_section = false;
        }
        if (in_point_section) read_point_line(line);
        if (in_plane_section) read_plane_line(line);
        if (std::strcmp(line, "POINT") == 0) in_point_section = true;
        if (std::strcmp(line, "PLANE") == 0) in_plane_section = true;
    }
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
    if (std::strchr(name, '/') != nullptr) return false;
    int length = std::snprintf(path, sizeof path, "%s%s.DAT", state.data_dir, name);
    return length >= 0 && length < static_cast<int>(sizeof path);
}

std::FILE* open_data_file(char (&path)[FILE_PATH_SIZE], const char* name) {
    return data_file_path(path, name) ? open_ordinary_file(path) : nullptr;
}

void save_data_file(const char* name) {
    char path[FILE_PATH_SIZE];
    if (!data_file_path(path, name)) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return;
    }
    if (int16_t point = first_point_out_of_range()) {
        char message[MESSAGE_TEXT_SIZE];
        std::snprintf(message, sizeof message,
                      "Eckpunkt %d: Wert außerhalb -327.68..327.67 m, nicht gespeichert."_cp, point);
        show_message(MSG_NORMAL, message);
        return;
    }
    ReplacementFile file;
    if (!begin_replacement(file, path)) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return;
    }
    write_data_set(file.stream);
    switch (finish_replacement(file)) {
        case REPLACE_DONE: break;
        case REPLACE_WRITE_FAILED:
            show_message(MSG_NORMAL, "Schreibfehler: Datensatz nicht gespeichert; alte Datei unverändert."_cp);
            break;
        case REPLACE_RENAME_FAILED: show_message(MSG_NORMAL, NO_FILE_MESSAGE); break;
    }
}

DataFileRead read_data_file(const char* path) {
    std::FILE* file = open_ordinary_file(path);
    if (file == nullptr) return DATA_FILE_NOT_OPENED;
    bool accepted = header_accepted(file);
    if (accepted) read_data_lines(file);
    std::fclose(file);
    return accepted ? DATA_FILE_READ : DATA_FILE_NOT_TIRK;
}

void load_data_file(const char* name) {
    state.current_point = 0;
    state.current_plane = 0;
    char path[FILE_PATH_SIZE];
    // A refused header reads no line, so the current numbers stay 0.
    if (!data_file_path(path, name) || read_data_file(path) != DATA_FILE_READ) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return;
    }
    show_loaded_records();
}
