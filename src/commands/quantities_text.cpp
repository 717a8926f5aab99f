/*
 * Builds the take-off as one string, block after block, each helper appending to the same out.
 * Lines are put together in code page 437, where a character is one byte, so printf widths and
 * string sizes count screen columns; only a finished line is turned into UTF-8. Planes, faces and
 * edges come out only where the take-off has some, while the findings and the areas always stand.
 * Plane and face rows share one set of figure columns and so line up with each other.
 */
#include "commands/quantities_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "platform/figure_text.h"
#include "roof/roof_check_text.h"

namespace {

// Room for one line of the text before it is converted.
constexpr int LINE_SIZE = 160;

// Adds a formatted line of code page 437 text, as UTF-8.
__attribute__((format(printf, 2, 3))) void add_line(std::string& out, const char* format, ...) {
    char line[LINE_SIZE];
    std::va_list arguments;
    va_start(arguments, format);
    // Cuts a longer line at 159 bytes, and the cut cannot split a character, since each is still
    // one byte here.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    out += cp437_to_utf8(line);
    out += '\n';
}

// Adds a fixed line of code page 437 text, as UTF-8.
void add_text(std::string& out, const char* cp437) {
    out += cp437_to_utf8(cp437);
    out += '\n';
}

// A figure in a column of the given width, or "-" where the plane has none.
std::string column(double value, int width, int decimals) {
    // A negative value marks a missing figure, while zero is a real one. Width 10 gives nine
    // spaces and the dash, so the columns after it keep their place. The width must be at least 1,
    // as a negative count would become a huge one.
    if (value < 0.0 || !std::isfinite(value)) return std::string(static_cast<std::size_t>(width - 1), ' ') + "-";
    return figure_column(value, decimals, width);
}

// A direction of fall in a column, or "-" where the plane falls nowhere.
std::string fall_column(double degrees, int width) {
    // Hands column a value it shows as a dash; 0 degrees is kept, being due north.
    if (degrees < 0.0 || !std::isfinite(degrees)) return column(-1.0, width, 0);
    const std::string figure = bearing_text(degrees, 0);
    // The text must not be longer than the width: the difference is unsigned and would wrap to a
    // huge count. Three characters in width 7 get four spaces.
    return std::string(static_cast<std::size_t>(width) - figure.size(), ' ') + figure;
}

void add_findings(std::string& out, const TakeoffReport& report) {
    // With this test false none of the notes is printed, whatever the list holds.
    if (!figures_in_doubt(report.notes)) {
        add_text(out, "  Befunde der Dachprüfung: keine"_cp);
        return;
    }
    add_line(out, "  Befunde der Dachprüfung (die Zahlen unten %s):"_cp, FIGURES_IN_DOUBT);
    // The note goes in as an argument, not as the format, so a percent sign in it prints as text.
    for (const std::string& note : report.notes) add_line(out, "    %s", note.c_str());
}

// The columns of a plane's or a face's figures, after its number and name.
std::string figure_columns(const PlaneFigures& p) {
    // Widths 10, 13, 10, 10, 7 and 10 make 60 columns; with the 18 before them in a row that is
    // 78, inside the terminal's 80.
    return column(p.area, 10, 2) + column(p.plan_area, 13, 2) + column(p.pitch, 10, 1) + column(p.pitch_percent, 10, 1) +
           fall_column(p.fall, 7) + column(p.rafter, 10, 2);
}

void add_planes(std::string& out, const Takeoff& t) {
    add_text(out, "  Ebenen (Fall: Richtung des Gefälles in Grad im Uhrzeigersinn von +Y = Norden)"_cp);
    add_text(out, "  Ebene Art         Fläche m2 Grundriss m2 Neigung ° Neigung % Fall ° Sparren m"_cp);
    for (const PlaneFigures& p : t.planes) add_line(out, "  %5d %-10s%s", p.number, plane_name(p), figure_columns(p).c_str());
}

// A list of plane numbers, "2, 6, 7".
std::string number_list(const std::vector<int16_t>& numbers) {
    std::string list;
    for (int16_t n : numbers) list += (list.empty() ? "" : ", ") + std::to_string(n);
    return list;
}

// Adds "    <head><items>" in lines of at most 80 columns, broken after a comma.
void add_wrapped(std::string& out, const char* head, const std::string& items) {
    constexpr std::size_t WIDTH = 80 - 10;
    std::string rest = items;
    std::string lead = head;
    // The sizes are unsigned, so a head must not be longer than 70 characters.
    while (rest.size() > WIDTH - lead.size()) {
        const std::size_t cut = rest.rfind(", ", WIDTH - lead.size());
        // Without a comma to break at, the whole rest goes out as one line.
        if (cut == std::string::npos) break;
        add_line(out, "          %s%s,", lead.c_str(), rest.substr(0, cut).c_str());
        rest = rest.substr(cut + 2);
        // Blanks as wide as the head keep later lines under the first item: after "Ebenen " that
        // is seven.
        lead = std::string(lead.size(), ' ');
    }
    add_line(out, "          %s%s", lead.c_str(), rest.c_str());
}

// "Traufe 10.00 m, Grat 12.81 m": running metres per kind of edge.
std::string kind_lengths(const double (&sums)[EDGE_KIND_COUNT]) {
    std::string list;
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        // Kinds without length are left out, so the list can be empty; add_faces tests for that
        // before it writes the edges.
        if (sums[kind] <= 0.0) continue;
        list += (list.empty() ? "" : ", ") + std::string(edge_kind_name(static_cast<EdgeKind>(kind))) + " " +
                figure_text(sums[kind], 2) + " m";
    }
    return list;
}

void add_faces(std::string& out, const Takeoff& t) {
    add_text(out, "  Dachflächen (Ebenen in einer Ebene, an Stößen zusammen)"_cp);
    add_text(out, "    Nr. Art         Fläche m2 Grundriss m2 Neigung ° Neigung % Fall ° Sparren m"_cp);
    for (std::size_t i = 0; i < t.faces.size(); ++i) {
        const RoofFace& face = t.faces[i];
        const std::string name = "F" + std::to_string(face.number);
        add_line(out, "  %5s %-10s%s", name.c_str(), plane_name(face.figures), figure_columns(face.figures).c_str());
        add_wrapped(out, face.pieces.size() == 1 ? "Ebene " : "Ebenen ", number_list(face.pieces));
        const std::string edges = kind_lengths(face.edge_sums);
        if (!edges.empty()) add_wrapped(out, "", edges);
        // The covered list is read only with an overhang, and then by the same index as the faces,
        // so it must hold an entry for each face in the same order.
        if (!t.has_overhang) continue;
        const CoveredFace& covered = t.covered[i];
        std::string with = "gedeckt " + figure_text(covered.area, 2) + " m2";
        const std::string covered_edges = kind_lengths(covered.edge_sums);
        if (!covered_edges.empty()) with += ", " + covered_edges;
        add_wrapped(out, "mit Überstand: "_cp, with);
    }
}

std::string corners_of(const RoofEdge& edge) {
    char text[16];
    std::snprintf(text, sizeof text, "P%d-P%d", edge.from, edge.to);
    return text;
}

void add_edges(std::string& out, const Takeoff& t) {
    add_text(out, "  Kanten");
    add_text(out, "  Kante     Art         Ebenen           Länge m"_cp);
    // The 14 for the plane list is a least width: "2, 6, 7" is padded with seven spaces, while a
    // longer list pushes the length to the right.
    for (const RoofEdge& e : t.edges)
        add_line(out, "  %-9s %-11s %-14s%s", corners_of(e).c_str(), edge_kind_name(e.kind), number_list(e.plane_list).c_str(),
                 column(e.length, 10, 2).c_str());
}

void add_sums(std::string& out, const Takeoff& t) {
    add_text(out, "  Summen je Kantenart");
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        if (t.edge_sums[kind] <= 0.0) continue;
        const EdgeKind k = static_cast<EdgeKind>(kind);
        add_line(out, "    %-11s%s %s", edge_kind_name(k), column(t.edge_sums[kind], 10, 2).c_str(),
                 is_roof_edge(k) ? "lfm" : "m (keine Dachkante)");
    }
}

// The overhang as given and the running metres with it.
void add_covered_sums(std::string& out, const Takeoff& t) {
    add_line(out, "  Summen je Kantenart mit Überstand (Traufe %s m, Ortgang %s m waagrecht)"_cp,
             figure_text(t.overhang.eaves, 2).c_str(), figure_text(t.overhang.verges, 2).c_str());
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind) {
        if (t.covered_edge_sums[kind] <= 0.0) continue;
        add_line(out, "    %-11s%s lfm", edge_kind_name(static_cast<EdgeKind>(kind)),
                 column(t.covered_edge_sums[kind], 10, 2).c_str());
    }
}

void add_areas(std::string& out, const Takeoff& t) {
    add_line(out, "  %-12s %s m2 (geneigt %s m2, flach %s m2)", "Dachfläche"_cp, column(roof_area(t), 10, 2).c_str(),
             figure_text(t.sloped_roof_area, 2).c_str(), figure_text(t.flat_roof_area, 2).c_str());
    if (t.has_overhang)
        add_line(out, "  %-12s %s m2 (mit Überstand; über den Körper hinaus %s m2)"_cp, "gedeckt",
                 column(t.covered_area, 10, 2).c_str(), figure_text(t.covered_area - roof_area(t), 2).c_str());
    add_line(out, "  %-12s %s m2", "Wandfläche"_cp, column(t.wall_area, 10, 2).c_str());
    add_line(out, "  %-12s %s m2", "Bodenfläche"_cp, column(t.floor_area, 10, 2).c_str());
    // figure_column takes the decimals before the width, the other way round from column, and is
    // called directly here, so a negative volume is not turned into a dash.
    add_line(out, "  %-12s %s m3", "DACH-VOLUMEN", figure_column(t.volume, 2, 10).c_str());
}

}  // namespace

std::string quantities_text(const TakeoffReport& report) {
    std::string out = cp437_to_utf8(": Aufmaß"_cp);
    out += '\n';
    add_findings(out, report);
    const Takeoff& t = *report.takeoff;
    if (!t.planes.empty()) {
        out += '\n';
        add_planes(out, t);
    }
    if (!t.faces.empty()) {
        out += '\n';
        add_faces(out, t);
    }
    if (!t.edges.empty()) {
        out += '\n';
        add_edges(out, t);
        out += '\n';
        add_sums(out, t);
        if (t.has_overhang) {
            out += '\n';
            add_covered_sums(out, t);
        }
    }
    out += '\n';
    add_areas(out, t);
    return out;
}
