// The tables of the drawing sheet and its title block.
#pragma once

#include <string>
#include <vector>

#include "sheet/geometry.h"
#include "sheet/layout.h"
#include "sheet/sheet_input.h"

// The tables of the sheet: the points, the planes with their areas and
// slopes, and the roof volume with the sums of the areas.
struct TableColumn {
    const char* head;  // UTF-8
    bool right;        // numbers stand flush right, texts flush left
    int min_chars = 0; // the column is at least this wide, for a column that holds lines, not texts
};

// One table, every cell already as text (UTF-8, as the page takes it).
struct SheetTable {
    const char* title;
    std::vector<TableColumn> columns;
    std::vector<std::vector<std::string>> rows;
    int line_column = -1;               // the column that holds a sample line in each row, or -1
    std::vector<const char*> row_lines = {}; // per row, the class of its sample line
};

// The tables in the order they are read: points, planes, sums, the edges
// of the roof by kind where the roof has any, and the legend of the check's
// marks where there are any. Where the check or the reader noted anything,
// every figure of the sums and the edges' lengths carry " *", and a note
// under each of the two tables says they may be wrong for that reason.
std::vector<SheetTable> sheet_tables(const SheetInput& input);

// "Kanten": each kind of roof edge the roof has, with a sample of the line
// the plan draws it with, how many pieces of edge it has and their running
// metres as the take-off sums them; no rows for a roof without such edges.
SheetTable edge_table(const SheetInput& input);

// The legend of what the check's marks in the views mean, as the edge
// table is that of the edges' lines: a row for each kind of mark the roof
// has, with a sample of its line or fill, what it means and how many there
// are (open edges, edges of more than two planes, planes listed the wrong
// way round, planes not flat); no rows for a sound roof.
inline constexpr char MARK_TABLE_TITLE[] = "Zeichen der Prüfung";
SheetTable mark_table(const SheetInput& input);

// Each table's rows and width in characters: its widest cell per column,
// one blank between the columns.
std::vector<TableBlockSize> table_sizes(const std::vector<SheetTable>& tables);

// The slices of the flow that stand on page `page` (0 for the first), in `area`.
void write_tables(Page& out, const std::vector<SheetTable>& tables, const TableFlow& flow, int page, const Rect& area);

// The list of what the roof check found.
// The findings' texts, most important first; as many as the area holds, the
// last line then saying how many more there are and that they go on on
// sheet `continued_on` (the second, or the first after the pages of views).
// "Keine Beanstandung" when there are none.
void write_findings(Page& out, const std::vector<std::string>& findings, const Rect& area, int continued_on = 2);

// The findings from `first` on, `count` of them, in `area` of a further
// page, under the title marked as going on.
void write_continued_findings(Page& out, const std::vector<std::string>& findings, int first, int count,
                              const Rect& area);

// The lines the findings take under their title (one for "Keine
// Beanstandung"), and the width of the widest line with the box's padding,
// in millimetres.
int findings_lines(const std::vector<std::string>& findings);
double findings_width(const std::vector<std::string>& findings);
