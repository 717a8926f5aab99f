// The take-off as one table for a spreadsheet set to German: every row
// names its file and what it is (Befund, Ebene, Kante, Summe, Fläche,
// Volumen), so that the table can be sorted and filtered as it stands.
#include "commands/quantities_csv.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr char SEPARATOR = ';';
constexpr char ROW_END[] = "\r\n";

// The columns, in code page 437.
constexpr const char* COLUMNS[] = {
    "Datei",        "Zeile",   "Nummer",     "Art",        "Kante",    "Ebenen",    "Länge m"_cp,  "Fläche m2"_cp,
    "Grundriss m2", "Neigung Grad", "Neigung %", "Fall Grad", "Sparren m", "Volumen m3", "Text",
};
constexpr std::size_t COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];
enum Column { FILE_NAME, ROW, NUMBER, KIND, EDGE, PLANES, LENGTH, AREA, PLAN_AREA, PITCH, PERCENT, FALL, RAFTER, VOLUME, TEXT };

using Row = std::vector<std::string>;  // UTF-8 fields

// A field as CSV: in double quotes, with quotes doubled, where it holds a
// separator, a quote or a line end.
std::string quoted(const std::string& field) {
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void add_row(std::string& out, const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += SEPARATOR;
        out += quoted(row[i]);
    }
    out += ROW_END;
}

// A number with a decimal comma; empty where the plane has none.
std::string number(double value, int decimals) {
    if (value < 0.0 || !std::isfinite(value)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string field = text;
    for (char& c : field)
        if (c == '.') c = ',';
    return field;
}

std::string signed_number(double value, int decimals) {
    return value < 0.0 ? "-" + number(-value, decimals) : number(value, decimals);
}

Row row_of(const TakeoffReport& report, const char* what) {
    Row row(COLUMN_COUNT);
    row[FILE_NAME] = report.name;
    row[ROW] = cp437_to_utf8(what);
    return row;
}

void add_planes(std::string& out, const TakeoffReport& report) {
    for (const PlaneFigures& p : report.takeoff->planes) {
        Row row = row_of(report, "Ebene");
        row[NUMBER] = std::to_string(p.number);
        row[KIND] = cp437_to_utf8(plane_kind_name(p.kind));
        row[AREA] = number(p.area, 2);
        row[PLAN_AREA] = number(p.plan_area, 2);
        row[PITCH] = number(p.pitch, 1);
        row[PERCENT] = number(p.pitch_percent, 1);
        row[FALL] = number(p.fall, 0);
        row[RAFTER] = number(p.rafter, 2);
        add_row(out, row);
    }
}

void add_edges(std::string& out, const TakeoffReport& report) {
    for (const RoofEdge& e : report.takeoff->edges) {
        Row row = row_of(report, "Kante");
        row[KIND] = cp437_to_utf8(edge_kind_name(e.kind));
        row[EDGE] = "P" + std::to_string(e.from) + "-P" + std::to_string(e.to);
        row[PLANES] = std::to_string(e.planes[0]);
        if (e.plane_count == 2) row[PLANES] += ", " + std::to_string(e.planes[1]);
        row[LENGTH] = number(e.length, 2);
        add_row(out, row);
    }
}

void add_sums(std::string& out, const TakeoffReport& report) {
    const Takeoff& t = *report.takeoff;
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        if (t.edge_sums[kind] <= 0.0) continue;
        Row row = row_of(report, "Summe");
        row[KIND] = cp437_to_utf8(edge_kind_name(static_cast<EdgeKind>(kind)));
        row[LENGTH] = number(t.edge_sums[kind], 2);
        add_row(out, row);
    }
    const std::pair<const char*, double> areas[] = {{"Dachfläche geneigt"_cp, t.sloped_roof_area},
                                                    {"Dachfläche flach"_cp, t.flat_roof_area},
                                                    {"Wand", t.wall_area},
                                                    {"Boden", t.floor_area}};
    for (const auto& [kind, area] : areas) {
        Row row = row_of(report, "Fläche"_cp);
        row[KIND] = cp437_to_utf8(kind);
        row[AREA] = number(area, 2);
        add_row(out, row);
    }
    Row row = row_of(report, "Volumen");
    row[VOLUME] = signed_number(t.volume, 2);
    add_row(out, row);
}

}  // namespace

std::string quantities_csv_header() {
    std::string out = BYTE_ORDER_MARK;
    Row header;
    for (const char* column : COLUMNS) header.push_back(cp437_to_utf8(column));
    add_row(out, header);
    return out;
}

std::string quantities_csv_rows(const TakeoffReport& report) {
    std::string out;
    for (const std::string& note : report.notes) {
        Row row = row_of(report, "Befund");
        row[TEXT] = cp437_to_utf8(note);
        add_row(out, row);
    }
    add_planes(out, report);
    add_edges(out, report);
    add_sums(out, report);
    return out;
}
