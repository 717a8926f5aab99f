/*
 * Sorts the roof check's findings into the lists the drawing marks, and keeps the text of each
 * finding whatever its kind.
 */
#include "sheet/sheet_marks.h"

#include <algorithm>

#include "roof/roof_check_text.h"

namespace {

// More than one finding may name the same plane; the list holds it once, at its first place.
void add_once(std::vector<int16_t>& numbers, int16_t number) {
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
}

}  // namespace

SheetMarks sheet_marks(const std::vector<RoofFinding>& findings) {
    SheetMarks marks;
    for (const RoofFinding& finding : findings) {
        switch (finding.kind) {
            case FINDING_OPEN_EDGE: marks.open_edges.push_back({finding.point_a, finding.point_b}); break;
            case FINDING_REVERSED_PLANE:
                // The whole group is listed the other way round from its body.
                add_once(marks.reversed_planes, finding.plane);
                for (int16_t plane : finding.other_planes) add_once(marks.reversed_planes, plane);
                break;
            case FINDING_NOT_FLAT: add_once(marks.bent_planes, finding.plane); break;
            // A kind without a mark of its own still gets its text below.
            default: break;
        }
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        marks.findings.push_back(text);
    }
    return marks;
}
