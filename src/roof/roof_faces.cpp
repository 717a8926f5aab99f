/*
 * Groups roof planes into faces with a union-find over plane numbers: each Stoss edge merges two
 * groups, and each group holding a roof plane becomes one face. A face's outline figures are
 * worked out once all its pieces are gathered, and its edge lengths are summed last, through the
 * same groups. The plane figures must come in ascending plane number, because the piece lists keep
 * that order and are later searched by bisection.
 */
#include "roof/roof_faces.h"

#include <algorithm>
#include <numeric>

#include "platform/figure_text.h"
#include "roof/edge_graph.h"

namespace {

// Per plane number: the plane joined to it by the last seam looked at, up
// to a representative, as union-find keeps it.
int16_t representative(std::vector<int16_t>& joined, int16_t plane) {
    while (joined[plane] != plane) plane = joined[plane] = joined[joined[plane]];
    return plane;
}

std::vector<const Point*> corners_of_pieces(const RoofTables& tables, const std::vector<int16_t>& pieces) {
    std::vector<const Point*> corners;
    for (int16_t number : pieces) {
        const Plane& plane = *tables.planes[number];
        const std::vector<int16_t> list(plane.point_list, plane.point_list + point_list_length(plane));
        for (const Point* p : plane_corners(tables, list)) corners.push_back(p);
    }
    return corners;
}

// The face's figures: the sum of its pieces' normals (each the unit normal
// times twice the area, as Newell's normal is) over all their corners.
PlaneFigures face_figures(const RoofTables& tables, const RoofFace& face, const std::vector<PlaneFigures>& planes) {
    // Weighting by unrounded area lets large pieces dominate the direction: pieces of 30 and 10
    // square metres count 60 to 20.
    Point sum{0.0, 0.0, 0.0};
    double area = 0.0, plan_area = 0.0;
    for (const PlaneFigures& p : planes) {
        if (!std::binary_search(face.pieces.begin(), face.pieces.end(), p.number)) continue;
        sum.x += p.unit_normal.x * 2.0 * p.area;
        sum.y += p.unit_normal.y * 2.0 * p.area;
        sum.z += p.unit_normal.z * 2.0 * p.area;
        // Rounding comes before adding: two pieces of 10.004 give 20.00, not 20.01.
        area += rounded_figure(p.area, 2);
        plan_area += rounded_figure(p.plan_area, 2);
    }
    PlaneFigures figures = figures_of_outline(face.number, sum, corners_of_pieces(tables, face.pieces));
    figures.area = area;
    figures.plan_area = plan_area;
    return figures;
}

}  // namespace

std::vector<RoofFace> roof_faces(const RoofTables& tables, const std::vector<PlaneFigures>& planes,
                                 const std::vector<RoofEdge>& edges) {
    std::vector<int16_t> joined(static_cast<std::size_t>(tables.plane_count) + 1);
    std::iota(joined.begin(), joined.end(), int16_t{0});
    // Merging representatives rather than the planes themselves keeps chains whole: seams 2-5 and
    // 5-7 leave 2, 5 and 7 all under 2.
    for (const RoofEdge& edge : edges)
        if (edge.kind == EDGE_STOSS) joined[representative(joined, edge.planes[1])] = representative(joined, edge.planes[0]);
    std::vector<RoofFace> faces;
    std::vector<int16_t> face_of(joined.size(), 0);  // per representative: its face's number
    for (const PlaneFigures& p : planes) {
        if (p.kind != PLANE_ROOF) continue;
        const int16_t root = representative(joined, p.number);
        // 0 means no face yet, so face numbers start at 1 and are one above their index in the
        // vector.
        if (face_of[root] == 0) {
            // The empty braces also zero the edge sums, which are only added to below.
            faces.push_back(RoofFace{static_cast<int16_t>(faces.size() + 1), {}, {}, {}});
            face_of[root] = faces.back().number;
        }
        faces[static_cast<std::size_t>(face_of[root] - 1)].pieces.push_back(p.number);
    }
    for (RoofFace& face : faces) face.figures = face_figures(tables, face, planes);
    for (const RoofEdge& edge : edges) {
        if (!is_roof_edge(edge.kind)) continue;
        for (int side = 0; side < 2 && side < edge.plane_count; ++side) {
            const int16_t plane = edge.planes[side];
            // A group without a roof plane has no face, so its side of the edge adds nothing.
            if (plane < 1 || plane > tables.plane_count || face_of[representative(joined, plane)] == 0) continue;
            // An edge with the same face on both sides counts once, through side 0.
            if (side == 1 && representative(joined, plane) == representative(joined, edge.planes[0])) continue;
            faces[static_cast<std::size_t>(face_of[representative(joined, plane)] - 1)].edge_sums[edge.kind] +=
                rounded_figure(edge.length, 2);
        }
    }
    return faces;
}

// The result points into the caller's vector and lasts only as long as its elements stay in place.
const RoofFace* face_of_plane(const std::vector<RoofFace>& faces, int16_t plane) {
    for (const RoofFace& face : faces)
        if (std::binary_search(face.pieces.begin(), face.pieces.end(), plane)) return &face;
    return nullptr;
}
