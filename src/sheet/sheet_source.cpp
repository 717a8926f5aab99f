#include "sheet/sheet_source.h"

#include "calc/roof_volume.h"
#include "core/program_state.h"

namespace {

SheetPlane sheet_plane(int16_t number, const Plane& plane) {
    SheetPlane sheet{number, plane.plane_text, {}};
    for (int j = 0; j < POINT_LIST_SIZE && plane.point_list[j] != 0; ++j) sheet.points.push_back(plane.point_list[j]);
    return sheet;
}

}  // namespace

SheetInput sheet_input_from_tables() {
    SheetInput input{};
    for (int16_t i = 1; i <= state.point_count; ++i) input.points.push_back(*state.points[i]);
    for (int16_t i = 1; i <= state.plane_count; ++i) input.planes.push_back(sheet_plane(i, *state.planes[i]));
    compute_roof_volume();
    input.roof_volume = state.roof_volume;
    return input;
}
