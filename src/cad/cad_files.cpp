#include "cad/cad_files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// A coordinate as both formats write it: a full stop before the decimals,
// whatever the locale says.
std::string metres(double value) {
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return std::string(text, result.ptr);
}

// One group of a DXF file: its code on a line, then its value.
void group(std::string& out, int code, const std::string& value) {
    out += std::to_string(code);
    out += '\n';
    out += value;
    out += '\n';
}

void point_groups(std::string& out, int first_code, const Point& point) {
    group(out, first_code, metres(point.x));
    group(out, first_code + 10, metres(point.y));
    group(out, first_code + 20, metres(point.z));
}

void header_section(std::string& out) {
    group(out, 0, "SECTION");
    group(out, 2, "HEADER");
    group(out, 9, "$ACADVER");
    group(out, 1, "AC1009");
    // Drawing units: metres.
    group(out, 9, "$INSUNITS");
    group(out, 70, "6");
    group(out, 0, "ENDSEC");
}

void line_type_table(std::string& out) {
    group(out, 0, "TABLE");
    group(out, 2, "LTYPE");
    group(out, 70, "1");
    group(out, 0, "LTYPE");
    group(out, 2, "CONTINUOUS");
    group(out, 70, "0");
    group(out, 3, "Solid line");
    group(out, 72, "65");
    group(out, 73, "0");
    group(out, 40, "0.0");
    group(out, 0, "ENDTAB");
}

void layer_table(std::string& out, const CadModel& model) {
    group(out, 0, "TABLE");
    group(out, 2, "LAYER");
    group(out, 70, std::to_string(model.layers.size()));
    for (const CadLayer& layer : model.layers) {
        group(out, 0, "LAYER");
        group(out, 2, layer.name);
        group(out, 70, "0");
        group(out, 62, std::to_string(layer.colour));
        group(out, 6, "CONTINUOUS");
    }
    group(out, 0, "ENDTAB");
}

// A triangle as a 3DFACE whose fourth corner repeats the third. Its edge
// flags hide the diagonals: bit 1 the edge from the first corner to the
// second, 2 the second to the third, 8 the fourth back to the first (bit 4,
// the edge of no length from the third to the fourth, stays clear).
void face_entity(std::string& out, const CadFace& face) {
    group(out, 0, "3DFACE");
    group(out, 8, face.layer);
    point_groups(out, 10, face.corners[0]);
    point_groups(out, 11, face.corners[1]);
    point_groups(out, 12, face.corners[2]);
    point_groups(out, 13, face.corners[2]);
    const int hidden = (face.diagonal[0] ? 1 : 0) | (face.diagonal[1] ? 2 : 0) | (face.diagonal[2] ? 8 : 0);
    if (hidden != 0) group(out, 70, std::to_string(hidden));
}

std::string plane_block_name(int plane) { return "EBENE_" + std::to_string(plane); }

// The planes' numbers in the order of their first faces.
std::vector<int> face_planes(const CadModel& model) {
    std::vector<int> planes;
    for (const CadFace& face : model.faces)
        if (face.plane != 0 && std::find(planes.begin(), planes.end(), face.plane) == planes.end())
            planes.push_back(face.plane);
    return planes;
}

// One block per plane, named EBENE_ and its number, holding the plane's
// faces: a CAD program names the block of whatever face is picked, so the
// plane number is seen where the faces are.
void blocks_section(std::string& out, const CadModel& model) {
    group(out, 0, "SECTION");
    group(out, 2, "BLOCKS");
    for (int plane : face_planes(model)) {
        const std::string name = plane_block_name(plane);
        group(out, 0, "BLOCK");
        group(out, 8, "0");
        group(out, 2, name);
        group(out, 70, "0");
        point_groups(out, 10, Point{0, 0, 0});
        group(out, 3, name);
        for (const CadFace& face : model.faces)
            if (face.plane == plane) face_entity(out, face);
        group(out, 0, "ENDBLK");
        group(out, 8, "0");
    }
    group(out, 0, "ENDSEC");
}

// Each plane's block where it was drawn, on the layer of its faces.
void plane_inserts(std::string& out, const CadModel& model) {
    for (int plane : face_planes(model)) {
        const auto first = std::find_if(model.faces.begin(), model.faces.end(),
                                        [plane](const CadFace& face) { return face.plane == plane; });
        group(out, 0, "INSERT");
        group(out, 8, first->layer);
        group(out, 2, plane_block_name(plane));
        point_groups(out, 10, Point{0, 0, 0});
    }
}

void entities_section(std::string& out, const CadModel& model) {
    group(out, 0, "SECTION");
    group(out, 2, "ENTITIES");
    plane_inserts(out, model);
    for (const CadFace& face : model.faces)
        if (face.plane == 0) face_entity(out, face);
    for (const CadLine& line : model.lines) {
        group(out, 0, "LINE");
        group(out, 8, line.layer);
        point_groups(out, 10, line.from);
        point_groups(out, 11, line.to);
    }
    group(out, 0, "ENDSEC");
}

}  // namespace

std::string dxf_document(const CadModel& model) {
    std::string out;
    header_section(out);
    group(out, 0, "SECTION");
    group(out, 2, "TABLES");
    line_type_table(out);
    layer_table(out, model);
    group(out, 0, "ENDSEC");
    blocks_section(out, model);
    entities_section(out, model);
    group(out, 0, "EOF");
    return out;
}

std::string obj_document(const RoofTables& roof, const std::vector<std::string>& plane_layers) {
    std::string out = "# TIRK: Dachebenen, Meter, Z nach oben\n";
    for (int16_t i = 1; i <= roof.point_count; ++i) {
        const Point& p = *roof.points[i];
        out += "v " + metres(p.x) + " " + metres(p.y) + " " + metres(p.z) + "\n";
    }
    for (int16_t i = 1; i <= roof.plane_count; ++i) {
        const Plane& plane = *roof.planes[i];
        const std::vector<int16_t> corners = plane_corner_numbers(roof, plane);
        if (corners.size() < 3) continue;
        const std::string& layer = static_cast<std::size_t>(i) <= plane_layers.size() ? plane_layers[i - 1] : "";
        out += "g Ebene_" + std::to_string(i) + (layer.empty() ? "" : " " + layer) + "\n";
        // Triangles, as a loader that fans a polygon out from its first
        // corner would cover more than an L-shaped plane.
        const std::vector<int> triangles = triangulate(plane_polygon(roof, plane));
        for (std::size_t k = 0; k + 2 < triangles.size(); k += 3)
            out += "f " + std::to_string(corners[triangles[k]]) + " " + std::to_string(corners[triangles[k + 1]]) + " " +
                   std::to_string(corners[triangles[k + 2]]) + "\n";
    }
    return out;
}
