#include "commands/quantities_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "roof/roof_volume.h"

namespace {

// Room for one line of the text before it is converted.
constexpr int LINE_SIZE = 160;

// Adds a formatted line of code page 437 text, as UTF-8.
__attribute__((format(printf, 2, 3))) void add_line(std::string& out, const char* format, ...) {
    char line[LINE_SIZE];
    std::va_list arguments;
    va_start(arguments, format);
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
    char text[64];
    if (value < 0.0 || !std::isfinite(value)) std::snprintf(text, sizeof text, "%*s", width, "-");
    else std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

void add_findings(std::string& out, const TakeoffReport& report) {
    if (report.notes.empty()) {
        add_text(out, "  Befunde der Dachprüfung: keine"_cp);
        return;
    }
    add_text(out, "  Befunde der Dachprüfung (die Zahlen unten können deshalb falsch sein):"_cp);
    for (const std::string& note : report.notes) add_line(out, "    %s", note.c_str());
}

void add_planes(std::string& out, const Takeoff& t) {
    add_text(out, "  Ebenen (Fall: Richtung des Gefälles in Grad im Uhrzeigersinn von +Y = Norden)"_cp);
    add_text(out, "  Ebene Art         Fläche m2 Grundriss m2 Neigung ° Neigung % Fall ° Sparren m"_cp);
    for (const PlaneFigures& p : t.planes)
        add_line(out, "  %5d %-10s%s%s%s%s%s%s", p.number, plane_kind_name(p.kind), column(p.area, 10, 2).c_str(),
                 column(p.plan_area, 13, 2).c_str(), column(p.pitch, 10, 1).c_str(),
                 column(p.pitch_percent, 10, 1).c_str(), column(p.fall, 7, 0).c_str(),
                 column(p.rafter, 10, 2).c_str());
}

std::string corners_of(const RoofEdge& edge) {
    char text[16];
    std::snprintf(text, sizeof text, "P%d-P%d", edge.from, edge.to);
    return text;
}

std::string planes_of(const RoofEdge& edge) {
    char text[24];
    if (edge.plane_count == 2) std::snprintf(text, sizeof text, "%d, %d", edge.planes[0], edge.planes[1]);
    else if (edge.plane_count == 1) std::snprintf(text, sizeof text, "%d", edge.planes[0]);
    else std::snprintf(text, sizeof text, "%d, ... (%d)", edge.planes[0], edge.plane_count);
    return text;
}

void add_edges(std::string& out, const Takeoff& t) {
    add_text(out, "  Kanten");
    add_text(out, "  Kante     Art         Ebenen           Länge m"_cp);
    for (const RoofEdge& e : t.edges)
        add_line(out, "  %-9s %-11s %-14s%s", corners_of(e).c_str(), edge_kind_name(e.kind), planes_of(e).c_str(),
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

void add_areas(std::string& out, const Takeoff& t) {
    add_line(out, "  %-12s %s m2 (geneigt %.2f m2, flach %.2f m2)", "Dachfläche"_cp,
             column(t.sloped_roof_area + t.flat_roof_area, 10, 2).c_str(), t.sloped_roof_area, t.flat_roof_area);
    add_line(out, "  %-12s %s m2", "Wandfläche"_cp, column(t.wall_area, 10, 2).c_str());
    add_line(out, "  %-12s %s m2", "Bodenfläche"_cp, column(t.floor_area, 10, 2).c_str());
    add_line(out, "  %-12s %s m3", "DACH-VOLUMEN", volume_text(t.volume, 10).c_str());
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
    if (!t.edges.empty()) {
        out += '\n';
        add_edges(out, t);
        out += '\n';
        add_sums(out, t);
    }
    out += '\n';
    add_areas(out, t);
    return out;
}
