// The roof volume from the planes, and the volume panel.
#pragma once

#include "core/records.h"

double triple_product(const Point& a, const Point& b, const Point& c);
void compute_roof_volume();
// Writes the roof volume and the room volume as they stand, and their sum
// as the total, into the volume panel in the normal colours.
void write_volume_panel();
// Computes the roof volume anew, writes the panel and shows the pending
// message.
void show_volumes();
