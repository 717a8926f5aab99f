// The plane editor: stepping through the roof planes and typing their point
// lists.
#pragma once

#include "core/records.h"

void plane_editor();
void plane_text_entry();
// Rebuilds the plane's point_list from its plane_text and rewrites the text
// in its normal form.
void parse_plane_text(Plane* plane);
// Draws the current plane's number and text, then the pending message.
void show_plane();
