#include "sheet/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "page/page_style.h"
#include "page/svg_text.h"
#include "platform/cp437.h"
#include "sheet/geometry.h"

namespace {

constexpr int CELL_GAP_CHARS = 2;
// Behind the title of a table that goes on from the column before.
constexpr char CONTINUED[] = " (Fortsetzung)";

// One decimal and the degree sign; a plane without area has no slope.
std::string slope_text(double slope) {
    if (slope < 0.0) return "-";
    return fixed_text(slope, 1) + "\xF8";
}

SheetTable point_table(const SheetInput& input) {
    SheetTable table{"Eckpunkte"_cp, {{"Nr.", false}, {"X m", true}, {"Y m", true}, {"Z m", true}}, {}};
    for (std::size_t i = 0; i < input.points.size(); ++i) {
        const Point& p = input.points[i];
        table.rows.push_back({"P" + std::to_string(i + 1), fixed_text(p.x, 2), fixed_text(p.y, 2), fixed_text(p.z, 2)});
    }
    return table;
}

SheetTable plane_table(const SheetInput& input) {
    // Named before the table: clang 14 crashes on this literal inside the
    // nested braces.
    const char* const area_head = "Fläche m²"_cp;
    SheetTable table{"Dachebenen"_cp, {{"Nr.", false}, {"Punkte", false}, {area_head, true}, {"Neigung", true}}, {}};
    for (const SheetPlane& plane : input.planes) {
        const Vector3 normal = newell_normal(input, plane);
        table.rows.push_back({std::to_string(plane.number), plane.text, fixed_text(plane_area(normal), 2),
                              slope_text(plane_slope(normal))});
    }
    return table;
}

SheetTable sum_table(const SheetInput& input) {
    const AreaSums sums = area_sums(input);
    const std::string square = " m²"_cp;
    return {"Volumen und Flächen"_cp,
            {{"", false}, {"", true}},
            // Code page 437 has no cubed sign: the unit as the volume panel writes it.
            {{"Dachvolumen"_cp, fixed_text(input.roof_volume, 2) + " m3"},
             {"Dachfläche, alle Ebenen"_cp, fixed_text(sums.total, 2) + square},
             {"  davon geneigt"_cp, fixed_text(sums.sloped, 2) + square},
             {"  davon senkrecht"_cp, fixed_text(sums.vertical, 2) + square},
             {"  davon waagrecht"_cp, fixed_text(sums.horizontal, 2) + square}}};
}

std::vector<int> column_widths(const SheetTable& table) {
    std::vector<int> widths;
    for (const TableColumn& column : table.columns) widths.push_back(static_cast<int>(std::string(column.head).size()));
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], static_cast<int>(row[c].size()));
    return widths;
}

// One line of cells: texts from the column's left, numbers to its right edge.
void write_cells(std::string& out, const SheetTable& table, const std::vector<int>& widths,
                 const std::vector<std::string>& cells, Paper at, double char_width, const char* attributes) {
    double x = at.x;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const double width = widths[c] * char_width;
        const bool right = table.columns[c].right;
        std::string cell_attributes = attributes;
        if (right) cell_attributes += " text-anchor=\"end\"";
        if (!cells[c].empty()) svg_text(out, {right ? x + width : x, at.y}, cell_attributes.c_str(), cells[c]);
        x += width + CELL_GAP_CHARS * char_width;
    }
}

void write_slice(std::string& out, const SheetTable& table, const TableSlice& slice, const TableFlow& flow,
                 const Rect& area) {
    const double x = area.x + slice.x;
    const double first_baseline = area.y + slice.y + flow.font_size;
    std::string title = table.title;
    if (slice.continued) title += CONTINUED;
    svg_text(out, {x, first_baseline}, class_attribute(CLASS_HEADING).c_str(), title);
    const std::vector<int> widths = column_widths(table);
    std::vector<std::string> heads;
    for (const TableColumn& column : table.columns) heads.push_back(column.head);
    write_cells(out, table, widths, heads, {x, first_baseline + flow.line_height}, flow.char_width, class_attribute(CLASS_COLUMNS).c_str());
    for (int r = 0; r < slice.row_count; ++r) {
        const double baseline = first_baseline + (TABLE_HEADING_LINES + r) * flow.line_height;
        write_cells(out, table, widths, table.rows[slice.first_row + r], {x, baseline}, flow.char_width, "");
    }
}

}  // namespace

std::vector<SheetTable> sheet_tables(const SheetInput& input) {
    return {point_table(input), plane_table(input), sum_table(input)};
}

std::vector<TableBlockSize> table_sizes(const std::vector<SheetTable>& tables) {
    std::vector<TableBlockSize> sizes;
    for (const SheetTable& table : tables) {
        int chars = 0;
        for (int width : column_widths(table)) chars += width + CELL_GAP_CHARS;
        const int title_chars = static_cast<int>(std::strlen(table.title) + std::strlen(CONTINUED));
        chars = std::max(chars - CELL_GAP_CHARS, title_chars);
        sizes.push_back({static_cast<int>(table.rows.size()), chars});
    }
    return sizes;
}

void write_tables(std::string& out, const std::vector<SheetTable>& tables, const TableFlow& flow, const Rect& area) {
    out += "<g " + class_attribute(CLASS_TABLE) + " font-size=\"" + fixed_text(flow.font_size, 2) + "\">\n";
    for (const TableSlice& slice : flow.slices) write_slice(out, tables[slice.block], slice, flow, area);
    out += "</g>\n";
}

namespace {

constexpr double FINDING_FONT = 2.2;
constexpr double FINDING_LINE = 2.8;
constexpr double BLOCK_PADDING = 2.0;

int finding_lines(const Rect& area) {
    return static_cast<int>(std::floor((area.height - 2 * BLOCK_PADDING) / FINDING_LINE)) - 1;
}

}  // namespace

void write_title_block(std::string& out, const SheetTitle& title, const Rect& area) {
    svg_rect(out, area, class_attribute(CLASS_FRAME).c_str());
    const double x = area.x + BLOCK_PADDING;
    svg_text(out, {x, area.y + 6.5}, class_attribute(CLASS_TITLE).c_str(), "Dachvolumen-Berechnung");
    svg_text(out, {x, area.y + 10.8}, class_attribute(CLASS_CAPTION).c_str(),
             "Datensatz: " + title.data_set + " \xFA Datei vom " + title.file_date);
    svg_text(out, {x, area.y + 14.4}, class_attribute(CLASS_CAPTION).c_str(), title.version_line);
}

int findings_shown(int finding_count, const Rect& area) {
    const int lines = finding_lines(area);
    return finding_count <= lines ? finding_count : lines - 1;
}

void write_findings(std::string& out, const std::vector<std::string>& findings, const Rect& area) {
    svg_rect(out, area, class_attribute(CLASS_FRAME).c_str());
    const double x = area.x + BLOCK_PADDING;
    double baseline = area.y + BLOCK_PADDING + FINDING_FONT;
    svg_text(out, {x, baseline}, class_attribute(CLASS_CHECK).c_str(), "Prüfung des Dachkörpers"_cp);
    if (findings.empty()) {
        svg_text(out, {x, baseline + FINDING_LINE}, class_attribute(CLASS_SOUND).c_str(), "Keine Beanstandung");
        return;
    }
    const int shown = findings_shown(static_cast<int>(findings.size()), area);
    for (int i = 0; i < shown; ++i) {
        baseline += FINDING_LINE;
        svg_text(out, {x, baseline}, class_attribute(CLASS_FINDING).c_str(), findings[i]);
    }
    const int more = static_cast<int>(findings.size()) - shown;
    if (more > 0)
        svg_text(out, {x, baseline + FINDING_LINE}, class_attribute(CLASS_FINDING).c_str(),
                 "... und " + std::to_string(more) + (more == 1 ? " weiterer Befund" : " weitere Befunde"));
}
