/*
 * Collects the messages about the current roof in one list: the reader's notes first, then what
 * the volume calculation, the test for planes and the roof check add.
 */
#include "app/roof_notes.h"

#include "calc/roof_check.h"
#include "calc/roof_volume.h"
#include "core/program_state.h"

RoofNotes roof_notes(const std::vector<std::string>& reader_notes) {
    // found starts true when the reader left notes; nothing below clears it.
    RoofNotes notes{reader_notes, !reader_notes.empty()};
    bool empty_plane = false;
    roof_volume_of(current_tables(), &empty_plane);
    if (empty_plane) notes.lines.push_back("Es sind keine Punkte vorhanden!");
    if (!has_roof_planes(current_tables())) {
        notes.lines.push_back(NO_ROOF_PLANES);
        notes.found = true;
    }
    for (const RoofFinding& finding : check_roof()) {
        char text[FINDING_TEXT_SIZE];
        finding_text(finding, text);
        notes.lines.push_back(text);
        notes.found = true;
    }
    return notes;
}
