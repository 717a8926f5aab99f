// The German texts of the roof check's findings.
#pragma once

#include <vector>

#include "roof/roof_check.h"

// The German text of one finding on its own, at most 70 characters, as the
// batch check prints it.
void finding_text(const RoofFinding& finding, char (&text)[FINDING_TEXT_SIZE]);

// The text for the message line: the first finding and, when there are more
// of its kind, how many. An empty text when there are no findings.
void roof_check_message(const std::vector<RoofFinding>& findings, char (&text)[FINDING_TEXT_SIZE]);
