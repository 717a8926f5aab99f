// The roof as a CAD model: its planes on layers by their kind, its edges on
// layers by the kind the take-off gives them. Layer names are plain ASCII
// capitals, as the oldest DXF readers demand.
#pragma once

#include <string>
#include <vector>

#include "roof/edge_kinds.h"
#include "roof/plane_figures.h"
#include "roof/roof_tables.h"
#include "cad/cad_model.h"

// The layer of a plane of the kind: DACHFLAECHEN, WAENDE or BODEN.
const char* plane_layer(PlaneKind kind);
// The layer of an edge of the kind: KANTE_TRAUFE, KANTE_FIRST, ...
const char* edge_layer(EdgeKind kind);

// The colour of each kind's layer, the same in every file (see the
// table in cad_roof.cpp).
int plane_layer_colour(PlaneKind kind);
int edge_layer_colour(EdgeKind kind);
// The colour of UNBESTIMMT, the layer of a plane without figures.
constexpr int UNKNOWN_LAYER_COLOUR = 6;

// The layer of every plane, by plane number (the first is plane 1): the
// layer of its kind, or UNBESTIMMT for a plane without figures (fewer than
// three points or no area).
std::vector<std::string> plane_layers(const RoofTables& roof);

// Every plane with figures as triangles on the layer of its kind, and every
// edge of the roof's edge graph as a line on the layer of its kind.
CadModel roof_cad_model(const RoofTables& roof);
