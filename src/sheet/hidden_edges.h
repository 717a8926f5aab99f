// Which stretches of the roof's edges an elevation sees and which the
// planes nearer to its viewer hide, so that hidden edges are drawn dashed.
#pragma once

#include <vector>

#include "sheet/geometry.h"
#include "sheet/sheet_input.h"

// A stretch of one edge, projected into the view, seen or hidden.
struct EdgeStretch {
    Point2 from;
    Point2 to;
    bool hidden;
};

// Every edge of the planes once (an edge two planes share is one edge), but
// not the seams of planes in one plane, cut into stretches where it passes
// behind a plane and out again. Only the two elevations have a viewer for
// this; any other view gets every edge whole and seen.
std::vector<EdgeStretch> edge_stretches(const SheetInput& input, SheetView view);
