// Showing a value field as empty again, with the underscores of its label.
#pragma once

#include "ui/screen_layout.h"

// Redraws, in the label colours, the `width` characters of the label at
// `label_pos` that begin `offset` columns right of it.
void draw_empty_field(ScreenPos label_pos, int offset, int width);
