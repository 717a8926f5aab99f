// Showing the current point in the fields of the left panel.
#pragma once

#include "ui/screen_layout.h"

// Draws the current point's number and coordinates, then the pending message.
void show_point();

// The label of coordinate 1 (X), 2 (Y) or 3 (Z).
ScreenPos coordinate_label_pos(int coordinate);
// Screen position of coordinate 1 (X), 2 (Y) or 3 (Z) of the current point.
ScreenPos coordinate_pos(int coordinate);
