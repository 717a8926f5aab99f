// What the forms of the command line say of a data set before their
// figures: the reader's notes, the warning of an empty plane, and the
// findings of the roof check.
#pragma once

#include <string>
#include <vector>

#include "roof/roof_tables.h"

// The finding of a data set without a plane that has points.
inline constexpr char NO_ROOF_PLANES[] = "Keine Dachebenen vorhanden.";

struct RoofNotes {
    std::vector<std::string> lines;  // code page 437 texts, in this order
    bool found;                      // a note or finding other than the warning of an empty plane
};

// Over the tables as the reader left them, with `reader_notes` its notes of
// plane lines it had to change. A data set without a plane that has points
// is a finding: NO_ROOF_PLANES.
RoofNotes roof_notes(const RoofTables& roof, const std::vector<std::string>& reader_notes);
