// The German texts of the roof check's findings.
#pragma once

#include <string>
#include <vector>

#include "roof/roof_check.h"

// The German text of one finding on its own, at most 70 characters, as the
// batch check prints it.
void finding_text(const RoofFinding& finding, char (&text)[FINDING_TEXT_SIZE]);

// The text for the message line: the first finding and, when there are more
// of its kind, how many. An empty text when there are no findings.
void roof_check_message(const std::vector<RoofFinding>& findings, char (&text)[FINDING_TEXT_SIZE]);

// What the take-off and the drawing sheet say of their figures when the
// check, or the reader of the data file, noted anything at all: the figures
// "can be wrong for that reason". One rule for both: any note.
inline constexpr char FIGURES_IN_DOUBT[] = "k\x94nnen deshalb falsch sein";
inline bool figures_in_doubt(const std::vector<std::string>& notes) { return !notes.empty(); }
