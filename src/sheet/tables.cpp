#include "sheet/tables.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"
#include "page/page.h"
#include "page/pdf_file.h"
#include "platform/figure_text.h"
#include "platform/cp437_text.h"
#include "roof/roof_check_text.h"
#include "sheet/geometry.h"
#include "sheet/plan_edges.h"
#include "sheet/plan_marks.h"

namespace {

constexpr int CELL_GAP_CHARS = 2;
// Behind the title of a table that goes on from the column before.
constexpr char CONTINUED[] = " (Fortsetzung)";
// The sample line of a row stands this far above the baseline, by type size:
// about the middle of a small letter.
constexpr double SAMPLE_LINE_RISE = 0.3;
constexpr int SAMPLE_LINE_CHARS = 8;
constexpr double SAMPLE_BOX_HEIGHT = 0.7;  // a sample fill's height, by type size
// Behind each figure the check's findings may have made wrong, and before
// the note that says so.
constexpr char DOUBT_MARK[] = " *";
constexpr char SUM_TITLE[] = "Volumen und Flächen";
constexpr char SUM_TITLE_WITH_OVERHANG[] = "Volumen und Flächen, mit Überstand";

// A row of one cell in a table of more columns is a note across the table,
// which the columns' widths leave out.
bool is_note_row(const SheetTable& table, const std::vector<std::string>& row) {
    return row.size() == 1 && table.columns.size() > 1;
}

std::vector<int> column_widths(const SheetTable& table) {
    std::vector<int> widths;
    for (const TableColumn& column : table.columns) widths.push_back(std::max(column.min_chars, text_characters(column.head)));
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size() && !is_note_row(table, row); ++c)
            widths[c] = std::max(widths[c], text_characters(row[c]));
    return widths;
}

// A table's width in characters: its columns with the gaps between them,
// or its title as it goes on, whichever is wider, or a note across it.
int table_chars(const SheetTable& table) {
    int chars = 0;
    for (int width : column_widths(table)) chars += width + CELL_GAP_CHARS;
    chars = std::max(chars - CELL_GAP_CHARS, text_characters(table.title) + text_characters(CONTINUED));
    for (const auto& row : table.rows)
        if (is_note_row(table, row)) chars = std::max(chars, text_characters(row.front()));
    return chars;
}

// One decimal and the degree sign; a plane without area has no slope.
std::string slope_text(double slope) {
    // Only a negative value means no slope; 0 is a level plane and is printed as a pitch.
    if (slope < 0.0) return "-";
    return pitch_text(slope);
}

SheetTable point_table(const SheetInput& input) {
    SheetTable table{"Eckpunkte", {{"Nr.", false}, {"X m", true}, {"Y m", true}, {"Z m", true}}, {}};
    for (std::size_t i = 0; i < input.points.size(); ++i) {
        const Point& p = input.points[i];
        table.rows.push_back({"P" + std::to_string(i + 1), figure_text(p.x, 2), figure_text(p.y, 2), figure_text(p.z, 2)});
    }
    return table;
}

// The face a roof plane belongs to, as the take-off names it ("F1"), where
// the roof has a face of more than one piece; else empty.
std::string face_cell(const SheetInput& input, int16_t plane) {
    const RoofFace* face = face_of_plane(input.faces, plane);
    return face == nullptr ? "" : "F" + std::to_string(face->number);
}

bool has_face_of_pieces(const SheetInput& input) {
    for (const RoofFace& face : input.faces)
        if (face.pieces.size() > 1) return true;
    return false;
}

SheetTable plane_table(const SheetInput& input) {
    SheetTable table{"Dachebenen", {{"Nr.", false}, {"Punkte", false}, {"Fläche m²", true}, {"Neigung", true}}, {}};
    // Pieces of one face (a slope typed round a dormer) say which face they
    // make up, as the take-off lists them.
    const bool faces = has_face_of_pieces(input);
    if (faces) table.columns.push_back({"Dachfläche", false});
    for (const SheetPlane& plane : input.planes) {
        const Point normal = newell_normal(input, plane);
        table.rows.push_back({std::to_string(plane.number), cp437_to_utf8(plane.text), figure_text(plane_area(normal), 2),
                              slope_text(plane_slope(normal))});
        if (faces) table.rows.back().push_back(face_cell(input, plane.number));
    }
    return table;
}

// Whether the check, or the reader of the data, noted anything: then every
// figure of the sums carries DOUBT_MARK, and a note under the table says why.
bool in_doubt(const SheetInput& input) { return figures_in_doubt(input.marks.findings); }

// The note under a table of figures in doubt, as rows of one cell each that
// run across the table, broken between words to its width.
void add_doubt_note(SheetTable& table) {
    const std::string note = "* Befunde der Dachprüfung: die Zahlen mit * " + cp437_to_utf8(FIGURES_IN_DOUBT) + ".";
    const int width = table_chars(table);
    std::string line;
    std::size_t at = 0;
    while (at < note.size()) {
        std::size_t end = note.find(' ', at);
        if (end == std::string::npos) end = note.size();
        const std::string word = note.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && text_characters(longer) > width) {
            table.rows.push_back({line});
            line = "  " + word;
        } else {
            line = longer;
        }
        at = end + 1;
    }
    table.rows.push_back({line});
}

SheetTable sum_table(const SheetInput& input) {
    const AreaSums sums = area_sums(input);
    const SheetAreas& areas = input.areas;
    const std::string square = in_doubt(input) ? std::string(" m²") + DOUBT_MARK : " m²";
    const std::string volume =
        input.volume_void ? "ungültig" : figure_text(input.roof_volume, 2) + " m³" + (in_doubt(input) ? DOUBT_MARK : "");
    // The roof surface apart from the base, by the take-off's kinds of plane;
    // then every plane by how it lies, which the plane table's slopes add up to.
    const double roof = areas.sloped_roof + areas.flat_roof;
    SheetTable table{input.has_overhang ? SUM_TITLE_WITH_OVERHANG : SUM_TITLE,
                     {{"", false}, {"", true}},
                     {{"Dachvolumen", volume},
                      {"Dachfläche", figure_text(roof, 2) + square},
                      {"  davon geneigt", figure_text(areas.sloped_roof, 2) + square},
                      {"  davon flach", figure_text(areas.flat_roof, 2) + square}}};
    if (input.has_overhang) {
        // The overhang as it was given, measured level, and the roof it covers.
        table.rows.push_back({"Überstand Traufe / Ortgang", figure_text(input.overhang.eaves, 2) + " / " +
                                                                 figure_text(input.overhang.verges, 2) + " m"});
        table.rows.push_back({"Gedeckte Dachfläche", figure_text(input.covered_area, 2) + square});
        table.rows.push_back({"  über den Körper hinaus", figure_text(input.covered_area - roof, 2) + square});
    }
    const std::vector<std::string> rest[] = {{"Wandfläche", figure_text(areas.wall, 2) + square},
                                             {"Grundfläche", figure_text(areas.floor, 2) + square},
                                             {"Alle Ebenen zusammen", figure_text(sums.total, 2) + square},
                                             {"  davon geneigt", figure_text(sums.sloped, 2) + square},
                                             {"  davon senkrecht", figure_text(sums.vertical, 2) + square},
                                             {"  davon waagrecht", figure_text(sums.horizontal, 2) + square}};
    for (const std::vector<std::string>& row : rest) table.rows.push_back(row);
    if (in_doubt(input)) add_doubt_note(table);
    return table;
}

// The take-off's name of an edge kind, as the page takes it.
std::string kind_name_utf8(EdgeKind kind) { return cp437_to_utf8(edge_kind_name(kind)); }

// Where a column begins, from the left of its table.
double column_left(const std::vector<int>& widths, int column, double char_width) {
    // Widths of 3, 8 and 6 put column 2 at (3 + 2) + (8 + 2) = 15 characters.
    double x = 0.0;
    for (int c = 0; c < column; ++c) x += (widths[c] + CELL_GAP_CHARS) * char_width;
    return x;
}

// The sample line of a row, across its column at the middle of the type.
void write_sample_line(Page& out, const SheetTable& table, const std::vector<int>& widths, int row, double x,
                       double baseline, const TableFlow& flow) {
    if (table.line_column < 0 || row >= static_cast<int>(table.row_lines.size()) || table.row_lines[row] == nullptr) return;
    const double left = x + column_left(widths, table.line_column, flow.char_width);
    const double right = left + widths[table.line_column] * flow.char_width;
    const double y = baseline - SAMPLE_LINE_RISE * flow.font_size;
    if (std::string(table.row_lines[row]) == CLASS_HATCHED) {
        // A fill, not a line: a box of it, as high as a capital.
        const double top = baseline - SAMPLE_BOX_HEIGHT * flow.font_size;
        page_polygon(out, {{left, top}, {right, top}, {right, baseline}, {left, baseline}}, table.row_lines[row]);
        return;
    }
    page_line(out, {left, y}, {right, y}, table.row_lines[row]);
}

// One line of cells: texts from the column's left, numbers to its right edge.
void write_cells(Page& out, const SheetTable& table, const std::vector<int>& widths,
                 const std::vector<std::string>& cells, Paper at, const TableFlow& flow, const std::string& classes) {
    const double char_width = flow.char_width;
    double x = at.x;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const double width = widths[c] * char_width;
        const bool right = table.columns[c].right;
        // An empty cell writes no text but still moves x on below, which keeps the next columns in
        // place; the line column relies on this.
        if (!cells[c].empty())
            page_text(out, {right ? x + width : x, at.y}, classes, cells[c], right ? PageAnchor::END : PageAnchor::START,
                      flow.font_size);
        x += width + CELL_GAP_CHARS * char_width;
    }
}

void write_slice(Page& out, const SheetTable& table, const TableSlice& slice, const TableFlow& flow,
                 const Rect& area) {
    const double x = area.x + slice.x;
    // slice.y is the top of the title line, and one type size below it lies the baseline. With
    // type of 2.0 mm, lines of 2.5 mm and a top at 3 mm, the title stands at 5.0, the column heads
    // at 7.5 and the first row at 10.0.
    const double first_baseline = area.y + slice.y + flow.font_size;
    std::string title = table.title;
    if (slice.continued) title += CONTINUED;
    page_text(out, {x, first_baseline}, class_names(CLASS_TABLE, CLASS_HEADING), title, PageAnchor::START, flow.font_size);
    const std::vector<int> widths = column_widths(table);
    std::vector<std::string> heads;
    for (const TableColumn& column : table.columns) heads.push_back(column.head);
    write_cells(out, table, widths, heads, {x, first_baseline + flow.line_height}, flow, class_names(CLASS_TABLE, CLASS_COLUMNS));
    for (int r = 0; r < slice.row_count; ++r) {
        const double baseline = first_baseline + (TABLE_HEADING_LINES + r) * flow.line_height;
        // r counts within the slice; first_row turns it into the row of the whole table, for the
        // cells and the sample line alike.
        write_cells(out, table, widths, table.rows[slice.first_row + r], {x, baseline}, flow, CLASS_TABLE);
        write_sample_line(out, table, widths, slice.first_row + r, x, baseline, flow);
    }
}

}  // namespace

SheetTable edge_table(const SheetInput& input) {
    SheetTable table{"Kanten", {{"Art", false}, {"Linie", false, SAMPLE_LINE_CHARS}, {"Anzahl", true}, {"Länge m", true}}, {}};
    table.line_column = 1;
    int counts[EDGE_KIND_COUNT] = {};
    for (const RoofEdge& edge : input.edges) ++counts[edge.kind];
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        const EdgeKind k = static_cast<EdgeKind>(kind);
        if (!is_roof_edge(k) || counts[kind] == 0) continue;
        table.rows.push_back({kind_name_utf8(k), "", std::to_string(counts[kind]),
                              figure_text(input.edge_sums[kind], 2) + (in_doubt(input) ? DOUBT_MARK : "")});
        table.row_lines.push_back(edge_class(k));
    }
    return table;
}

SheetTable mark_table(const SheetInput& input) {
    SheetTable table{MARK_TABLE_TITLE, {{"Zeichen", false, SAMPLE_LINE_CHARS}, {"Befund", false}, {"Anzahl", true}}, {}};
    table.line_column = 0;
    static const std::string bent_look = class_names(CLASS_MARKED, CLASS_BENT);
    const struct {
        std::size_t count;
        const char* look;
        const char* meaning;
    } marks[] = {
        {input.marks.open_edges.size(), CLASS_OPEN, "offene Kante"},
        {input.marks.crowded_edges.size(), CLASS_CROWDED, "Kante an 3+ Ebenen"},
        {input.marks.reversed_planes.size(), CLASS_HATCHED, "verkehrt herum"},
        {input.marks.bent_planes.size(), bent_look.c_str(), "Ebene nicht eben"},
    };
    for (const auto& mark : marks) {
        if (mark.count == 0) continue;
        table.rows.push_back({"", mark.meaning, std::to_string(mark.count)});
        table.row_lines.push_back(mark.look);
    }
    return table;
}

std::vector<SheetTable> sheet_tables(const SheetInput& input) {
    std::vector<SheetTable> tables{point_table(input), plane_table(input), sum_table(input)};
    SheetTable edges = edge_table(input);
    if (!edges.rows.empty()) tables.push_back(std::move(edges));
    SheetTable marks = mark_table(input);
    if (!marks.rows.empty()) tables.push_back(std::move(marks));
    return tables;
}

std::vector<TableBlockSize> table_sizes(const std::vector<SheetTable>& tables) {
    std::vector<TableBlockSize> sizes;
    for (const SheetTable& table : tables) sizes.push_back({static_cast<int>(table.rows.size()), table_chars(table)});
    return sizes;
}

// One flow serves all pages: each call goes through every slice and draws those of the page asked
// for.
void write_tables(Page& out, const std::vector<SheetTable>& tables, const TableFlow& flow, int page, const Rect& area) {
    for (const TableSlice& slice : flow.slices)
        if (slice.page == page) write_slice(out, tables[slice.block], slice, flow, area);
}

namespace {

constexpr char FINDINGS_TITLE[] = "Prüfung des Dachkörpers";
constexpr char CONTINUED_FINDINGS_TITLE[] = "Prüfung des Dachkörpers (Fortsetzung)";
constexpr char NO_FINDINGS[] = "Keine Beanstandung";
constexpr double CHECK_FONT = 2.8;  // the title's type, as the style's .check has it
// The findings the first page cannot hold begin on the second, or after
// the pages of views; the width of the line is measured with one digit.
constexpr int CONTINUED_ON_SHEET = 2;

std::string more_findings_text(int more, int sheet = CONTINUED_ON_SHEET) {
    return "... und " + std::to_string(more) + (more == 1 ? " weiterer Befund" : " weitere Befunde") + " auf Blatt " +
           std::to_string(sheet);
}

// The box with its title and, one a line below it, the findings from
// `first` on; the baseline of the last line.
double write_finding_lines(Page& out, const char* title, const std::vector<std::string>& findings, int first, int count,
                           const Rect& area) {
    page_rect(out, area, class_names(CLASS_FRAME));
    const double x = area.x + BLOCK_PADDING;
    // The title's baseline is set by the type size of the findings, and each finding then follows
    // one FINDING_LINE lower.
    double baseline = area.y + BLOCK_PADDING + FINDING_FONT;
    page_text(out, {x, baseline}, class_names(CLASS_CHECK), title);
    // The range from first to first + count must lie within findings; it is not checked here. A
    // count of 0 leaves just the box and its title.
    for (int i = first; i < first + count; ++i) {
        baseline += FINDING_LINE;
        page_text(out, {x, baseline}, class_names(CLASS_FINDING), cp437_to_utf8(findings[i]));
    }
    return baseline;
}

}  // namespace

void write_findings(Page& out, const std::vector<std::string>& findings, const Rect& area, int continued_on) {
    if (findings.empty()) {
        const double baseline = write_finding_lines(out, FINDINGS_TITLE, findings, 0, 0, area);
        page_text(out, {area.x + BLOCK_PADDING, baseline + FINDING_LINE}, class_names(CLASS_SOUND), NO_FINDINGS);
        return;
    }
    const int shown = findings_shown(static_cast<int>(findings.size()), area);
    const double baseline = write_finding_lines(out, FINDINGS_TITLE, findings, 0, shown, area);
    const int more = static_cast<int>(findings.size()) - shown;
    if (more > 0)
        page_text(out, {area.x + BLOCK_PADDING, baseline + FINDING_LINE}, class_names(CLASS_FINDING),
                  more_findings_text(more, continued_on));
}

// Draws the part of the list the caller picks, under the title for a continuation. To go on where
// write_findings stopped, first has to be the number findings_shown gave for that area.
void write_continued_findings(Page& out, const std::vector<std::string>& findings, int first, int count,
                              const Rect& area) {
    write_finding_lines(out, CONTINUED_FINDINGS_TITLE, findings, first, count, area);
}

// An empty list still needs one line, for the sentence that there is nothing to object to.
int findings_lines(const std::vector<std::string>& findings) { return std::max(1, static_cast<int>(findings.size())); }

// The width the box needs so that no line of it runs over, whichever way the findings are later
// split between the pages. Both titles are therefore measured, as well as every finding and the
// sentence for an empty list, each in its own type.
double findings_width(const std::vector<std::string>& findings) {
    double widest = std::max({pdf_text_width(PdfFont::SANS_BOLD, CHECK_FONT, FINDINGS_TITLE),
                              pdf_text_width(PdfFont::SANS_BOLD, CHECK_FONT, CONTINUED_FINDINGS_TITLE),
                              pdf_text_width(PdfFont::SANS, FINDING_FONT, NO_FINDINGS)});
    for (const std::string& finding : findings)
        widest = std::max(widest, pdf_text_width(PdfFont::SANS, FINDING_FONT, cp437_to_utf8(finding)));
    const int count = static_cast<int>(findings.size());
    // How many findings will be left over is not known here. The full count is the most it can be,
    // so 12 findings are measured with two digits even if only 7 are left over.
    widest = std::max(widest, pdf_text_width(PdfFont::SANS, FINDING_FONT, more_findings_text(count)));
    return widest + 2 * BLOCK_PADDING;
}
