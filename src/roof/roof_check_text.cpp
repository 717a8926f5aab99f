// The German texts of the roof check's findings, in code page 437 like every
// text of the program, points named "P7" and decimals with a full stop.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "roof/roof_check_text.h"
#include "platform/text.h"
#include "platform/cp437.h"
#include "platform/figure_text.h"

namespace {

constexpr std::size_t FIELD_WIDTH = FINDING_TEXT_SIZE - 1;
// Room to form a text before it is fitted into the field.
constexpr int DRAFT_SIZE = 200;
// Plane numbers a text lists before it leaves the rest to "...".
constexpr std::size_t LISTED_PLANES = 3;

using Draft = char[DRAFT_SIZE];

// Adds formatted text behind what the draft holds, cut to its size.
__attribute__((format(printf, 2, 3))) void append(Draft& text, const char* format, ...) {
    const std::size_t used = std::strlen(text);
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text + used, sizeof text - used, format, arguments);
    va_end(arguments);
}

// "2, 5, 9" and ", ..." when there are more.
void append_plane_list(Draft& text, const std::vector<int16_t>& planes) {
    for (std::size_t i = 0; i < planes.size() && i < LISTED_PLANES; ++i) append(text, i == 0 ? "%d" : ", %d", planes[i]);
    if (planes.size() > LISTED_PLANES) append(text, ", ...");
}

// A distance in centimetres: whole ones, or tenths where whole ones would
// not show that it exceeds the centimetre of the tolerance (1.3 cm, 3 cm).
void append_centimetres(Draft& text, double metres) {
    const double centimetres = metres * 100.0;
    append(text, "%s cm", figure_text(centimetres, centimetres < 1.5 ? 1 : 0).c_str());
}

// The text of a finding without its full stop.
void append_clause(Draft& text, const RoofFinding& f) {
    switch (f.kind) {
        case FINDING_MISSING_POINT:
            append(text, "Ebene %d: Punkt P%d existiert nicht", f.plane, f.point_a);
            break;
        case FINDING_TOO_FEW_POINTS:
            append(text, "Ebene %d hat weniger als 3 Punkte", f.plane);
            break;
        case FINDING_DOUBLED_POINT:
            append(text, "Ebene %d: Punkt P%d doppelt", f.plane, f.point_a);
            break;
        case FINDING_SELF_CROSSING:
            append(text, "Ebene %d überschneidet sich selbst (Kante P%d-P%d kreuzt P%d-P%d)"_cp, f.plane,
                   f.point_a, f.point_b, f.point_c, f.point_d);
            break;
        case FINDING_OPEN_EDGE:
            append(text, "Dach offen: Kante P%d-P%d nur in Ebene %d", f.point_a, f.point_b,
                          f.plane);
            break;
        case FINDING_CROWDED_EDGE:
            append(text, "Kante P%d-P%d gehört zu %d Ebenen ("_cp, f.point_a, f.point_b,
                   static_cast<int>(f.other_planes.size()));
            append_plane_list(text, f.other_planes);
            append(text, ")");
            break;
        case FINDING_REVERSED_PLANE:
            if (f.neighbour == 0) append(text, "Ebene %d verkehrt herum", f.plane);
            else
                append(text, "Ebene %d verkehrt herum (gegen Ebene %d an Kante P%d-P%d)",
                              f.plane, f.neighbour, f.point_a, f.point_b);
            break;
        case FINDING_NOT_FLAT:
            append(text, "Ebene %d ist nicht eben: P%d liegt ", f.plane, f.point_a);
            append_centimetres(text, f.distance);
            append(text, " daneben");
            break;
        case FINDING_EMPTY_BODY:
            append(text, "Körper ab Ebene %d umschließt kein Volumen (Ebenen doppelt)"_cp, f.plane);
            break;
        case FINDING_NEGATIVE_VOLUME:
            if (f.whole_roof)
                append(text, "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ");
            else
                append(text, "Körper ab Ebene %d im Uhrzeigersinn: Volumen negativ"_cp,
                              f.plane);
            break;
    }
}

// What the count behind a finding counts, per kind.
const char* counted_things(RoofFindingKind kind) {
    switch (kind) {
        case FINDING_MISSING_POINT: return "fehlende Punkte";
        case FINDING_TOO_FEW_POINTS: return "Ebenen";
        case FINDING_DOUBLED_POINT: return "Ebenen";
        case FINDING_SELF_CROSSING: return "Ebenen";
        case FINDING_OPEN_EDGE: return "offene Kanten";
        case FINDING_CROWDED_EDGE: return "solche Kanten";
        case FINDING_REVERSED_PLANE: return "Ebenen";
        case FINDING_NOT_FLAT: return "Ebenen";
        case FINDING_EMPTY_BODY: return "Körper"_cp;
        case FINDING_NEGATIVE_VOLUME: return "Körper"_cp;
    }
    return "";
}

// Several planes to reverse: the first two, how many more, and an edge where
// the two sides meet.
void append_reversed_group(Draft& text, const std::vector<RoofFinding>& findings, std::size_t count) {
    int16_t from = 0, to = 0;
    for (std::size_t i = 0; i < count && from == 0; ++i) from = findings[i].point_a, to = findings[i].point_b;
    if (count == 2) append(text, "Ebenen %d und %d verkehrt herum", findings[0].plane, findings[1].plane);
    else
        append(text, "Ebenen %d, %d und %d weitere verkehrt herum", findings[0].plane, findings[1].plane,
               static_cast<int>(count - 2));
    if (from != 0) append(text, " (Kante P%d-P%d)", from, to);
}

// The field holds 70 characters; a longer text keeps its start and ends in
// "...".
void fit_into_field(const Draft& draft, char (&text)[FINDING_TEXT_SIZE]) {
    copy_text(text, draft);
    if (std::strlen(draft) > FIELD_WIDTH) std::memcpy(text + FIELD_WIDTH - 3, "...", 3);
}

}  // namespace

void finding_text(const RoofFinding& finding, char (&text)[FINDING_TEXT_SIZE]) {
    Draft draft = "";
    append_clause(draft, finding);
    append(draft, ".");
    fit_into_field(draft, text);
}

void roof_check_message(const std::vector<RoofFinding>& findings, char (&text)[FINDING_TEXT_SIZE]) {
    text[0] = '\0';
    if (findings.empty()) return;
    const RoofFinding& first = findings[0];
    std::size_t count = 0;
    while (count < findings.size() && findings[count].kind == first.kind) ++count;
    if (count == 1) {
        finding_text(first, text);
        return;
    }
    Draft draft = "";
    if (first.kind == FINDING_REVERSED_PLANE) {
        append_reversed_group(draft, findings, count);
    } else {
        append_clause(draft, first);
        append(draft, " (%d %s)", static_cast<int>(count), counted_things(first.kind));
    }
    append(draft, ".");
    fit_into_field(draft, text);
}
