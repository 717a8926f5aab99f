// Where the parts of the drawing sheet lie on its pages: the common scale of
// the views and their frames sized to them, the findings box as tall as its
// text, the title block, and the tables in columns over as many pages as
// they need.
#pragma once

#include <vector>

#include "page/type_widths.h"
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
inline constexpr double FRAME_GAP = 3.0;         // between two view frames, and between blocks
inline constexpr double FRAME_PADDING = 3.0;     // inside a frame, around the drawing
inline constexpr double CAPTION_HEIGHT = 8.5;    // at the bottom of a frame: title, scale, scale bar
// The narrowest a view's frame is: its longest caption, "Ansicht von Süden ·
// M 1:20000", takes under 38 mm at the caption's type (beside the plan's,
// the north arrow finds its room where there is some).
inline constexpr double MIN_FRAME_WIDTH = 45.0;
// The least room the axonometry gets each way beside the plan.
inline constexpr double MIN_AXONOMETRY_SIZE = 40.0;
inline constexpr double AXIS_ARROW = 7.0;        // length of the axis arrows of the axonometric view
inline constexpr double AXIS_ROOM = AXIS_ARROW + 4.0;  // the strip left of the axonometry's roof for the axis cross
inline constexpr double AXIS_CROSS_INSET = 1.0;  // the cross's centre from the left of the drawing rectangle
inline constexpr double AXIS_CROSS_LIFT = 5.5;   // and from its bottom, so that the X arrow and its letter fit

// The findings box: its title and one line per finding. The scale is chosen
// with the box at most a third of the page's height; then it grows up to
// the frames above it. Where even then more findings are, the last line
// counts them and names the page they go on on.
inline constexpr double FINDING_FONT = SMALLEST_SANS_SIZE;
inline constexpr double FINDING_LINE = 3.3;
inline constexpr double BLOCK_PADDING = 2.0;
inline constexpr double FINDINGS_MAX_HEIGHT = (FRAME_HEIGHT - 2 * PAGE_INSET) / 3.0;

// The inside of the drawing frame, where everything but the title block stands.
inline constexpr Rect INNER_AREA{FRAME_LEFT + PAGE_INSET, FRAME_TOP + PAGE_INSET, FRAME_WIDTH - 2 * PAGE_INSET,
                                 FRAME_HEIGHT - 2 * PAGE_INSET};
// The title block, in the bottom right corner of the drawing frame, on every page.
inline constexpr Rect TITLE_BLOCK_AREA{FRAME_LEFT + FRAME_WIDTH - TITLE_BLOCK_WIDTH,
                                       FRAME_TOP + FRAME_HEIGHT - TITLE_BLOCK_HEIGHT, TITLE_BLOCK_WIDTH,
                                       TITLE_BLOCK_HEIGHT};

// The regions of the first page.
struct SheetRegions {
    Rect title;       // the title block
    Rect frames[4];   // by SheetView: plan, front, side, axonometric
    int frame_pages[4];  // by SheetView: the page each frame stands on, 0 for the first
    Rect findings;
    Rect tables;      // where the first page's columns of tables begin, right of the views
    int denominator;  // the common scale of the plan and the elevations, 1:denominator
};

// The room a view keeps free around its drawing, inside its padding, for
// what is written beside the roof (dimension lines, level marks).
struct ViewRoom {
    double left;
    double right;
    double top;
    double bottom;
};
// The plan keeps more room on the sides that carry a chain of dimensions,
// and the front elevation as much across as the plan, so that the two
// stand one above the other.
ViewRoom annotation_room(SheetView view, const PlanChains& chains = {});

// Where a view's drawing goes inside its frame: the frame less its padding,
// its caption and the room for its annotations.
Rect drawing_rect(const Rect& frame, SheetView view, const PlanChains& chains = {});

// The tables of the sheet flowed into columns: each table a block of rows
// under two heading lines (its title and its column heads), a table that
// does not end in one column continuing at the top of the next with its
// headings repeated; columns that do not fit beside the others on a page go
// on to the next page.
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
    int column;      // index of the column, counted over all pages
    int page;        // index of the page, 0 for the first
    double x;        // millimetres from the left of the page's table area
    double y;        // millimetres from the top of the table area to the top of the title line
};

// The room for tables on a page, in millimetres.
struct TableRoom {
    double width;
    double height;
};

struct TableFlow {
    double font_size;    // millimetres
    double line_height;  // millimetres
    double char_width;   // millimetres, the advance of one character of a monospaced type
    double width;        // millimetres, the first page's columns and the gaps between them
    int pages;           // pages the columns take, at least 1
    bool fits;           // false when a column is wider than a whole page even at the smallest type
    std::vector<TableSlice> slices;
};

inline constexpr int TABLE_HEADING_LINES = 2;
inline constexpr int TABLE_GAP_LINES = 1;      // between two tables in one column
inline constexpr int TABLE_COLUMN_GAP_CHARS = 3;
// Type sizes tried, largest first: from easy reading down to the smallest
// monospaced type whose capitals are 1.8 mm high (lettering of ISO 3098
// begins at 1.8 mm, measured on the capitals).
inline constexpr double TABLE_FONT_SIZES[] = {3.6, SMALLEST_MONO_SIZE};
inline constexpr double MIN_TYPE_SIZE = SMALLEST_MONO_SIZE;
inline constexpr double TABLE_LINE_FACTOR = 1.2;   // line height by type size: Courier reaches 0.79 of it
inline constexpr double MONOSPACE_ADVANCE = 0.62;  // character advance by type size, 0.6 and a little room
static_assert(MONOSPACE_ADVANCE >= WIDEST_MONOSPACE_ADVANCE, "a table's column holds its text in either writer's type");

// The flow over pages of the rooms `rooms`, one a page from the first, the
// last for every page after them: at the smallest type the tables take some
// number of pages; of the types that keep to that number the largest is
// taken, unless it sends the tables off a first page that the smallest
// type sets some of them on. A column too wide for a page's room goes on to the next page,
// except on a page of the last room, as no later page has more.
TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, const std::vector<TableRoom>& rooms);
// The flow on a first page of `first` and further pages of `further`.
TableFlow flow_tables(const std::vector<TableBlockSize>& blocks, TableRoom first, TableRoom further);

// What the sheet holds, as far as its layout depends on it.
struct SheetContent {
    Extent2 extents[VIEW_COUNT];        // metres, as each view projects the roof
    std::vector<TableBlockSize> tables;
    int finding_lines;                  // lines under the findings' title: one per finding, or one for none
    double findings_width;              // millimetres, the widest line of the findings box with its padding
    PlanChains chains;                  // the plan's sides that carry a chain of dimensions
};

// The findings the first page cannot hold go on from the second page on, in
// a column of their own at the left of each page: as wide as the findings
// box beside the title block and down to the frame where their lines fit
// there, else as wide as their widest line and above the title block. The
// tables that go on stand right of the column.
struct FindingsPage {
    int first;    // index of the page's first finding
    int count;    // findings on the page
    Rect box;     // the page's findings box, as tall as its lines
    Rect tables;  // the room for the page's tables
};

// The whole sheet laid out: the first page, the findings that go on, and
// the tables on every page.
struct SheetLayout {
    SheetRegions first;     // the first page, and the frames of every page
    int view_pages;         // pages 2, 3, ... that hold the views the first has no room for
    std::vector<Rect> view_page_tables;  // the room for the tables on each of them
    Rect further_tables;    // the tables' area on every further page without findings
    std::vector<FindingsPage> findings_pages;  // the pages after those of views, in order, that hold findings
    TableFlow flow;         // slices of page 0 in first.tables, the others in tables_area
    int pages;
};

// Where the tables of page `page` (0 for the first) stand.
Rect tables_area(const SheetLayout& layout, int page);
// The page of the first findings that go on (0 for the first page).
int first_findings_page(const SheetLayout& layout);

// The height of a findings box of `lines` lines under its title.
double findings_height(int lines);

// How many findings a box of `area` shows as they are, one line each: all
// that its lines hold, else one fewer, for the line that counts the rest.
int findings_shown(int finding_count, const Rect& area);

// The strip the tables keep beside the views on the first page: the widest
// table at the smallest type.
double table_strip_width(const SheetContent& content);

// Whether the views' frames at 1:denominator fit the first page: beside the
// tables' strip, above the findings box and the title block.
bool views_fit(const SheetContent& content, int denominator);

// The sheet with its views at 1:denominator, whether they fit or not.
SheetLayout lay_out_sheet_at(const SheetContent& content, int denominator);

// The smallest denominator at which the plan may have the first page to
// itself: a house gets 1:100 before the sheet would shrink it to keep every
// view on one page, while a small roof that fits one page at 1:50 keeps it.
inline constexpr int PLAN_PAGE_FROM = 100;

// Whether the plan's frame fits the first page alone at 1:denominator, and
// each other view's frame a page of its own or less.
bool plan_page_fits(const SheetContent& content, int denominator);

// The sheet with the plan at 1:denominator on the first page, the
// axonometry beside it where it has room, the tables right of them where
// they have room; the elevations (and the axonometry without room) on the
// pages right after it, side by side where they fit across, else one below
// the other, else on a page of their own, the tables going on right of
// them; the findings that go on follow these pages.
SheetLayout lay_out_plan_page_at(const SheetContent& content, int denominator);

// The views at the largest scale of the list at which their frames fit the
// first page beside a strip for the tables as wide as the widest table at
// the smallest type, above the findings box and the title block; the front
// elevation above the plan, the side elevation beside the front, the
// axonometry beside the plan taking the room left over, the findings box
// grown into what the frames leave below them. From 1:PLAN_PAGE_FROM on, a
// scale at which the views do not fit one page but the plan fits the first
// page alone is taken with the plan's page (lay_out_plan_page_at): the
// plan keeps the larger scale and the elevations move to the next page.
SheetLayout lay_out_sheet(const SheetContent& content);
