// The drawing of the sheet: the plan and the two elevations at one common
// scale, and the axonometric view with its planes filled back to front.
#pragma once

#include <string>

#include "sheet/projection.h"
#include "sheet/sheet_input.h"
#include "sheet/sheet_layout.h"

// The scale of the three orthographic views and where each view lies.
struct ViewSet {
    int denominator;                      // the common scale is 1:denominator
    ViewPlacement placements[VIEW_COUNT];
    Extent2 extents[VIEW_COUNT];          // what each placement has room for, in metres
};

ViewSet place_views(const SheetInput& input, const SheetRegions& regions);

// The clip paths and the hatching the views refer to.
void write_view_definitions(std::string& out, const SheetRegions& regions);
void write_views(std::string& out, const SheetInput& input, const SheetRegions& regions);
