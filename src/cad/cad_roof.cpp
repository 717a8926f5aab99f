#include "cad/cad_roof.h"

#include "roof/quantities.h"

namespace {

constexpr char UNKNOWN_LAYER[] = "UNBESTIMMT";

struct EdgeLayer {
    EdgeKind kind;
    const char* layer;
};

// The layer of each kind of edge, in the order of the kinds.
constexpr EdgeLayer EDGE_LAYERS[] = {
    {EDGE_TRAUFE, "KANTE_TRAUFE"},       {EDGE_FIRST, "KANTE_FIRST"},     {EDGE_PULTFIRST, "KANTE_PULTFIRST"},
    {EDGE_GRAT, "KANTE_GRAT"},           {EDGE_KEHLE, "KANTE_KEHLE"},     {EDGE_ORTGANG, "KANTE_ORTGANG"},
    {EDGE_KNICK, "KANTE_KNICK"},         {EDGE_ANSCHLUSS, "KANTE_ANSCHLUSS"}, {EDGE_DACHRAND, "KANTE_DACHRAND"},
    {EDGE_STOSS, "KANTE_STOSS"},         {EDGE_NOT_ROOF, "KANTE_SONSTIGE"}, {EDGE_UNCLEAR, "KANTE_UNKLAR"},
};
static_assert(indexed_by_edge_kind(EDGE_LAYERS));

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
    return EDGE_LAYERS[kind >= 0 && kind < EDGE_KIND_COUNT ? kind : EDGE_UNCLEAR].layer;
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
