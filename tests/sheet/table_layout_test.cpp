// The tables flowed into columns: the largest type that fits, every row
// once, nothing below the area, headings repeated where a table goes on.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet/sheet_fixtures.h"
#include "sheet/layout.h"
#include "sheet/tables.h"

namespace {

// Each table's rows appear exactly once and in order; no slice reaches
// below its page's area or beyond its width; columns are ordered left to
// right on each page, and pages follow one another.
void expect_complete_flow(const std::vector<TableBlockSize>& blocks, const TableFlow& flow, TableRoom first,
                          TableRoom further) {
    std::vector<int> next_row(blocks.size(), 0);
    double last_x = -1.0;
    int last_column = -1, last_page = 0;
    for (const TableSlice& slice : flow.slices) {
        ASSERT_LT(slice.block, static_cast<int>(blocks.size()));
        EXPECT_EQ(slice.first_row, next_row[slice.block]) << "block " << slice.block;
        EXPECT_EQ(slice.continued, slice.first_row > 0);
        next_row[slice.block] += slice.row_count;
        const TableRoom room = slice.page == 0 ? first : further;
        const double bottom = slice.y + (TABLE_HEADING_LINES + slice.row_count) * flow.line_height;
        EXPECT_LE(bottom, room.height + 1e-9) << "block " << slice.block << " row " << slice.first_row;
        EXPECT_LE(slice.x + blocks[slice.block].width_chars * flow.char_width, room.width + 1e-9)
            << "block " << slice.block << " row " << slice.first_row;
        EXPECT_GE(slice.page, last_page);
        EXPECT_LE(slice.page, last_page + 1) << "no empty page between";
        EXPECT_LT(slice.page, flow.pages);
        if (slice.page > last_page) last_x = -1.0;
        EXPECT_GE(slice.column, last_column);
        if (slice.column > last_column) {
            EXPECT_GT(slice.x, last_x);
            EXPECT_EQ(slice.y, 0.0) << "a column starts at the top";
        }
        last_column = slice.column, last_x = slice.x, last_page = slice.page;
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(next_row[b], blocks[b].rows) << "block " << b;
}

// The same room on every page.
TableFlow flow_in(const std::vector<TableBlockSize>& blocks, double width, double height) {
    return flow_tables(blocks, {width, height}, {width, height});
}

TEST(TableFlow, SmallTablesTakeTheLargestTypeInOneColumn) {
    const std::vector<TableBlockSize> blocks = {{6, 30}, {5, 40}, {5, 36}};
    const TableFlow flow = flow_in(blocks, 150.0, 170.0);
    EXPECT_TRUE(flow.fits);
    EXPECT_EQ(flow.pages, 1);
    EXPECT_EQ(flow.font_size, TABLE_FONT_SIZES[0]);
    EXPECT_DOUBLE_EQ(flow.width, 40 * flow.char_width);
    ASSERT_EQ(flow.slices.size(), 3u);
    for (const TableSlice& slice : flow.slices) EXPECT_EQ(slice.column, 0);
    // One blank line between two tables.
    EXPECT_DOUBLE_EQ(flow.slices[1].y, (TABLE_HEADING_LINES + 6 + TABLE_GAP_LINES) * flow.line_height);
    expect_complete_flow(blocks, flow, {150.0, 170.0}, {150.0, 170.0});
}

TEST(TableFlow, LongTableContinuesInTheNextColumnWithItsHeadings) {
    // 30 lines a column: 28 rows under the headings, then the rest.
    const double line = TABLE_FONT_SIZES[0] * TABLE_LINE_FACTOR;
    const std::vector<TableBlockSize> blocks = {{60, 20}};
    const TableFlow flow = flow_in(blocks, 500.0, 30 * line + 0.01);
    ASSERT_EQ(flow.slices.size(), 3u);
    EXPECT_EQ(flow.pages, 1);
    EXPECT_EQ(flow.slices[0].row_count, 28);
    EXPECT_EQ(flow.slices[1].row_count, 28);
    EXPECT_EQ(flow.slices[2].row_count, 4);
    EXPECT_TRUE(flow.slices[2].continued);
    EXPECT_DOUBLE_EQ(flow.slices[1].x, (20 + TABLE_COLUMN_GAP_CHARS) * flow.char_width);
    expect_complete_flow(blocks, flow, {500.0, 30 * line + 0.01}, {500.0, 30 * line + 0.01});
}

TEST(TableFlow, TableDoesNotStartWithItsHeadingsAloneAtTheFoot) {
    const double line = TABLE_FONT_SIZES[0] * TABLE_LINE_FACTOR;
    // 10 lines: the first table takes 2 + 6, a blank line, and 1 line is left.
    const std::vector<TableBlockSize> blocks = {{6, 20}, {4, 20}};
    const TableFlow flow = flow_in(blocks, 500.0, 10 * line + 0.01);
    ASSERT_EQ(flow.slices.size(), 2u);
    EXPECT_EQ(flow.slices[1].column, 1);
    EXPECT_FALSE(flow.slices[1].continued);
    expect_complete_flow(blocks, flow, {500.0, 10 * line + 0.01}, {500.0, 10 * line + 0.01});
}

TEST(TableFlow, NarrowAreaMakesTheTypeSmaller) {
    const std::vector<TableBlockSize> blocks = {{100, 30}, {300, 70}};
    const TableFlow roomy = flow_in(blocks, 1000.0, 170.0);
    const TableFlow narrow = flow_in(blocks, 200.0, 170.0);
    EXPECT_TRUE(narrow.fits);
    EXPECT_LT(narrow.font_size, roomy.font_size);
    EXPECT_LE(narrow.width, 200.0);
    expect_complete_flow(blocks, narrow, {200.0, 170.0}, {200.0, 170.0});
    // A column wider than the page even at the smallest type.
    const TableFlow impossible = flow_in(blocks, 20.0, 170.0);
    EXPECT_FALSE(impossible.fits);
    EXPECT_EQ(impossible.font_size, std::end(TABLE_FONT_SIZES)[-1]);
}

// The type never goes below the smallest size of a drawing.
TEST(TableFlow, NoTypeUnderTheSmallestSize) {
    for (double size : TABLE_FONT_SIZES) EXPECT_GE(size, MIN_TYPE_SIZE);
    EXPECT_EQ(std::end(TABLE_FONT_SIZES)[-1], MIN_TYPE_SIZE);
    const TableFlow crowded = flow_in({{2000, 80}}, 100.0, 50.0);
    EXPECT_EQ(crowded.font_size, MIN_TYPE_SIZE);
    EXPECT_GT(crowded.pages, 1);
}

// What does not fit beside the first page's columns goes on to the next
// page, at its top left, with the table's headings repeated.
TEST(TableFlow, ColumnsBeyondThePageGoOnToTheNextPage) {
    const TableRoom first{60.0, 40.0}, further{150.0, 60.0};
    const std::vector<TableBlockSize> blocks = {{200, 20}};
    const TableFlow flow = flow_tables(blocks, first, further);
    // The columns of one table, counted from the type the flow took: as many
    // beside one another as a page is wide, as many rows as it is high.
    const double gap = TABLE_COLUMN_GAP_CHARS * flow.char_width, column = 20 * flow.char_width;
    const auto across = [&](TableRoom room) { return static_cast<int>(std::floor((room.width + gap) / (column + gap))); };
    const auto rows = [&](TableRoom room) {
        return static_cast<int>(std::floor(room.height / flow.line_height)) - TABLE_HEADING_LINES;
    };
    ASSERT_GE(across(first), 1);
    std::size_t s = 0;
    int page = 0, row = 0;
    for (; row < 200; ++page) {
        const TableRoom room = page == 0 ? first : further;
        for (int c = 0; c < across(room) && row < 200; ++c, ++s) {
            ASSERT_LT(s, flow.slices.size());
            const TableSlice& slice = flow.slices[s];
            EXPECT_EQ(slice.page, page) << s;
            EXPECT_EQ(slice.first_row, row) << s;
            EXPECT_EQ(slice.row_count, std::min(rows(room), 200 - row)) << s;
            EXPECT_DOUBLE_EQ(slice.x, c * (column + gap)) << s;
            EXPECT_EQ(slice.continued, row > 0) << s;
            row += slice.row_count;
        }
    }
    EXPECT_EQ(s, flow.slices.size());
    EXPECT_EQ(flow.pages, page);
    EXPECT_GE(flow.pages, 3);
    EXPECT_DOUBLE_EQ(flow.width, across(first) * (column + gap) - gap);
    expect_complete_flow(blocks, flow, first, further);
}

// A first page too narrow for any column leaves its tables to the next.
TEST(TableFlow, TablesBeginOnTheSecondPageWhereTheFirstHasNoRoom) {
    const std::vector<TableBlockSize> blocks = {{5, 30}};
    const TableFlow flow = flow_tables(blocks, {10.0, 100.0}, {200.0, 100.0});
    EXPECT_TRUE(flow.fits);
    EXPECT_EQ(flow.pages, 2);
    ASSERT_EQ(flow.slices.size(), 1u);
    EXPECT_EQ(flow.slices[0].page, 1);
    EXPECT_EQ(flow.width, 0.0);
}

// A page of a room of its own (beside the findings that go on): a column
// too wide for it goes on to the next page, one that fits stays; the last
// room stands for every later page.
TEST(TableFlow, EachPageHasItsOwnRoomAndTheLastRoomGoesOn) {
    const std::vector<TableBlockSize> blocks = {{5, 30}};
    const struct {
        double second_width;  // the second page's room across
        int page;             // where the table stands
    } cases[] = {{10.0, 2}, {-4.0, 2}, {200.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second_width);
        const TableFlow flow = flow_tables(blocks, std::vector<TableRoom>{{10.0, 100.0}, {c.second_width, 100.0}, {200.0, 100.0}});
        EXPECT_TRUE(flow.fits);
        EXPECT_EQ(flow.pages, c.page + 1);
        ASSERT_EQ(flow.slices.size(), 1u);
        EXPECT_EQ(flow.slices[0].page, c.page);
        EXPECT_EQ(flow.slices[0].row_count, 5);
    }
    // Past the rooms given, the last: a long table over several pages of it.
    const TableFlow flow = flow_tables({{300, 30}}, std::vector<TableRoom>{{10.0, 100.0}, {70.0, 50.0}});
    const TableRoom further{70.0, 50.0};
    EXPECT_GE(flow.pages, 4);
    expect_complete_flow({{300, 30}}, flow, further, further);
    EXPECT_EQ(flow.slices.front().page, 1);
}

// Of the types that need no more pages than the smallest, the largest.
TEST(TableFlow, LargestTypeThatKeepsToTheFewestPages) {
    const std::vector<TableBlockSize> blocks = {{150, 30}};
    const TableRoom room{270.0, 100.0};
    // The pages one table of 150 rows of 30 characters takes at a type, in closed form.
    const auto pages_at = [&](double size) {
        const int rows = static_cast<int>(std::floor(room.height / (size * TABLE_LINE_FACTOR))) - TABLE_HEADING_LINES;
        const int columns = (150 + rows - 1) / rows;
        const double column = 30 * size * MONOSPACE_ADVANCE, gap = TABLE_COLUMN_GAP_CHARS * size * MONOSPACE_ADVANCE;
        const int per_page = static_cast<int>(std::floor((room.width + gap) / (column + gap)));
        return (columns + per_page - 1) / per_page;
    };
    const TableFlow flow = flow_tables(blocks, room, room);
    const int fewest = pages_at(MIN_TYPE_SIZE);
    EXPECT_EQ(flow.pages, fewest);
    EXPECT_EQ(pages_at(flow.font_size), fewest);
    EXPECT_GT(pages_at(TABLE_FONT_SIZES[0]), fewest) << "the case needs a smaller type than the largest";
    for (double size : TABLE_FONT_SIZES) {
        if (size > flow.font_size) {
            EXPECT_GT(pages_at(size), fewest) << "the larger type " << size << " would do";
        }
    }
    expect_complete_flow(blocks, flow, room, room);
}

// The largest data set runs on over further pages at no less than the
// smallest type, every row once.
TEST(TableFlow, LargestDataSetContinuesOnFurtherPages) {
    const std::vector<SheetTable> tables = sheet_tables(largest_sheet());
    ASSERT_EQ(tables[0].rows.size(), 99u);
    ASSERT_EQ(tables[1].rows.size(), 299u);
    const std::vector<TableBlockSize> blocks = table_sizes(tables);
    const TableRoom first{90.0, 168.0}, further{261.0, 168.0};
    const TableFlow flow = flow_tables(blocks, first, further);
    EXPECT_TRUE(flow.fits);
    EXPECT_GE(flow.pages, 2);
    EXPECT_GE(flow.font_size, MIN_TYPE_SIZE);
    EXPECT_LE(flow.width, first.width);
    expect_complete_flow(blocks, flow, first, further);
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

// With an overhang the sums name it and give the covered roof beside the
// body's surface (EINFACH at 0.50 m, worked out in the take-off's test);
// pieces of one face name their face in the plane table.
TEST(SheetTables, TheOverhangAndTheFacesOfPieces) {
    start_fresh(SAMPLE_DIR);
    draw_main_screen();
    load_data_file("EINFACH");
    const Overhang overhang{0.5, 0.5};
    const std::vector<SheetTable> tables = sheet_tables(sheet_input_from_tables(state.roof, &overhang));
    EXPECT_STREQ(tables[2].title, "Volumen und Flächen, mit Überstand");
    EXPECT_EQ(tables[2].rows[1], (std::vector<std::string>{"Dachfläche", "67.88 m²"}));
    EXPECT_EQ(tables[2].rows[4], (std::vector<std::string>{"Überstand Traufe / Ortgang", "0.50 / 0.50 m"}));
    EXPECT_EQ(tables[2].rows[5], (std::vector<std::string>{"Gedeckte Dachfläche", "89.10 m²"}));
    EXPECT_EQ(tables[2].rows[6], (std::vector<std::string>{"  über den Körper hinaus", "21.22 m²"}));
    EXPECT_EQ(tables[2].rows[0][1], "72.00 m³");
    EXPECT_EQ(tables[1].columns.size(), 4u) << "no face of pieces, no column of faces";

    RoofModel pieces;
    pieces.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 3},
                     {10, 4, 3}, {4, 0, 0}, {4, 4, 3}, {10, 2, 1.5}, {4, 2, 1.5}};
    pieces.planes = {{1, 4, 3, 2}, {1, 7, 8, 5}, {7, 2, 9, 10}, {10, 9, 6, 8}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6}};
    const SheetTable planes = sheet_tables(model_sheet(pieces))[1];
    ASSERT_EQ(planes.columns.size(), 5u);
    EXPECT_EQ(planes.columns[4].head, std::string("Dachfläche"));
    const std::vector<std::string> faces = {planes.rows[0][4], planes.rows[1][4], planes.rows[2][4], planes.rows[3][4],
                                            planes.rows[4][4], planes.rows[5][4]};
    EXPECT_EQ(faces, (std::vector<std::string>{"", "F1", "F1", "F1", "F2", ""}));
}

}  // namespace
