// The volume panel of the main screen.
#pragma once

// The roof volume of the edited tables into the state record; a plane
// without points leaves its warning as the pending message.
void compute_roof_volume();
// Writes the roof volume and the room volume as they stand, and their sum
// as the total, into the volume panel in the normal colours.
void write_volume_panel();
// Computes the roof volume anew, writes the panel and shows the pending
// message.
void show_volumes();
