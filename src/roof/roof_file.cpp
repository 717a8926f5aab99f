// The data file of a roof: its point lines of three columns of hundredths,
// its plane lines, and how a file is read into tables.
#include "roof/roof_file.h"

#include <cmath>
#include <cstring>

#include "platform/text.h"
#include "platform/text_lines.h"
#include "roof/plane_text.h"
#include "roof/table_steps.h"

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

}  // namespace

int16_t first_point_out_of_range(const RoofTables& roof) {
    for (int16_t i = 1; i <= roof.point_count; ++i) {
        const Point& point = *roof.points[i];
        int16_t ignored;
        if (!coordinate_to_column(point.x, &ignored) || !coordinate_to_column(point.y, &ignored) ||
            !coordinate_to_column(point.z, &ignored))
            return i;
    }
    return 0;
}

namespace {

void write_line(std::FILE* file, const char* text) { std::fprintf(file, "%s\r\n", text); }

// The hundredths written for a coordinate: the column's value, or with
// clamping the nearest limit for one beyond it.
int16_t written_hundredths(double metres, bool clamp) {
    int16_t hundredths = 0;
    if (!coordinate_to_column(metres, &hundredths) && clamp) hundredths = nearest_column_limit(metres);
    return hundredths;
}

}  // namespace

void write_roof(std::FILE* file, const RoofTables& roof, bool clamp) {
    write_line(file, DATA_FILE_HEADER);
    write_line(file, "POINT");
    for (int16_t i = 1; i <= roof.point_count; ++i) {
        const Point& point = *roof.points[i];
        std::fprintf(file, "%-7d%-7d%-7d\r\n", written_hundredths(point.x, clamp), written_hundredths(point.y, clamp),
                     written_hundredths(point.z, clamp));
    }
    write_line(file, "exit");
    write_line(file, "PLANE");
    for (int16_t i = 1; i <= roof.plane_count; ++i) write_line(file, roof.planes[i]->plane_text);
    write_line(file, "exit");
}

namespace {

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
// tables' limits), and where it stands in the tables it reads into.
struct LoadTally {
    RoofTables& roof;
    int16_t& current_point;
    int16_t& current_plane;
    int16_t point_lines;
    int16_t plane_lines;
    RoofFileRead& read;
};

// A table's text for the user is the last one so far.
void take(LoadTally& tally, TableStep step) {
    if (step.text != nullptr) tally.read.last_text = step.text;
}

// Parses a plane line; where the parser had to cut it, its note is kept
// with the plane's number, and is the last text so far.
void parse_noting_a_cut(Plane* plane, LoadTally& tally) {
    char cut_note[PLANE_NOTE_SIZE];
    if (parse_plane_text(tally.roof, plane, cut_note)) return;
    tally.read.last_text = cut_note;
    char note[PLANE_NOTE_SIZE + 16];
    std::snprintf(note, sizeof note, "Ebene %d:%s", tally.current_plane, cut_note);
    tally.read.cut_planes.push_back(note);
}

void read_point_line(const char* line, LoadTally& tally) {
    take(tally, next_point(tally.roof, tally.current_point));
    if (tally.point_lines <= MAX_POINTS) ++tally.point_lines;  // one beyond the limit tells enough
    if (tally.current_point == 0) return;
    Point& point = *tally.roof.points[tally.current_point];
    point.x = column_metres(line, 0, tally.read.as_in_file);
    point.y = column_metres(line, COLUMN_WIDTH, tally.read.as_in_file);
    point.z = column_metres(line, 2 * COLUMN_WIDTH, tally.read.as_in_file);
}

// A line that the plane text cannot hold whole, that names a point the
// tables do not have, or that is not in the normal form of a plane text, does
// not stand in the tables as it stood in the file.
void read_plane_line(const char* line, LoadTally& tally) {
    take(tally, next_plane(tally.roof, tally.current_plane));
    if (tally.plane_lines <= MAX_PLANES) ++tally.plane_lines;  // one beyond the limit tells enough
    if (tally.current_plane == 0) return;
    Plane* plane = tally.roof.planes[tally.current_plane];
    copy_text(plane->plane_text, PLANE_TEXT_MAX + 1, line);
    parse_noting_a_cut(plane, tally);
    if (std::strcmp(plane->plane_text, line) != 0) tally.read.as_in_file = false;
}

// The lines behind the header, each treated by the rules in this order.
void read_data_lines(std::FILE* file, LoadTally& tally) {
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
}

// Whether the tables hold exactly the file's records. As many records as
// lines also means that no line went into point 99 or plane 299 again, nor
// nowhere for want of memory; records behind the file's last one, kept from
// before the load, are in no file.
bool tables_hold_the_file(const LoadTally& tally) {
    return tally.read.as_in_file && tally.point_lines == tally.roof.point_count &&
           tally.plane_lines == tally.roof.plane_count;
}

// An empty file has no header to refuse.
bool header_accepted(std::FILE* file) {
    char line[TEXT_LINE_SIZE];
    return !read_text_line(file, line) || std::strcmp(line, DATA_FILE_HEADER) == 0;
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

int16_t nearest_column_limit(double metres) {
    if (std::isnan(metres)) return 0;
    return static_cast<int16_t>(metres < 0 ? COLUMN_MIN : COLUMN_MAX);
}

RoofFileRead read_roof_file(const char* path, RoofTables& roof, int16_t& current_point, int16_t& current_plane,
                            FileStamp* stamp) {
    RoofFileRead read{DATA_FILE_NOT_OPENED, true, {}, {}};
    std::FILE* file = open_ordinary_file(path);
    if (file == nullptr) return read;
    if (stamp != nullptr) open_file_stamp(file, *stamp);
    read.result = DATA_FILE_NOT_TIRK;
    if (header_accepted(file)) {
        read.result = DATA_FILE_READ;
        LoadTally tally{roof, current_point, current_plane, 0, 0, read};
        read_data_lines(file, tally);
        read.as_in_file = tables_hold_the_file(tally);
    }
    std::fclose(file);
    return read;
}
