// The plane text: parsing it into a point list, and showing the current plane.
#pragma once

#include "roof/roof_tables.h"

// Rebuilds the plane's point_list from its plane_text and rewrites the text
// in its normal form. false when a number names no point: the text is then
// cut before it, and message_text says which number it was.
bool parse_plane_text(Plane* plane);
// Draws the current plane's number and text, then the pending message.
void show_plane();
