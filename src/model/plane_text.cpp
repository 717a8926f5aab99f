// The plane text: parsing it into a point list, and showing the current plane.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/program_state.h"
#include "model/plane_editor.h"
#include "platform/text_screen.h"
#include "ui/message_line.h"
#include "ui/screen_layout.h"

namespace {

constexpr int DIGIT_BUFFER_SIZE = 20;  // up to 19 digits and the terminator
constexpr int RESULT_SIZE = 50;        // at most 49 characters and the terminator

bool ends_number(char c) { return c == ',' || c == ':' || c == 'P' || c == 'p'; }

// The value of a run of digits; a run too long for a 16-bit number gives -1,
// which no point has, so it is refused as not existing (its message then
// names the digits as typed, at most the first 19).
long digits_value(const char* digits) {
    if (digits[0] == '\0') return 0;
    errno = 0;
    long value = std::strtol(digits, nullptr, 10);
    if (errno == ERANGE || value > 32767) return -1;
    return value;
}

void append(char* text, int size, const char* tail) {
    std::size_t length = std::strlen(text);
    copy_text(text + length, size - static_cast<int>(length), tail);
}

}  // namespace

void parse_plane_text(Plane* plane) {
    char result[RESULT_SIZE] = "";
    char digits[DIGIT_BUFFER_SIZE] = "";
    int digit_count = 0;
    int16_t index = 0;
    plane->point_list[0] = 0;
    append(plane->plane_text, PLANE_TEXT_SIZE, ":");

    for (const char* p = plane->plane_text; *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (digit_count < DIGIT_BUFFER_SIZE - 1) digits[digit_count] = *p;
            ++digit_count;
            digits[digit_count < DIGIT_BUFFER_SIZE ? digit_count : DIGIT_BUFFER_SIZE - 1] = '\0';
            continue;
        }
        if (!ends_number(*p)) continue;
        long value = digit_count >= DIGIT_BUFFER_SIZE ? -1 : digits_value(digits);
        if (value >= 1 && value <= state.point_count) {
            plane->point_list[index++] = static_cast<int16_t>(value);
            plane->point_list[index] = 0;
            append(result, RESULT_SIZE, digits);
            append(result, RESULT_SIZE, ",");
        } else if (value != 0) {
            copy_text(plane->plane_text, result);
            if (value > 0)
                set_message(" P%ld : Punkt existiert nicht!", value);
            else
                set_message(" P%s : Punkt existiert nicht!", digits);
            return;
        }
        digits[0] = '\0';
        digit_count = 0;
    }
    std::size_t length = std::strlen(result);
    if (length > 0 && result[length - 1] == ',') result[length - 1] = '\0';
    copy_text(plane->plane_text, result);
}

void show_plane() {
    if (state.current_plane == 0) {
        show_message(MSG_NORMAL, "Keine Ebenen vorhanden!");
        return;
    }
    char number[8];
    std::snprintf(number, sizeof number, "%3d", state.current_plane);
    set_text_position(layout.plane_label_pos.row, layout.plane_label_pos.column + PLANE_NUMBER_OFFSET);
    write_text(number);

    copy_text(state.plane_entry, state.planes[state.current_plane]->plane_text);
    for (std::size_t i = std::strlen(state.plane_entry); i < PLANE_TEXT_MAX; ++i) state.plane_entry[i] = '_';
    state.plane_entry[PLANE_TEXT_MAX] = '\0';
    set_text_position(layout.plane_text_pos.row, layout.plane_text_pos.column);
    write_text(state.plane_entry);
    show_message(MSG_NORMAL, state.message_text);
}
