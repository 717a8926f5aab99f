#include "sheet/layout.h"

#include <algorithm>
#include <cmath>

SheetRegions sheet_regions(double table_width) {
    table_width = std::min(table_width, max_table_width());
    SheetRegions regions{};
    const double drawing_width = FRAME_WIDTH - 2 * PAGE_INSET - AREA_GAP - table_width;
    const double inner_left = FRAME_LEFT + PAGE_INSET, inner_top = FRAME_TOP + PAGE_INSET;
    regions.tables = {FRAME_LEFT + FRAME_WIDTH - PAGE_INSET - table_width, inner_top, table_width, table_height()};
    // The title block at the right of the drawing area, as far as it is wide enough.
    regions.title = {std::max(inner_left, inner_left + drawing_width - TITLE_BLOCK_WIDTH), inner_top, TITLE_BLOCK_WIDTH,
                     TITLE_HEIGHT};
    regions.findings = {inner_left, FRAME_TOP + FRAME_HEIGHT - PAGE_INSET - FINDINGS_HEIGHT, drawing_width, FINDINGS_HEIGHT};
    const double views_top = inner_top + TITLE_HEIGHT + FRAME_GAP;
    const double views_height = regions.findings.y - FRAME_GAP - views_top;
    const double frame_width = (drawing_width - FRAME_GAP) / 2.0;
    const double frame_height = (views_height - FRAME_GAP) / 2.0;
    // The front elevation above the plan, both with X across; the side
    // elevation beside the front, both with Z up; the axonometry beside the plan.
    const double left = inner_left, right = inner_left + frame_width + FRAME_GAP;
    const double top = views_top, lower = views_top + frame_height + FRAME_GAP;
    regions.frames[VIEW_FRONT] = {left, top, frame_width, frame_height};
    regions.frames[VIEW_SIDE] = {right, top, frame_width, frame_height};
    regions.frames[VIEW_PLAN] = {left, lower, frame_width, frame_height};
    regions.frames[VIEW_AXONOMETRIC] = {right, lower, frame_width, frame_height};
    return regions;
}

// Millimetres beside the drawing for what annotations.cpp writes there: under
// the plan its width's dimension line (3 mm down, extension lines 1.5 mm
// beyond), right of it the depth's line (2 mm out) and its figure of up to
// "999.99" in 2 mm type (9.1 mm in all); right of each elevation the level
// marks, 0.8 mm out, a triangle of 1.8 mm and a height of up to "+99.99"
// after it (9.5 mm), and under it the ground mark's height; the top mark's
// height may stand in the padding above. The plan keeps at least as much on
// each side as the elevations: the common scale is chosen in the plan's
// rectangle, so an elevation's rectangle must be no smaller than the plan's.
constexpr double SIDE_ROOM = 9.5;

ViewRoom annotation_room(SheetView view) {
    switch (view) {
        case VIEW_PLAN: return {0.0, SIDE_ROOM, 0.0, 5.0};
        case VIEW_FRONT:
        case VIEW_SIDE: return {0.0, SIDE_ROOM, 0.0, 0.5};
        default: return {0.0, 0.0, 0.0, 0.0};
    }
}

Rect drawing_rect(const Rect& frame, SheetView view) {
    const ViewRoom room = annotation_room(view);
    return {frame.x + FRAME_PADDING + room.left, frame.y + FRAME_PADDING + room.top,
            frame.width - 2 * FRAME_PADDING - room.left - room.right,
            frame.height - FRAME_PADDING - CAPTION_HEIGHT - room.top - room.bottom};
}

namespace {

// The flow at one type size; fits is left false when a column cannot hold
// even the headings and one row.
TableFlow flow_at(const std::vector<TableBlockSize>& blocks, double font_size, double height) {
    TableFlow flow{font_size, font_size * TABLE_LINE_FACTOR, font_size * MONOSPACE_ADVANCE, 0.0, false, {}};
    const int lines_per_column = static_cast<int>(std::floor(height / flow.line_height));
    if (lines_per_column < TABLE_HEADING_LINES + 1) return flow;
    std::vector<int> column_chars(1, 0);
    int line = 0;
    for (int b = 0; b < static_cast<int>(blocks.size()); ++b) {
        if (line > 0) line += TABLE_GAP_LINES;
        int row = 0;
        do {
            if (lines_per_column - line < TABLE_HEADING_LINES + 1) {
                column_chars.push_back(0);
                line = 0;
            }
            const int take = std::min(blocks[b].rows - row, lines_per_column - line - TABLE_HEADING_LINES);
            const int column = static_cast<int>(column_chars.size()) - 1;
            flow.slices.push_back({b, row, take, row > 0, column, 0.0, line * flow.line_height});
            column_chars[column] = std::max(column_chars[column], blocks[b].width_chars);
            line += TABLE_HEADING_LINES + take;
            row += take;
        } while (row < blocks[b].rows);
    }
    std::vector<double> column_x;
    double x = 0.0;
    for (int chars : column_chars) {
        column_x.push_back(x);
        x += (chars + TABLE_COLUMN_GAP_CHARS) * flow.char_width;
    }
    for (TableSlice& slice : flow.slices) slice.x = column_x[slice.column];
    flow.width = x - TABLE_COLUMN_GAP_CHARS * flow.char_width;
    flow.fits = true;
    return flow;
}

}  // namespace

TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, double max_width, double height) {
    TableFlow flow{};
    for (double font_size : TABLE_FONT_SIZES) {
        flow = flow_at(blocks, font_size, height);
        if (flow.fits && flow.width <= max_width) return flow;
    }
    flow.fits = false;
    return flow;
}
