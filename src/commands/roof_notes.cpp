/*
 * Gathers the lines in a fixed order: the reader's notes, the empty-plane warning, the lack of
 * roof planes, the check's findings.
 */
#include "commands/roof_notes.h"

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_volume.h"

RoofNotes roof_notes(const RoofTables& roof, const std::vector<std::string>& reader_notes) {
    RoofNotes notes{reader_notes, !reader_notes.empty()};
    // Does not set found, so a data set with only this warning stays unmarked.
    if (roof_volume(roof).empty_plane) notes.lines.push_back(EMPTY_PLANE_WARNING);
    if (!has_roof_planes(roof)) {
        notes.lines.push_back(NO_ROOF_PLANES);
        notes.found = true;
    }
    for (const RoofFinding& finding : check_roof(roof)) {
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        notes.lines.push_back(text);
        notes.found = true;
    }
    return notes;
}
