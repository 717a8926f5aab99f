// The point editor: stepping through the corner points and typing their
// coordinates.
#pragma once

#include "ui/commands.h"

void point_editor();
// Acts on the key that reached the point editor: an arrow moves to the
// next or previous coordinate, a digit starts typing a number; then the point
// is shown with its active coordinate highlighted.
void edit_coordinate(KeyPress press);
