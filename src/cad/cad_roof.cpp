#include "cad/cad_roof.h"

#include <iterator>

#include "roof/quantities.h"

namespace {

constexpr char UNKNOWN_LAYER[] = "UNBESTIMMT";

// Layer colours in the CAD palette (ACI): 1 red, 2 yellow, 3 green, 4 cyan,
// 5 blue, 6 magenta, 7 white or black, 8 and 9 greys, 11 light red, 30
// orange, 34 brown, 40 amber, 140 azure. Fixed per kind, so that KANTE_GRAT
// has the same colour in every file whatever layers the file holds; the
// edges that the plan draws most strongly get the plain colours, the seams
// and edges among walls and floors the greys, and what may be wrong magenta.
struct EdgeLayer {
    EdgeKind kind;
    const char* layer;
    int colour;
};

// The layer of each kind of edge and its colour, in the order of the kinds.
constexpr EdgeLayer EDGE_LAYERS[] = {
    {EDGE_TRAUFE, "KANTE_TRAUFE", 5},
    {EDGE_FIRST, "KANTE_FIRST", 1},
    {EDGE_PULTFIRST, "KANTE_PULTFIRST", 11},
    {EDGE_GRAT, "KANTE_GRAT", 3},
    {EDGE_KEHLE, "KANTE_KEHLE", 4},
    {EDGE_ORTGANG, "KANTE_ORTGANG", 2},
    {EDGE_KNICK, "KANTE_KNICK", 40},
    {EDGE_ANSCHLUSS, "KANTE_ANSCHLUSS", 140},
    {EDGE_DACHRAND, "KANTE_DACHRAND", 34},
    {EDGE_STOSS, "KANTE_STOSS", 9},
    {EDGE_NOT_ROOF, "KANTE_SONSTIGE", 8},
    {EDGE_UNCLEAR, "KANTE_UNKLAR", UNKNOWN_LAYER_COLOUR},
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

namespace {

// The colours of the planes' layers, as the edges' above.
struct KindColour {
    int kind;
    int colour;
};

constexpr KindColour PLANE_COLOURS[] = {
    {PLANE_ROOF, 30},  // DACHFLAECHEN
    {PLANE_WALL, 8},   // WAENDE
    {PLANE_FLOOR, 9},  // BODEN
};

template <std::size_t N>
constexpr bool in_kind_order(const KindColour (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].kind != static_cast<int>(i)) return false;
    return true;
}

static_assert(std::size(PLANE_COLOURS) == PLANE_FLOOR + 1 && in_kind_order(PLANE_COLOURS),
              "one colour per plane kind, in the order of the kinds");

}  // namespace

int plane_layer_colour(PlaneKind kind) {
    return kind >= 0 && kind <= PLANE_FLOOR ? PLANE_COLOURS[kind].colour : UNKNOWN_LAYER_COLOUR;
}

int edge_layer_colour(EdgeKind kind) {
    return EDGE_LAYERS[kind >= 0 && kind < EDGE_KIND_COUNT ? kind : EDGE_UNCLEAR].colour;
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
        add_plane_faces(model, plane_polygon(roof, *roof.planes[figures.number]),
                        {plane_layer(figures.kind), plane_layer_colour(figures.kind)}, figures.number);
    for (const RoofEdge& edge : takeoff.edges) {
        if (named_point(roof, edge.from) == nullptr || named_point(roof, edge.to) == nullptr) continue;
        add_line(model, corner(roof, edge.from), corner(roof, edge.to),
                 {edge_layer(edge.kind), edge_layer_colour(edge.kind)});
    }
    return model;
}
