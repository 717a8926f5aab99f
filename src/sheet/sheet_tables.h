// The tables of the sheet: the points, the planes with their areas and
// slopes, and the roof volume with the sums of the areas.
#pragma once

#include <string>
#include <vector>

#include "sheet/sheet_input.h"
#include "sheet/table_layout.h"
#include "sheet/view_scale.h"

struct TableColumn {
    const char* head;  // code page 437
    bool right;        // numbers stand flush right, texts flush left
};

// One table, every cell already as text (code page 437).
struct SheetTable {
    const char* title;
    std::vector<TableColumn> columns;
    std::vector<std::vector<std::string>> rows;
};

// The three tables in the order they are read: points, planes, sums.
std::vector<SheetTable> sheet_tables(const SheetInput& input);

// Each table's rows and width in characters: its widest cell per column,
// one blank between the columns.
std::vector<TableBlockSize> table_sizes(const std::vector<SheetTable>& tables);

void write_tables(std::string& out, const std::vector<SheetTable>& tables, const TableFlow& flow, const Rect& area);
