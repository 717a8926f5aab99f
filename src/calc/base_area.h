// Base plane, height and room volume: the height and area menu.
#pragma once

void height_area_menu();
void compute_room_volume();
