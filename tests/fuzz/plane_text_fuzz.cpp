// The plane text parser on any text of a plane's field, with any number of
// points: the point list it builds names only existing points and is ended,
// the text it leaves fits its field and parses to the same list again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/program_state.h"
#include "fuzz/fuzz_support.h"
#include "screens/plane_display.h"
#include "support/tirk_harness.h"

namespace {

std::vector<int16_t> point_list_of(const Plane& plane) {
    std::vector<int16_t> list;
    for (int i = 0; i < POINT_LIST_SIZE && plane.point_list[i] != 0; ++i) list.push_back(plane.point_list[i]);
    return list;
}

void check_parsed(const Plane& plane, const std::string& typed) {
    if (strnlen(plane.plane_text, PLANE_TEXT_SIZE) > PLANE_TEXT_MAX) finding("a plane text beyond its field", typed);
    std::vector<int16_t> list = point_list_of(plane);
    if (list.size() == POINT_LIST_SIZE) finding("a point list without its end", typed);
    for (int16_t point : list)
        if (point < 1 || point > state.roof.point_count) finding("a point list naming a missing point", typed);
}

}  // namespace

// The first byte is the number of points (up to 99), the rest the text as
// typed into the field (at most 48 characters).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    start_fresh();
    state.roof.point_count = static_cast<int16_t>(data[0] % (MAX_POINTS + 1));
    std::string typed(reinterpret_cast<const char*>(data + 1), size - 1 < PLANE_TEXT_MAX ? size - 1 : PLANE_TEXT_MAX);
    typed = typed.substr(0, typed.find('\0'));

    Plane plane{};
    std::memcpy(plane.plane_text, typed.c_str(), typed.size() + 1);
    parse_plane_text(&plane);
    check_parsed(plane, typed);

    Plane again = plane;
    parse_plane_text(&again);
    check_parsed(again, typed);
    if (point_list_of(again) != point_list_of(plane)) finding("the parsed text gives another point list", typed);
    std::string normal = plane.plane_text;
    if (!normal.empty() && normal.back() == ',') normal.pop_back();
    if (normal != again.plane_text) finding("the normal form of a plane text changes when parsed again", typed);
    return 0;
}
