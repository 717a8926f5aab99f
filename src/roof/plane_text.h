// The plane text: parsing it into a point list and its normal form.
#pragma once

#include "roof/roof_tables.h"

// Room for the note of a cut plane text (" P7 : Punkt existiert nicht!"),
// cut to its size like the message it becomes.
constexpr int PLANE_NOTE_SIZE = 100;

// Rebuilds the plane's point_list from its plane_text against the points of
// `roof` and rewrites the text in its normal form. false when a number
// names no point: the text is then cut before it, and `cut_note` says which
// number it was.
bool parse_plane_text(const RoofTables& roof, Plane* plane, char (&cut_note)[PLANE_NOTE_SIZE]);
