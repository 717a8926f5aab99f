// The edges of the roof: every plane's outline as pieces between corners,
// with the planes along each piece. The roof check asks it whether the
// planes close a body, the take-off which planes meet at each edge.
//
// Hand-typed roofs name one place in more ways than one, and the graph
// takes them as the same:
// - two points at most CORNER_TOLERANCE apart are one corner, named by the
//   lower number;
// - where an edge of one plane passes within CORNER_TOLERANCE of a corner of
//   another plane, strictly between its ends (a wing meeting the main eave
//   in the middle, a base typed as two rectangles), the edge is split there,
//   unless the edge as typed is already matched on both sides (exactly two
//   planes run along it, the other way round from each other): then a
//   corner near it, as of a sliver triangle beside it, is no joint;
// - an outline that comes back through a corner of its own lying on one of
//   its own edges (not the corners next to that edge) has that point
//   doubled, as it would visit the corner twice once the edge is split.
#pragma once

#include <cstdint>
#include <vector>

#include "roof/roof_tables.h"

// Metres: the step in which coordinates are stored.
constexpr double CORNER_TOLERANCE = 0.01;

// A plane as the graph sees it.
struct GraphPlane {
    int16_t number;
    // The list without a point that follows itself and without a last point
    // equal to the first; it may hold numbers that name no point.
    std::vector<int16_t> points;
    // The same list as corners: 0 where the number names no point, and no
    // corner that follows itself.
    std::vector<int16_t> corners;
    int16_t corner_count;      // different corners
    int16_t doubled;           // a point whose corner the list comes back to later, or that lies on
                               // an edge of the outline that is split, or 0
    int16_t crossing[4];       // two edges a-b, c-d of the outline that cross, or all 0
    bool has_edges;  // three corners at least, none doubled, the outline not crossing itself
};

// One plane running along one piece of an edge, from corner to corner.
struct EdgeUse {
    int16_t key;          // names the piece whatever the direction: both corners, the lower first
    int16_t plane_index;  // index into EdgeGraph::planes
    int16_t from;
    int16_t to;
};

struct EdgeGraph {
    std::vector<int16_t> corner_of;  // per point number: its corner, 0 for a number without a point
    std::vector<GraphPlane> planes;  // every plane with a non-empty list, in plane order
    std::vector<EdgeUse> uses;       // of the planes with edges, by key, within a key by plane
};

EdgeGraph build_edge_graph(const RoofTables& tables);

// The points of a plane's list that exist, in list order.
std::vector<const Point*> plane_corners(const RoofTables& tables, const std::vector<int16_t>& points);
