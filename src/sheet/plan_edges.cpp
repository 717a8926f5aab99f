#include "sheet/plan_edges.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"

namespace {

// Paper millimetres under which a projected edge is a point.
constexpr double POINT_LENGTH = 1e-6;

void write_edge(Page& out, const SheetInput& input, const RoofEdge& edge, const ViewPlacement& placement,
                const char* classes) {
    const Point* a = sheet_point(input, edge.from);
    const Point* b = sheet_point(input, edge.to);
    if (a == nullptr || b == nullptr) return;
    const Paper from = to_paper(placement, project(VIEW_PLAN, *a)), to = to_paper(placement, project(VIEW_PLAN, *b));
    if (std::hypot(to.x - from.x, to.y - from.y) < POINT_LENGTH) return;
    page_line(out, from, to, classes);
}

}  // namespace

const char* edge_class(EdgeKind kind) {
    switch (kind) {
        case EDGE_TRAUFE: return CLASS_EAVES;
        case EDGE_FIRST: return CLASS_RIDGE;
        case EDGE_PULTFIRST: return CLASS_MONO_RIDGE;
        case EDGE_GRAT: return CLASS_HIP;
        case EDGE_KEHLE: return CLASS_VALLEY;
        case EDGE_ORTGANG: return CLASS_VERGE;
        case EDGE_KNICK: return CLASS_FOLD;
        case EDGE_ANSCHLUSS: return CLASS_ABUTMENT;
        // The free edge of a flat roof bounds the roof as an eave does.
        case EDGE_DACHRAND: return CLASS_EAVES;
        case EDGE_STOSS:
        case EDGE_NOT_ROOF:
        case EDGE_UNCLEAR:
        case EDGE_KIND_COUNT: break;
    }
    return nullptr;
}

std::vector<bool> planes_with_edges(const SheetInput& input) {
    std::vector<bool> with(input.planes.size() + 1, false);
    for (const RoofEdge& edge : input.edges)
        for (int side = 0; side < edge.plane_count && side < 2; ++side)
            if (edge.planes[side] > 0 && edge.planes[side] < static_cast<int>(with.size())) with[edge.planes[side]] = true;
    return with;
}

SeamSides seam_sides(const SheetInput& input) {
    SeamSides seams;
    for (const RoofEdge& edge : input.edges)
        if (edge.kind == EDGE_STOSS) seams.insert({std::min(edge.from, edge.to), std::max(edge.from, edge.to)});
    return seams;
}

bool is_seam(const SeamSides& seams, int16_t a, int16_t b) { return seams.count({std::min(a, b), std::max(a, b)}) > 0; }

void write_plan_edges(Page& out, const SheetInput& input, const ViewPlacement& placement) {
    for (const RoofEdge& edge : input.edges)
        if (edge_class(edge.kind) == nullptr && edge.kind != EDGE_STOSS) write_edge(out, input, edge, placement, CLASS_OUTLINE);
    for (const RoofEdge& edge : input.edges)
        if (const char* look = edge_class(edge.kind)) write_edge(out, input, edge, placement, look);
}
