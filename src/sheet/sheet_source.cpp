#include "sheet/sheet_source.h"

#include "roof/roof_check.h"
#include "roof/roof_volume.h"
#include "sheet/views.h"

namespace {

SheetPlane sheet_plane(int16_t number, const Plane& plane) {
    SheetPlane sheet{number, plane.plane_text, {}};
    sheet.points.assign(plane.point_list, plane.point_list + point_list_length(plane));
    return sheet;
}

}  // namespace

SheetInput sheet_input_from_tables(const RoofTables& roof) {
    SheetInput input{};
    for (int16_t i = 1; i <= roof.point_count; ++i) input.points.push_back(*roof.points[i]);
    for (int16_t i = 1; i <= roof.plane_count; ++i) input.planes.push_back(sheet_plane(i, *roof.planes[i]));
    const RoofVolume volume = roof_volume(roof);
    input.roof_volume = volume.volume;
    input.marks = sheet_marks(check_roof(roof));
    if (volume.empty_plane) input.marks.findings.insert(input.marks.findings.begin(), EMPTY_PLANE_WARNING);
    return input;
}
