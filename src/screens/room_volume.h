// The room volume below the roof, from the base plane and its height.
#pragma once

// Computes the room volume of the base plane and the height into the state
// record and shows the volumes; a base plane that is no plane, or whose
// corners lie at different heights, gives a room volume of 0 and says why.
void compute_room_volume();
