#include "cad/cad_roof.h"

#include "roof/quantities.h"

namespace {

constexpr char UNKNOWN_LAYER[] = "UNBESTIMMT";

const char* const EDGE_LAYERS[EDGE_KIND_COUNT] = {
    "KANTE_TRAUFE",   "KANTE_FIRST",   "KANTE_PULTFIRST", "KANTE_GRAT",    "KANTE_KEHLE",  "KANTE_ORTGANG",
    "KANTE_KNICK",    "KANTE_ANSCHLUSS", "KANTE_STOSS",   "KANTE_SONSTIGE", "KANTE_UNKLAR",
};

const Point& corner(const RoofTables& roof, int16_t number) { return *named_point(roof, number); }

}  // namespace

const char* plane_layer(PlaneKind kind) {
    switch (kind) {
        case PLANE_ROOF: return "DACHFLAECHEN";
        case PLANE_WALL: return "WAENDE";
        case PLANE_FLOOR: return "BODEN";
    }
    return UNKNOWN_LAYER;
}

const char* edge_layer(EdgeKind kind) {
    return kind >= 0 && kind < EDGE_KIND_COUNT ? EDGE_LAYERS[kind] : EDGE_LAYERS[EDGE_UNCLEAR];
}

std::vector<std::string> plane_layers(const RoofTables& roof) {
    std::vector<std::string> layers(static_cast<std::size_t>(roof.plane_count > 0 ? roof.plane_count : 0), UNKNOWN_LAYER);
    for (const PlaneFigures& figures : plane_figures(roof))
        if (figures.number >= 1 && figures.number <= roof.plane_count) layers[figures.number - 1] = plane_layer(figures.kind);
    return layers;
}

CadModel roof_cad_model(const RoofTables& roof) {
    const Takeoff takeoff = take_off(roof);
    CadModel model;
    for (const PlaneFigures& figures : takeoff.planes)
        add_plane_faces(model, plane_polygon(roof, *roof.planes[figures.number]), plane_layer(figures.kind));
    for (const RoofEdge& edge : takeoff.edges) {
        if (named_point(roof, edge.from) == nullptr || named_point(roof, edge.to) == nullptr) continue;
        add_line(model, corner(roof, edge.from), corner(roof, edge.to), edge_layer(edge.kind));
    }
    return model;
}
