// The roof volume from the planes, and the volume panel.
#pragma once

#include "calc/roof_tables.h"
#include "core/records.h"

double triple_product(const Point& a, const Point& b, const Point& c);
// The roof volume of the tables: every plane's fan of triangles from its
// first point, summed in plane order, divided by six at the end.
// `empty_plane`, where given, tells whether a plane has an empty list.
double roof_volume_of(const RoofTables& tables, bool* empty_plane = nullptr);
// Sets roof_volume from the program's tables, and the warning of an empty
// plane in message_text.
void compute_roof_volume();
// Writes the roof volume and the room volume as they stand, and their sum
// as the total, into the volume panel in the normal colours.
void write_volume_panel();
// Computes the roof volume anew, writes the panel and shows the pending
// message.
void show_volumes();
