#include "sheet/sheet_source.h"

#include <algorithm>
#include <iterator>

#include "platform/cp437.h"
#include "roof/quantities.h"
#include "roof/roof_check.h"
#include "roof/roof_volume.h"
#include "sheet/views.h"

namespace {

// Whether what the check found leaves the volume without meaning: every
// finding but a plane that is not quite flat (the volume is still near) and
// a closed body listed clockwise all through (its volume is exact, only its
// sign turned, as the panel shows it).
bool voids_volume(const std::vector<RoofFinding>& findings) {
    for (const RoofFinding& finding : findings)
        if (finding.kind != FINDING_NOT_FLAT && finding.kind != FINDING_NEGATIVE_VOLUME) return true;
    return false;
}

SheetPlane sheet_plane(int16_t number, const Plane& plane) {
    SheetPlane sheet{number, plane.plane_text, {}};
    sheet.points.assign(plane.point_list, plane.point_list + point_list_length(plane));
    return sheet;
}

}  // namespace

SheetInput sheet_input_from_tables(const RoofTables& roof, const Overhang* overhang) {
    SheetInput input{};
    for (int16_t i = 1; i <= roof.point_count; ++i) input.points.push_back(*roof.points[i]);
    for (int16_t i = 1; i <= roof.plane_count; ++i) input.planes.push_back(sheet_plane(i, *roof.planes[i]));
    const RoofVolume volume = roof_volume(roof);
    input.roof_volume = volume.volume;
    const std::vector<RoofFinding> findings = check_roof(roof);
    input.marks = sheet_marks(findings);
    input.volume_void = voids_volume(findings);
    const Takeoff takeoff = take_off(roof, overhang);
    input.areas = {takeoff.sloped_roof_area, takeoff.flat_roof_area, takeoff.wall_area, takeoff.floor_area};
    input.has_overhang = takeoff.has_overhang;
    input.overhang = takeoff.overhang;
    input.covered_area = takeoff.covered_area;
    input.figures = takeoff.planes;
    input.edges = takeoff.edges;
    input.faces = takeoff.faces;
    std::copy(std::begin(takeoff.edge_sums), std::end(takeoff.edge_sums), input.edge_sums.begin());
    if (input.volume_void) input.marks.findings.insert(input.marks.findings.begin(), VOID_VOLUME_NOTE);
    if (volume.empty_plane) input.marks.findings.insert(input.marks.findings.begin(), EMPTY_PLANE_WARNING);
    return input;
}
