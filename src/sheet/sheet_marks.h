// What the drawing marks of the roof check's findings, and their texts.
#pragma once

#include <vector>

#include "roof/roof_check.h"
#include "sheet/sheet_input.h"

// Open edges, planes to reverse and planes that are not flat from the
// findings, and every finding's text in their order.
SheetMarks sheet_marks(const std::vector<RoofFinding>& findings);
