// The take-off as one table for a spreadsheet set to German: every row
// names its file and what it is (Befund, Ebene, Kante, Summe, Fläche,
// Volumen), so that the table can be sorted and filtered as it stands.
#include "commands/quantities_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "platform/figure_text.h"

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr char SEPARATOR = ';';
constexpr char ROW_END[] = "\r\n";

// The columns, in code page 437.
// Each column holds one type: numbers (Nummer and the figures, decimal
// commas) or texts (the rest; plane and face lists as "E2, E6" and "F1",
// which no spreadsheet takes for a number).
enum Column { FILE_NAME, ROW, NUMBER, FACE, KIND, EDGE, PLANES, LENGTH, AREA, PLAN_AREA, PITCH, PERCENT, FALL, RAFTER,
              VOLUME, TEXT, COLUMN_COUNT };
struct ColumnHead {
    Column column;
    const char* head;
};
constexpr ColumnHead COLUMNS[] = {
    {FILE_NAME, "Datei"},      {ROW, "Zeile"},         {NUMBER, "Nummer"},      {FACE, "Dachfläche"_cp},
    {KIND, "Art"},             {EDGE, "Kante"},        {PLANES, "Ebenen"},      {LENGTH, "Länge m"_cp},
    {AREA, "Fläche m2"_cp},    {PLAN_AREA, "Grundriss m2"}, {PITCH, "Neigung Grad"}, {PERCENT, "Neigung %"},
    {FALL, "Fall Grad"},       {RAFTER, "Sparren m"},  {VOLUME, "Volumen m3"},  {TEXT, "Text"},
};
constexpr bool columns_in_order() {
    if (sizeof COLUMNS / sizeof COLUMNS[0] != COLUMN_COUNT) return false;
    for (int i = 0; i < COLUMN_COUNT; ++i)
        if (COLUMNS[i].column != i) return false;
    return true;
}
static_assert(columns_in_order());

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

std::string with_decimal_comma(std::string field) {
    for (char& c : field)
        if (c == '.') c = ',';
    return field;
}

// A number with a decimal comma; empty where the plane has none.
std::string number(double value, int decimals) {
    if (value < 0.0 || !std::isfinite(value)) return "";
    return with_decimal_comma(figure_text(value, decimals));
}

// A direction of fall; empty where the plane falls nowhere.
std::string fall_number(double degrees) {
    if (degrees < 0.0 || !std::isfinite(degrees)) return "";
    return bearing_text(degrees, 0);
}

std::string signed_number(double value, int decimals) {
    return value < 0.0 ? "-" + number(-value, decimals) : number(value, decimals);
}

Row row_of(const TakeoffReport& report, const char* what) {
    Row row(static_cast<std::size_t>(COLUMN_COUNT));
    row[FILE_NAME] = report.name;
    row[ROW] = cp437_to_utf8(what);
    return row;
}

// "E2, E6" or "F1, F2": numbers with the letter of what they number.
std::string named_list(char letter, const std::vector<int16_t>& numbers) {
    std::string list;
    for (int16_t n : numbers) list += (list.empty() ? "" : ", ") + std::string(1, letter) + std::to_string(n);
    return list;
}

std::string face_name(const RoofFace* face) { return face == nullptr ? "" : named_list('F', {face->number}); }

void put_figures(Row& row, const PlaneFigures& p) {
    row[KIND] = cp437_to_utf8(plane_name(p));
    row[AREA] = number(p.area, 2);
    row[PLAN_AREA] = number(p.plan_area, 2);
    row[PITCH] = number(p.pitch, 1);
    row[PERCENT] = number(p.pitch_percent, 1);
    row[FALL] = fall_number(p.fall);
    row[RAFTER] = number(p.rafter, 2);
}

void add_planes(std::string& out, const TakeoffReport& report) {
    for (const PlaneFigures& p : report.takeoff->planes) {
        Row row = row_of(report, "Ebene");
        row[NUMBER] = std::to_string(p.number);
        row[FACE] = face_name(face_of_plane(report.takeoff->faces, p.number));
        put_figures(row, p);
        add_row(out, row);
    }
}

// Each face with its figures and pieces, then the running metres of its
// border per kind (rows "Summe Dachfläche", apart from the roof's sums).
// Rows "SUM" of the metres per kind, each naming the face when one is given.
void add_kind_sums(std::string& out, const TakeoffReport& report, const char* what, const RoofFace* face,
                   const double (&sums)[EDGE_KIND_COUNT]) {
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        if (sums[kind] <= 0.0) continue;
        Row row = row_of(report, what);
        row[FACE] = face_name(face);
        row[KIND] = cp437_to_utf8(edge_kind_name(static_cast<EdgeKind>(kind)));
        row[LENGTH] = number(sums[kind], 2);
        add_row(out, row);
    }
}

// The face's covered area and the metres of its edges with the overhang.
void add_covered_face(std::string& out, const TakeoffReport& report, const RoofFace& face, const CoveredFace& covered) {
    Row row = row_of(report, "Dachfläche gedeckt"_cp);
    row[NUMBER] = std::to_string(face.number);
    row[FACE] = face_name(&face);
    row[AREA] = number(covered.area, 2);
    add_row(out, row);
    add_kind_sums(out, report, "Summe Dachfläche gedeckt"_cp, &face, covered.edge_sums);
}

void add_faces(std::string& out, const TakeoffReport& report) {
    const Takeoff& t = *report.takeoff;
    for (std::size_t i = 0; i < t.faces.size(); ++i) {
        const RoofFace& face = t.faces[i];
        Row row = row_of(report, "Dachfläche"_cp);
        row[NUMBER] = std::to_string(face.number);
        row[FACE] = face_name(&face);
        row[PLANES] = named_list('E', face.pieces);
        put_figures(row, face.figures);
        add_row(out, row);
        add_kind_sums(out, report, "Summe Dachfläche"_cp, &face, face.edge_sums);
        if (t.has_overhang) add_covered_face(out, report, face, t.covered[i]);
    }
}

// The faces of the roof planes along an edge, each once.
std::vector<int16_t> faces_of_edge(const Takeoff& t, const RoofEdge& e) {
    std::vector<int16_t> faces;
    for (int16_t plane : e.plane_list) {
        const RoofFace* face = face_of_plane(t.faces, plane);
        if (face != nullptr && std::find(faces.begin(), faces.end(), face->number) == faces.end())
            faces.push_back(face->number);
    }
    return faces;
}

void add_edges(std::string& out, const TakeoffReport& report) {
    for (const RoofEdge& e : report.takeoff->edges) {
        Row row = row_of(report, "Kante");
        row[FACE] = named_list('F', faces_of_edge(*report.takeoff, e));
        row[KIND] = cp437_to_utf8(edge_kind_name(e.kind));
        row[EDGE] = "P" + std::to_string(e.from) + "-P" + std::to_string(e.to);
        row[PLANES] = named_list('E', e.plane_list);
        row[LENGTH] = number(e.length, 2);
        add_row(out, row);
    }
}

void add_sums(std::string& out, const TakeoffReport& report) {
    const Takeoff& t = *report.takeoff;
    add_kind_sums(out, report, "Summe", nullptr, t.edge_sums);
    if (t.has_overhang) add_kind_sums(out, report, "Summe gedeckt", nullptr, t.covered_edge_sums);
    const std::pair<const char*, double> areas[] = {{"Dachfläche"_cp, roof_area(t)},
                                                    {"Dachfläche geneigt"_cp, t.sloped_roof_area},
                                                    {"Dachfläche flach"_cp, t.flat_roof_area},
                                                    {"Wand", t.wall_area},
                                                    {"Boden", t.floor_area}};
    for (const auto& [kind, area] : areas) {
        Row row = row_of(report, "Fläche"_cp);
        row[KIND] = cp437_to_utf8(kind);
        row[AREA] = number(area, 2);
        add_row(out, row);
    }
    if (t.has_overhang) {
        Row row = row_of(report, "Fläche"_cp);
        row[KIND] = cp437_to_utf8("Dachfläche gedeckt"_cp);
        row[AREA] = number(t.covered_area, 2);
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
    for (const ColumnHead& column : COLUMNS) header.push_back(cp437_to_utf8(column.head));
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
    add_faces(out, report);
    add_edges(out, report);
    add_sums(out, report);
    return out;
}
