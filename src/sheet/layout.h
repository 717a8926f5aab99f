// Where the parts of the drawing sheet lie on the page: the views and blocks,
// and the tables in columns.
#pragma once

#include <vector>

#include "sheet/geometry.h"
#include "sheet/title_block.h"

// Where everything stands on the sheet, in millimetres. The document is the
// A4 landscape sheet itself; its drawing frame keeps the margins drawing
// frames have (20 mm on the left to bind or file it, 10 mm elsewhere), inside
// what every printer prints.
inline constexpr double PAPER_WIDTH = 297.0;
inline constexpr double PAPER_HEIGHT = 210.0;
inline constexpr double FRAME_LEFT = 20.0;
inline constexpr double FRAME_TOP = 10.0;
inline constexpr double FRAME_WIDTH = PAPER_WIDTH - FRAME_LEFT - 10.0;
inline constexpr double FRAME_HEIGHT = PAPER_HEIGHT - FRAME_TOP - 10.0;
inline constexpr double PAGE_INSET = 3.0;        // from the frame line to the contents
inline constexpr double AREA_GAP = 4.0;          // between the drawing and the tables
inline constexpr double MIN_DRAWING_WIDTH = 100.0;
inline constexpr double TITLE_HEIGHT = TITLE_BLOCK_HEIGHT;
inline constexpr double FINDINGS_HEIGHT = 26.0;
inline constexpr double FRAME_GAP = 3.0;         // between two view frames
inline constexpr double FRAME_PADDING = 3.0;     // inside a frame, around the drawing
inline constexpr double CAPTION_HEIGHT = 8.5;    // at the bottom of a frame: title, scale, scale bar
inline constexpr double AXIS_ARROW = 7.0;        // length of the axis arrows of the axonometric view
inline constexpr double AXIS_ROOM = AXIS_ARROW + 4.0;  // the strip left of the axonometry's roof for the axis cross
inline constexpr double AXIS_CROSS_INSET = 1.0;  // the cross's centre from the left of the drawing rectangle
inline constexpr double AXIS_CROSS_LIFT = 5.5;   // and from its bottom, so that the X arrow and its letter fit

// The regions of a sheet whose tables take table_width millimetres.
struct SheetRegions {
    Rect title;
    Rect frames[4];  // by SheetView: plan, front, side, axonometric
    Rect findings;
    Rect tables;
};

// The widest the tables may be, and the height they have.
inline double max_table_width() { return FRAME_WIDTH - 2 * PAGE_INSET - AREA_GAP - MIN_DRAWING_WIDTH; }
inline double table_height() { return FRAME_HEIGHT - 2 * PAGE_INSET; }

SheetRegions sheet_regions(double table_width);

// The room a view keeps free around its drawing, inside its padding, for
// what is written beside the roof (dimension lines, level marks).
struct ViewRoom {
    double left;
    double right;
    double top;
    double bottom;
};
ViewRoom annotation_room(SheetView view);

// Where a view's drawing goes inside its frame: the frame less its padding,
// its caption and the room for its annotations.
Rect drawing_rect(const Rect& frame, SheetView view);

// The tables of the sheet flowed into columns: each table a block of rows
// under two heading lines (its title and its column heads), a table that
// does not end in one column continuing at the top of the next with its
// headings repeated. The type is made smaller until everything fits.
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
