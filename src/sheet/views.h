// The views of the drawing sheet: the plan, the two elevations and the
// axonometry, with the roof check's marks on them.
#pragma once

#include <string>
#include <vector>

#include "roof/roof_check.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"
#include "sheet/sheet_input.h"

// The drawing of the sheet: the plan and the two elevations at one common
// scale, and the axonometric view with its planes filled back to front.

// The scale of the three orthographic views and where each view lies: the
// layout's scale, each view centred in its frame.
struct ViewSet {
    int denominator;                      // the common scale is 1:denominator
    ViewPlacement placements[VIEW_COUNT];
    Extent2 extents[VIEW_COUNT];          // what each placement has room for, in metres
};

ViewSet place_views(const SheetInput& input, const SheetRegions& regions);

// Where the roof of the axonometric view is fitted: its drawing rectangle
// less a strip on the left for the axis cross.
Rect axonometric_roof_rect(const SheetRegions& regions);

// The frames of page `page` (0 for the first) with their views.
void write_views(Page& out, const SheetInput& input, const SheetRegions& regions, int page = 0);

// What the drawing marks of the roof check's findings, and their texts.
// Open edges, planes to reverse and planes that are not flat from the
// findings, and every finding's text in their order.
SheetMarks sheet_marks(const std::vector<RoofFinding>& findings);
