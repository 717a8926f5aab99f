/*
 * Checks the tables of the state record and takes a copy of them that can be compared. Both
 * functions read the global state and number the entries from 1, so index 0 is not looked at.
 * check_tables has to pass before data_set_image is called, because the image follows the record
 * pointers and relies on the list ends without testing them.
 */
#include "fuzz/tirk_tables.h"

#include <cstring>

#include "ui/program_state.h"
#include "fuzz/fuzz_support.h"
#include "screens/data_file.h"

namespace {

void require(bool holds, const char* when, const char* what) {
    if (!holds) finding(what, when);
}

// The length of the plane's point list; -1 when it has no end, which
// point_list_length of the records cannot tell from a full list.
int terminated_length(const Plane& plane) {
    for (int i = 0; i < POINT_LIST_SIZE; ++i)
        if (plane.point_list[i] == 0) return i;
    return -1;
}

void check_plane(const Plane& plane, const char* when, PointNames names) {
    int length = terminated_length(plane);
    require(length >= 0, when, "a point list without its end");
    // With 6 points in the table, a list naming 7 fails under EXISTING but passes under
    // ONCE_EXISTING, where the table's capacity is the limit.
    const int highest = names == PointNames::EXISTING ? state.roof.point_count : MAX_POINTS;
    for (int i = 0; i < length; ++i)
        require(plane.point_list[i] >= 1 && plane.point_list[i] <= highest, when,
                "a point list naming a point that cannot be named");
    // strnlen stops at the field's size, so a text without an end is measured without reading past
    // it.
    require(strnlen(plane.plane_text, PLANE_TEXT_SIZE) <= PLANE_TEXT_MAX, when, "a plane text beyond its field");
}

}  // namespace

void check_tables(const char* when, PointNames names) {
    // The counts come first because the loops below index the tables with them.
    require(state.roof.point_count >= 0 && state.roof.point_count <= MAX_POINTS, when, "a point count beyond its limit");
    require(state.roof.plane_count >= 0 && state.roof.plane_count <= MAX_PLANES, when, "a plane count beyond its limit");
    // 0 passes too, and is the only value that does while the table is empty.
    require(state.current_point >= 0 && state.current_point <= state.roof.point_count, when,
            "a current point beyond the table");
    require(state.current_plane >= 0 && state.current_plane <= state.roof.plane_count, when,
            "a current plane beyond the table");
    for (int i = 1; i <= state.roof.point_count; ++i) require(state.roof.points[i] != nullptr, when, "a missing point record");
    for (int i = 1; i <= state.roof.plane_count; ++i) {
        require(state.roof.planes[i] != nullptr, when, "a missing plane record");
        check_plane(*state.roof.planes[i], when, names);
    }
}

DataSetImage data_set_image() {
    DataSetImage image;
    for (int i = 1; i <= state.roof.point_count; ++i) {
        const Point& point = *state.roof.points[i];
        std::vector<int16_t> columns;
        for (double metres : {point.x, point.y, point.z}) {
            int16_t hundredths = 0;
            coordinate_to_column(metres, &hundredths);
            columns.push_back(hundredths);
        }
        image.points.push_back(columns);
    }
    for (int i = 1; i <= state.roof.plane_count; ++i) {
        const Plane& plane = *state.roof.planes[i];
        image.point_lists.emplace_back(plane.point_list, plane.point_list + point_list_length(plane));
        image.plane_texts.emplace_back(plane.plane_text);
    }
    return image;
}
