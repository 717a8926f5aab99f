// The take-off as text for an 80-column terminal.
#pragma once

#include <string>

#include "app/takeoff_report.h"

// The blocks of the text: the findings (with a warning that the figures may
// be wrong), the planes, the edges, the running metres per kind, the areas
// and the volume; decimals with a full stop.
std::string quantities_text(const TakeoffReport& report);
