// The plane editor: stepping through the roof planes and typing their point
// lists.
#pragma once

#include "ui/commands.h"

void plane_editor();
// Acts on the key that reached the plane editor: a digit or P starts typing
// the plane's text; then the plane is shown in the entry colours.
void plane_text_entry(KeyPress press);
