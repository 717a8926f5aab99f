// The plane editor: stepping through the roof planes and typing their point
// lists.
#pragma once

void plane_editor();
void plane_text_entry();
