// Shared set-ups for the tests of the roof model and its editors.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/edited_tables.h"
#include "support/failing_allocation.h"
#include "support/tirk_harness.h"
#include "ui/screen.h"

// Starts from empty tables and a drawn fixed screen, then makes `points`
// points whose X is their number and `planes` planes whose text names their
// number, so that moved records can be recognised.
inline void start_with(int points, int planes) {
    start_fresh();
    draw_main_screen();
    for (int i = 1; i <= points; ++i) {
        next_point();
        state.roof.points[i]->x = i;
    }
    for (int i = 1; i <= planes; ++i) {
        next_plane();
        std::string text = std::to_string(i);
        copy_text(state.roof.planes[i]->plane_text, text.c_str());
        state.roof.planes[i]->point_list[0] = static_cast<int16_t>(i);
        state.roof.planes[i]->point_list[1] = 0;
    }
    state.message_text[0] = '\0';
}

// A base plane, a height and volumes, as a roof that was computed has them.
inline void give_base_and_volumes() {
    state.base_plane = 2;
    state.base_height = 2.5;
    state.roof_volume = 10.0;
    state.room_volume = 20.0;
    state.total_volume = 30.0;
}

// Whether the values of give_base_and_volumes are all still there, or all gone.
inline bool base_and_volumes_kept() {
    return state.base_plane == 2 && state.base_height == 2.5 && state.roof_volume == 10.0 &&
           state.room_volume == 20.0 && state.total_volume == 30.0;
}
inline bool base_and_volumes_forgotten() {
    return state.base_plane == 0 && state.base_height == 0.0 && state.roof_volume == 0.0 &&
           state.room_volume == 0.0 && state.total_volume == 0.0;
}

// The original numbers of the points now in the table, in table order.
inline std::vector<int> point_origins() {
    std::vector<int> origins;
    for (int i = 1; i <= state.roof.point_count; ++i) origins.push_back(static_cast<int>(state.roof.points[i]->x));
    return origins;
}

inline std::vector<int> plane_origins() {
    std::vector<int> origins;
    for (int i = 1; i <= state.roof.plane_count; ++i) origins.push_back(std::atoi(state.roof.planes[i]->plane_text));
    return origins;
}

// A plane's point_list up to its ending 0.
inline std::vector<int> point_list_of(const Plane& plane) {
    std::vector<int> list;
    for (int i = 0; i < POINT_LIST_SIZE && plane.point_list[i] != 0; ++i) list.push_back(plane.point_list[i]);
    return list;
}

inline std::string pending_message() { return to_utf8(state.message_text); }

// What the message line shows from column 3, without trailing blanks.
inline std::string message_line() {
    std::string text = screen_text(25, 3, 78);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A named key sequence, as a case of a table of tests.
struct KeysCase {
    const char* name;
    Keys keys;
};
inline void PrintTo(const KeysCase& c, std::ostream* out) { *out << c.name; }

// Names the test of each case of a table by the case's own name.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

constexpr Colours NORMAL{7, 0};
constexpr Colours ENTRY{10, 0};
constexpr Colours MENU_ITEM{0, 3};
constexpr Colours MENU_HIGHLIGHT{15, 4};
constexpr Colours BLANKED{0, 0};

// The keys of `first` followed by those of `second`.
inline Keys followed_by(Keys first, const Keys& second) {
    for (unsigned char c : second.bytes()) first.byte(c);
    return first;
}
