// The height and area menu: base plane and height, and with them the room
// volume.
#pragma once

void height_area_menu();
