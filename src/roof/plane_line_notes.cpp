#include "roof/plane_line_notes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "roof/roof_tables.h"
#include "platform/cp437.h"

namespace {

constexpr int NOTE_SIZE = 80;

// The characters that end a number in a plane text; the end of the text
// ends one too.
bool ends_number(char c) { return c == ',' || c == ':' || c == 'P' || c == 'p' || c == '\0'; }

// Whether the part of the line a plane text holds has a number of digits
// that are all 0.
bool has_zero(const char* line) {
    const std::size_t length = std::min(std::strlen(line), static_cast<std::size_t>(PLANE_TEXT_MAX));
    int digits = 0;
    bool all_zero = true;
    for (std::size_t i = 0; i <= length; ++i) {
        const char c = i < length ? line[i] : '\0';
        if (c >= '0' && c <= '9') {
            ++digits;
            all_zero = all_zero && c == '0';
        } else if (ends_number(c)) {
            if (digits > 0 && all_zero) return true;
            digits = 0;
            all_zero = true;
        }
    }
    return false;
}

void add_note(std::vector<std::string>& notes, int plane, const char* what) {
    char note[NOTE_SIZE];
    std::snprintf(note, sizeof note, "Ebene %d: %s", plane, what);
    notes.push_back(note);
}

}  // namespace

void note_plane_line(const char* line, int plane, std::vector<std::string>& notes) {
    char cut[NOTE_SIZE];
    std::snprintf(cut, sizeof cut, "Zeile nach %d Zeichen abgeschnitten.", PLANE_TEXT_MAX);
    if (std::strlen(line) > static_cast<std::size_t>(PLANE_TEXT_MAX)) add_note(notes, plane, cut);
    if (has_zero(line)) add_note(notes, plane, "Punktnummer 0 übergangen."_cp);
}
