// The tables flowed into columns: the largest type that fits, every row
// once, nothing below the area, headings repeated where a table goes on.
#include <gtest/gtest.h>

#include "sheet/sheet_fixtures.h"
#include "sheet/layout.h"
#include "sheet/tables.h"

namespace {

// Each table's rows appear exactly once and in order; no slice reaches
// below the area; columns are ordered left to right.
void expect_complete_flow(const std::vector<TableBlockSize>& blocks, const TableFlow& flow, double height) {
    std::vector<int> next_row(blocks.size(), 0);
    double last_x = -1.0;
    int last_column = -1;
    for (const TableSlice& slice : flow.slices) {
        ASSERT_LT(slice.block, static_cast<int>(blocks.size()));
        EXPECT_EQ(slice.first_row, next_row[slice.block]) << "block " << slice.block;
        EXPECT_EQ(slice.continued, slice.first_row > 0);
        next_row[slice.block] += slice.row_count;
        const double bottom = slice.y + (TABLE_HEADING_LINES + slice.row_count) * flow.line_height;
        EXPECT_LE(bottom, height + 1e-9) << "block " << slice.block << " row " << slice.first_row;
        EXPECT_GE(slice.column, last_column);
        if (slice.column > last_column) {
            EXPECT_GT(slice.x, last_x);
            EXPECT_EQ(slice.y, 0.0) << "a column starts at the top";
        }
        last_column = slice.column, last_x = slice.x;
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(next_row[b], blocks[b].rows) << "block " << b;
}

TEST(TableFlow, SmallTablesTakeTheLargestTypeInOneColumn) {
    const std::vector<TableBlockSize> blocks = {{6, 30}, {5, 40}, {5, 36}};
    const TableFlow flow = flow_tables(blocks, 150.0, 170.0);
    EXPECT_TRUE(flow.fits);
    EXPECT_EQ(flow.font_size, TABLE_FONT_SIZES[0]);
    EXPECT_DOUBLE_EQ(flow.width, 40 * flow.char_width);
    ASSERT_EQ(flow.slices.size(), 3u);
    for (const TableSlice& slice : flow.slices) EXPECT_EQ(slice.column, 0);
    // One blank line between two tables.
    EXPECT_DOUBLE_EQ(flow.slices[1].y, (TABLE_HEADING_LINES + 6 + TABLE_GAP_LINES) * flow.line_height);
    expect_complete_flow(blocks, flow, 170.0);
}

TEST(TableFlow, LongTableContinuesInTheNextColumnWithItsHeadings) {
    // 30 lines a column: 28 rows under the headings, then the rest.
    const double line = TABLE_FONT_SIZES[0] * TABLE_LINE_FACTOR;
    const std::vector<TableBlockSize> blocks = {{60, 20}};
    const TableFlow flow = flow_tables(blocks, 500.0, 30 * line + 0.01);
    ASSERT_EQ(flow.slices.size(), 3u);
    EXPECT_EQ(flow.slices[0].row_count, 28);
    EXPECT_EQ(flow.slices[1].row_count, 28);
    EXPECT_EQ(flow.slices[2].row_count, 4);
    EXPECT_TRUE(flow.slices[2].continued);
    EXPECT_DOUBLE_EQ(flow.slices[1].x, (20 + TABLE_COLUMN_GAP_CHARS) * flow.char_width);
    expect_complete_flow(blocks, flow, 30 * line + 0.01);
}

TEST(TableFlow, TableDoesNotStartWithItsHeadingsAloneAtTheFoot) {
    const double line = TABLE_FONT_SIZES[0] * TABLE_LINE_FACTOR;
    // 10 lines: the first table takes 2 + 6, a blank line, and 1 line is left.
    const std::vector<TableBlockSize> blocks = {{6, 20}, {4, 20}};
    const TableFlow flow = flow_tables(blocks, 500.0, 10 * line + 0.01);
    ASSERT_EQ(flow.slices.size(), 2u);
    EXPECT_EQ(flow.slices[1].column, 1);
    EXPECT_FALSE(flow.slices[1].continued);
    expect_complete_flow(blocks, flow, 10 * line + 0.01);
}

TEST(TableFlow, NarrowAreaMakesTheTypeSmaller) {
    const std::vector<TableBlockSize> blocks = {{100, 30}, {300, 70}};
    const TableFlow roomy = flow_tables(blocks, 1000.0, 170.0);
    const TableFlow narrow = flow_tables(blocks, 200.0, 170.0);
    EXPECT_TRUE(narrow.fits);
    EXPECT_LT(narrow.font_size, roomy.font_size);
    EXPECT_LE(narrow.width, 200.0);
    expect_complete_flow(blocks, narrow, 170.0);
    const TableFlow impossible = flow_tables(blocks, 20.0, 170.0);
    EXPECT_FALSE(impossible.fits);
    EXPECT_EQ(impossible.font_size, std::end(TABLE_FONT_SIZES)[-1]);
}

TEST(TableFlow, LargestDataSetFitsBesideTheDrawing) {
    const std::vector<SheetTable> tables = sheet_tables(largest_sheet());
    ASSERT_EQ(tables[0].rows.size(), 99u);
    ASSERT_EQ(tables[1].rows.size(), 299u);
    const std::vector<TableBlockSize> blocks = table_sizes(tables);
    const TableFlow flow = flow_tables(blocks, max_table_width(), table_height());
    EXPECT_TRUE(flow.fits);
    EXPECT_LE(flow.width, max_table_width());
    EXPECT_LT(flow.font_size, TABLE_FONT_SIZES[0]);
    expect_complete_flow(blocks, flow, table_height());
}

TEST(SheetTables, RowsHoldTheTablesAsText) {
    const std::vector<SheetTable> tables = sheet_tables(sample_sheet("EINFACH"));
    ASSERT_EQ(tables.size(), 4u);  // the edges' table last
    EXPECT_EQ(tables[0].rows[5], (std::vector<std::string>{"P6", "8.00", "3.00", "3.00"}));
    EXPECT_EQ(tables[1].rows[1], (std::vector<std::string>{"2", "1,2,6,5", "33.94", "45.0°"}));
    EXPECT_EQ(tables[1].rows[3], (std::vector<std::string>{"4", "1,5,4", "9.00", "90.0°"}));
    EXPECT_EQ(tables[1].rows[0][2], "48.00");
    EXPECT_EQ(tables[2].rows[0][1], "72.00 m³");
    // The roof surface apart from the base: the two slopes; then the walls,
    // the base and every plane together.
    EXPECT_EQ(tables[2].rows[1], (std::vector<std::string>{"Dachfläche", "67.88 m²"}));
    EXPECT_EQ(tables[2].rows[4], (std::vector<std::string>{"Wandfläche", "18.00 m²"}));
    EXPECT_EQ(tables[2].rows[5], (std::vector<std::string>{"Grundfläche", "48.00 m²"}));
    EXPECT_EQ(tables[2].rows[6][1], "133.88 m²");
    // Widest cell per column, two blanks between: 3 + 2 + 7 + 2 + 9 + 2 + 7.
    EXPECT_EQ(table_sizes(tables)[1].width_chars, 32);
}

}  // namespace
