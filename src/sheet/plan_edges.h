// The plan's edges drawn by their kind, as the take-off names them (eaves,
// ridge, hip, valley, verge, ...), so that the plan reads as a roofer's plan
// and its legend, the table of edges, shows the same lines.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "page/page.h"
#include "roof/edge_kinds.h"
#include "sheet/geometry.h"
#include "sheet/sheet_input.h"

// The class of the line an edge of the kind is drawn with, or nullptr for
// the kinds drawn as a plain outline: two roof planes in one plane (Stoß),
// walls and floors among themselves, and unclear edges.
const char* edge_class(EdgeKind kind);

// Per plane number (index 0 unused): whether the take-off has edges of the
// plane, so that its outline is drawn by them and not as its polygon.
std::vector<bool> planes_with_edges(const SheetInput& input);

// Every edge of the take-off in the plan but the seams: the plain outlines
// first, then the edges of the roof over them in their kinds' looks, so that
// an eave lies over the edge of the base below it. Edges upright in space (a
// point in the plan) are left out.
void write_plan_edges(Page& out, const SheetInput& input, const ViewPlacement& placement);

// The sides where two roof planes in one plane meet (Stoß), as pairs of
// point numbers, the smaller first. No view draws them: to whoever reads the
// drawing the two pieces are one face.
using SeamSides = std::set<std::pair<int16_t, int16_t>>;
SeamSides seam_sides(const SheetInput& input);
bool is_seam(const SeamSides& seams, int16_t a, int16_t b);

// The pieces of a plane's side from point `from` to point `to` that a view
// draws, as pairs of point numbers: the side cut at every point of the roof
// on it (as the take-off cuts its edges where a corner of another plane
// meets them), less the pieces that are seams. The whole side where the roof
// has no seams.
std::vector<std::pair<int16_t, int16_t>> drawn_pieces(const SheetInput& input, const SeamSides& seams, int16_t from,
                                                      int16_t to);
