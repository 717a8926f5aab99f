// The current plane in the left panel, and its text parsed against the
// edited tables.
#pragma once

#include "roof/roof_tables.h"

// Parses the plane's text against the edited tables (roof/plane_text.h); a
// cut leaves its note as the pending message.
bool parse_plane_text(Plane* plane);
// Draws the current plane's number and text, then the pending message.
void show_plane();
