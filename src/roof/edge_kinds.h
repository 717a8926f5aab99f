// The kind of each edge of the roof, from the two planes that meet there,
// in the words roofers use.
//
// Each plane's outward normal n (the plane listed counter-clockwise seen
// from outside) and its direction into the plane from the edge, u = n x e
// with e the edge as the plane runs along it, tell:
// - whether a plane rises from the edge (u points up by more than
//   SQUARE_DEGREES), falls from it (down by more) or runs level from it;
// - whether the fold is convex (the second plane turns away behind the
//   first, u2 . n1 < 0) or concave (the planes form a trough);
// - the edge is horizontal when it rises at most LEVEL_EDGE_DEGREES over
//   its length: a surveyed eave that falls 3 cm over 10 m (0.17°) is still
//   an eave. An edge in a roof plane steeper than FLAT_ROOF_DEGREES that
//   runs along its line of fall rises as steeply as the plane, so a verge
//   or hip of such a plane is never taken for level.
// Walls and floors are told by the plane's angle (WALL_DEGREES), not by
// the edge.
// Roof plane and roof plane: level with each other (a fold of less than
// SQUARE_DEGREES): Stoss; horizontal, both falling from it, convex: First;
// horizontal, both rising from it: Kehle; horizontal otherwise: Knick;
// sloped and convex: Grat; sloped and concave: Kehle.
// Roof plane and wall: a wall rising above the edge: Anschluss; a flat roof
// over a wall: Dachrand; a wall below a horizontal edge: Traufe when the
// roof plane rises from it or is flat, Pultfirst when it falls from it; a
// wall below a sloped edge: Ortgang.
// Roof plane and floor: Dachrand for a flat roof, else Traufe when the edge
// is horizontal, else Ortgang.
// Walls and floors among themselves: no roof edge. An edge that not exactly
// two planes with figures have is unclear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "roof/edge_graph.h"
#include "roof/plane_figures.h"

// An edge that rises at most this many degrees over its length is
// horizontal for its kind.
constexpr double LEVEL_EDGE_DEGREES = 2.0;

enum EdgeKind : int16_t {
    EDGE_TRAUFE,
    EDGE_FIRST,
    EDGE_PULTFIRST,
    EDGE_GRAT,
    EDGE_KEHLE,
    EDGE_ORTGANG,
    EDGE_KNICK,
    EDGE_ANSCHLUSS,
    EDGE_DACHRAND,  // the free edge of a flat roof face
    EDGE_STOSS,     // two roof planes in one plane
    EDGE_NOT_ROOF,  // among walls and floors
    EDGE_UNCLEAR,   // open, of more than two planes, or of a plane without figures
    EDGE_KIND_COUNT,
};

// One piece of an edge between two corners.
struct RoofEdge {
    int16_t from;       // corners, as the first plane runs along the edge
    int16_t to;
    int16_t planes[2];  // plane numbers; the second is 0 for an open edge
    int16_t plane_count;
    EdgeKind kind;
    double length;      // metres
    std::vector<int16_t> plane_list;  // every plane along the piece (plane_count of them), in the graph's order
};

// Every piece of every edge of the graph, in the graph's order of corners.
std::vector<RoofEdge> roof_edges(const RoofTables& tables, const EdgeGraph& graph,
                                 const std::vector<PlaneFigures>& figures);

// The German name of the kind, in code page 437.
const char* edge_kind_name(EdgeKind kind);
// Whether edges of the kind are edges of the roof, summed in running metres.
bool is_roof_edge(EdgeKind kind);

// What an edge of the kind is to the roof faces along it.
enum EdgeBorder : int16_t {
    BORDER_EAVES,    // a free edge over a wall or the floor, low or high: Traufe, Pultfirst, Dachrand
    BORDER_VERGE,    // a free edge along the slope: Ortgang
    BORDER_BETWEEN,  // between two faces: First, Grat, Kehle, Knick
    BORDER_FIXED,    // against a wall above (Anschluss), or no border of a face at all
};
EdgeBorder edge_border(EdgeKind kind);

// Whether a table of entries that each name their `kind` holds one entry
// per kind, in the order of the kinds, so that it can be indexed by kind.
// Every such table is held to it by a static_assert beside it: a kind added
// to the enum without its entry, or entries out of order, fail to compile.
template <typename Entry, std::size_t N>
constexpr bool indexed_by_edge_kind(const Entry (&table)[N]) {
    if (N != EDGE_KIND_COUNT) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].kind != static_cast<EdgeKind>(i)) return false;
    return true;
}
