// The two fields of the base plane: its number and the height of the room
// below it.
#pragma once

// Reads the base plane's number in its field up to Enter and shows it.
void enter_base_plane();
void show_base_plane();
// Reads the height in its field up to Enter and shows it.
void enter_base_height();
void show_base_height();
