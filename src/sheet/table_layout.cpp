/*
 * Breaks the tables into slices and stacks these in columns, trying one type size after the other.
 * flow_at settles the height by opening new columns as needed; flow_tables compares the width that
 * results with the one allowed.
 */
#include "sheet/table_layout.h"

#include <algorithm>
#include <cmath>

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
        // The body runs once even for a table without rows, which so still gets its headings.
        do {
            // Headings never stand without a row below them. This check also makes take at least 1
            // while rows remain, so the loop ends.
            if (lines_per_column - line < TABLE_HEADING_LINES + 1) {
                column_chars.push_back(0);
                line = 0;
            }
            // With 53 lines to a column, a table of 60 rows puts 51 in the first and 9 in the
            // next.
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
    // The positions have to wait until here, as a later table can still widen a column.
    for (TableSlice& slice : flow.slices) slice.x = column_x[slice.column];
    // The loop added a gap behind the last column too; it is taken off again.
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
    // The last flow may fit in height and still be too wide, so the flag is cleared here.
    flow.fits = false;
    return flow;
}
