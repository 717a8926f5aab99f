// Base plane, height and room volume: the height and area menu.
#pragma once

void height_area_menu();
void enter_base_plane();
void show_base_plane();
void enter_base_height();
void show_base_height();
void compute_room_volume();
