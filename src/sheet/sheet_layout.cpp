/*
 * Divides the page among tables, title, findings and four view frames, all from the width the
 * tables need. The tables take the right side at full height; the drawing side keeps the rest,
 * with y growing downwards. drawing_rect then cuts a single frame down to the part left for the
 * drawing.
 */
#include "sheet/sheet_layout.h"

#include <algorithm>

SheetRegions sheet_regions(double table_width) {
    // The cap of 157 mm leaves the drawing side its least width of 100 mm.
    table_width = std::min(table_width, max_table_width());
    SheetRegions regions{};
    const double drawing_width = PAGE_WIDTH - 2 * PAGE_INSET - AREA_GAP - table_width;
    regions.tables = {PAGE_WIDTH - PAGE_INSET - table_width, PAGE_INSET, table_width, table_height()};
    regions.title = {PAGE_INSET, PAGE_INSET, drawing_width, TITLE_HEIGHT};
    regions.findings = {PAGE_INSET, PAGE_HEIGHT - PAGE_INSET - FINDINGS_HEIGHT, drawing_width, FINDINGS_HEIGHT};
    const double views_top = PAGE_INSET + TITLE_HEIGHT + FRAME_GAP;
    // From 22 to 148 mm, so 126 mm; each row of frames gets (126 - 3) / 2 = 61.5 mm.
    const double views_height = regions.findings.y - FRAME_GAP - views_top;
    const double frame_width = (drawing_width - FRAME_GAP) / 2.0;
    const double frame_height = (views_height - FRAME_GAP) / 2.0;
    // The front elevation above the plan, both with X across; the side
    // elevation beside the front, both with Z up; the axonometry beside the plan.
    const double left = PAGE_INSET, right = PAGE_INSET + frame_width + FRAME_GAP;
    const double top = views_top, lower = views_top + frame_height + FRAME_GAP;
    regions.frames[VIEW_FRONT] = {left, top, frame_width, frame_height};
    regions.frames[VIEW_SIDE] = {right, top, frame_width, frame_height};
    regions.frames[VIEW_PLAN] = {left, lower, frame_width, frame_height};
    regions.frames[VIEW_AXONOMETRIC] = {right, lower, frame_width, frame_height};
    return regions;
}

Rect drawing_rect(const Rect& frame) {
    // The caption takes the place of the bottom padding: 61.5 mm of frame leave 50 mm.
    return {frame.x + FRAME_PADDING, frame.y + FRAME_PADDING, frame.width - 2 * FRAME_PADDING,
            frame.height - FRAME_PADDING - CAPTION_HEIGHT};
}
