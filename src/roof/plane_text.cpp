#include "roof/plane_text.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text.h"

namespace {

constexpr int MAX_DIGITS = 19;            // longer runs name no point
constexpr int DIGIT_BUFFER_SIZE = PLANE_TEXT_SIZE;  // a whole text can be one run of digits
constexpr int RESULT_SIZE = 50;           // at most 49 characters and the terminator
constexpr long NOT_A_POINT = -1;

// Every number takes a digit and a separator, so a text has room for fewer
// numbers than the list.
static_assert(PLANE_TEXT_SIZE / 2 < POINT_LIST_SIZE);

bool ends_number(char c) { return c == ',' || c == ':' || c == 'P' || c == 'p'; }

// The value of a run of digits; an empty run is 0. A run of more than 19
// digits, or a value beyond a 16-bit number, names no point that can exist.
long digits_value(const char* digits) {
    std::size_t length = std::strlen(digits);
    if (length == 0) return 0;
    if (length > MAX_DIGITS) return NOT_A_POINT;
    errno = 0;
    long value = std::strtol(digits, nullptr, 10);
    if (errno == ERANGE || value > INT16_MAX) return NOT_A_POINT;
    return value;
}

void append(char* text, int size, const char* tail) {
    std::size_t length = std::strlen(text);
    copy_text(text + length, size - static_cast<int>(length), tail);
}

}  // namespace

bool parse_plane_text(const RoofTables& roof, Plane* plane, char (&cut_note)[PLANE_NOTE_SIZE]) {
    char result[RESULT_SIZE] = "";
    char digits[DIGIT_BUFFER_SIZE] = "";
    int digit_count = 0;
    int16_t index = 0;
    plane->point_list[0] = 0;
    append(plane->plane_text, PLANE_TEXT_SIZE, ":");

    for (const char* p = plane->plane_text; *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (digit_count < DIGIT_BUFFER_SIZE - 1) {
                digits[digit_count++] = *p;
                digits[digit_count] = '\0';
            }
            continue;
        }
        if (!ends_number(*p)) continue;  // blanks, full stops, line ends
        long value = digits_value(digits);
        if (value >= 1 && value <= roof.point_count) {
            plane->point_list[index++] = static_cast<int16_t>(value);
            plane->point_list[index] = 0;
            append(result, RESULT_SIZE, digits);
            append(result, RESULT_SIZE, ",");
        } else if (value != 0) {
            // The plane keeps the numbers before this one, each with its comma.
            copy_text(plane->plane_text, result);
            if (value > 0)
                std::snprintf(cut_note, sizeof cut_note, " P%ld : Punkt existiert nicht!", value);
            else
                std::snprintf(cut_note, sizeof cut_note, " P%s : Punkt existiert nicht!", digits);  // too long: named as typed
            return false;
        }
        digits[0] = '\0';
        digit_count = 0;
    }
    std::size_t length = std::strlen(result);
    if (length > 0 && result[length - 1] == ',') result[length - 1] = '\0';
    copy_text(plane->plane_text, result);
    return true;
}
