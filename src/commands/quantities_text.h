// The take-off as text for an 80-column terminal.
#pragma once

#include <string>

#include "commands/takeoff_report.h"

// The text after the file's name, UTF-8: ": Aufmaß", then the blocks of the
// findings (with a warning that the figures may be wrong), the planes, the
// edges, the running metres per kind, the areas and the volume; decimals
// with a full stop. The name is the caller's to write, in the form the
// output needs.
std::string quantities_text(const TakeoffReport& report);
