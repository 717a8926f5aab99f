// The room volume below the roof: the area of the base plane's projection
// onto the floor times the height.
#include "screens/room_volume.h"

#include <cmath>

#include "platform/cp437.h"
#include "screens/point_lookup.h"
#include "screens/volume_panel.h"
#include "ui/message_line.h"
#include "ui/program_state.h"

namespace {

bool names_only_points(const int16_t* list, int length) {
    for (int i = 0; i < length; ++i)
        if (named_point(list[i]) == nullptr) return false;
    return true;
}

// Twice the signed area of the polygon's projection onto the X-Y plane, by
// the trapezoid form of the shoelace formula over all consecutive pairs and
// the closing pair (last, first). False when a pair lies at two heights.
// The caller made sure that every number of the list names a point.
bool shoelace_sum(const int16_t* list, int length, double* sum) {
    *sum = 0.0;
    for (int i = 0; i < length; ++i) {
        const Point& a = *named_point(list[i]);
        const Point& b = *named_point(list[i + 1 < length ? i + 1 : 0]);
        if (a.z != b.z) return false;
        *sum = *sum + (a.x - b.x) * (a.y + b.y);
    }
    return true;
}

void fail_room_volume(const char* message) {
    state.room_volume = 0.0;
    show_volumes();
    show_message(MSG_NORMAL, message);
}

}  // namespace

// A base plane whose list is empty or names a point that no longer exists
// has no polygon to measure; it counts as a plane without area.
void compute_room_volume() {
    if (state.base_plane < 1 || state.base_plane > state.roof.plane_count) {
        fail_room_volume("Dachgrundfläche: Falsche Dachnummer."_cp);
        return;
    }
    const int16_t* list = state.roof.planes[state.base_plane]->point_list;
    const int length = point_list_length(*state.roof.planes[state.base_plane]);
    const bool measurable = length > 0 && names_only_points(list, length);
    double sum = 0.0;
    if (measurable && !shoelace_sum(list, length, &sum)) {
        fail_room_volume("Dachgrundfläche: Fläche hat keine einheitliche Höhe."_cp);
        return;
    }
    state.room_volume = (std::fabs(sum) * state.base_height) * 0.5;
    show_volumes();
}
