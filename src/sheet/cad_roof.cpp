#include "sheet/cad_roof.h"

#include <iterator>

#include "roof/quantities.h"

namespace {

constexpr char UNKNOWN_LAYER[] = "UNBESTIMMT";

// Indexed by EdgeKind, so the names must stand in the enum's order; a kind added without a name
// would leave a null pointer here.
const char* const EDGE_LAYERS[EDGE_KIND_COUNT] = {
    "KANTE_TRAUFE",   "KANTE_FIRST",   "KANTE_PULTFIRST", "KANTE_GRAT",    "KANTE_KEHLE",  "KANTE_ORTGANG",
    "KANTE_KNICK",    "KANTE_ANSCHLUSS", "KANTE_STOSS",   "KANTE_SONSTIGE", "KANTE_UNKLAR",
};

const Point& corner(const RoofTables& roof, int16_t number) { return *named_point(roof, number); }

Vector3 place(const Point& point) { return Vector3{point.x, point.y, point.z}; }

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

namespace {

// Layer colours in the CAD palette (ACI): 1 red, 2 yellow, 3 green, 4 cyan,
// 5 blue, 6 magenta, 7 white or black, 8 and 9 greys, 11 light red, 30
// orange, 40 amber, 140 azure. Fixed per kind, so that KANTE_GRAT has the
// same colour in every file whatever layers the file holds; the edges that
// the plan draws most strongly get the plain colours, the seams and edges
// among walls and floors the greys, and what may be wrong magenta.
struct KindColour {
    int kind;
    int colour;
};

constexpr KindColour PLANE_COLOURS[] = {
    {PLANE_ROOF, 30},  // DACHFLAECHEN
    {PLANE_WALL, 8},   // WAENDE
    {PLANE_FLOOR, 9},  // BODEN
};

constexpr KindColour EDGE_COLOURS[] = {
    {EDGE_TRAUFE, 5},   {EDGE_FIRST, 1},     {EDGE_PULTFIRST, 11}, {EDGE_GRAT, 3},     {EDGE_KEHLE, 4},
    {EDGE_ORTGANG, 2},  {EDGE_KNICK, 40},    {EDGE_ANSCHLUSS, 140}, {EDGE_STOSS, 9},   {EDGE_NOT_ROOF, 8},
    {EDGE_UNCLEAR, UNKNOWN_LAYER_COLOUR},
};

template <std::size_t N>
constexpr bool in_kind_order(const KindColour (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].kind != static_cast<int>(i)) return false;
    return true;
}

static_assert(std::size(PLANE_COLOURS) == PLANE_FLOOR + 1 && in_kind_order(PLANE_COLOURS),
              "one colour per plane kind, in the order of the kinds");
static_assert(std::size(EDGE_COLOURS) == EDGE_KIND_COUNT && in_kind_order(EDGE_COLOURS),
              "one colour per edge kind, in the order of the kinds");

}  // namespace

int plane_layer_colour(PlaneKind kind) {
    return kind >= 0 && kind <= PLANE_FLOOR ? PLANE_COLOURS[kind].colour : UNKNOWN_LAYER_COLOUR;
}

int edge_layer_colour(EdgeKind kind) {
    return EDGE_COLOURS[kind >= 0 && kind < EDGE_KIND_COUNT ? kind : EDGE_UNCLEAR].colour;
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
        add_line(model, place(corner(roof, edge.from)), place(corner(roof, edge.to)),
                 {edge_layer(edge.kind), edge_layer_colour(edge.kind)});
    }
    return model;
}
