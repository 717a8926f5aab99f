// The point editor: stepping through the corner points and typing their
// coordinates.
#pragma once

void point_editor();
void edit_coordinate();
