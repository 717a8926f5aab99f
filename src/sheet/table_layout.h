// The tables of the sheet flowed into columns: each table a block of rows
// under two heading lines (its title and its column heads), a table that
// does not end in one column continuing at the top of the next with its
// headings repeated. The type is made smaller until everything fits.
#pragma once

#include <vector>

// The size of one table: rows below the headings, and characters per row.
struct TableBlockSize {
    int rows;
    int width_chars;
};

// The part of one table that stands in one column.
struct TableSlice {
    int block;       // index of the table
    int first_row;   // first of its rows in this column
    int row_count;   // rows in this column, below the headings
    bool continued;  // the table began in an earlier column
    int column;      // index of the column
    double x;        // millimetres from the left of the table area
    double y;        // millimetres from the top of the table area to the top of the title line
};

struct TableFlow {
    double font_size;    // millimetres
    double line_height;  // millimetres
    double char_width;   // millimetres, the advance of one character of a monospaced type
    double width;        // millimetres, all columns and the gaps between them
    bool fits;           // false when even the smallest type leaves it wider than allowed
    std::vector<TableSlice> slices;
};

inline constexpr int TABLE_HEADING_LINES = 2;
inline constexpr int TABLE_GAP_LINES = 1;      // between two tables in one column
inline constexpr int TABLE_COLUMN_GAP_CHARS = 3;
// Type sizes tried, largest first: from easy reading down to the smallest
// type a printer still renders legibly.
inline constexpr double TABLE_FONT_SIZES[] = {2.6, 2.3, 2.0, 1.8, 1.6, 1.4, 1.25, 1.1, 1.0};
inline constexpr double TABLE_LINE_FACTOR = 1.25;  // line height by type size
inline constexpr double MONOSPACE_ADVANCE = 0.62;  // character advance by type size, 0.6 and a little room

// The flow at the largest type at which the tables fit max_width by height
// millimetres; at the smallest type, marked as not fitting, when none does.
TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, double max_width, double height);
