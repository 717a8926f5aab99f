// The edited point and plane tables (roof/table_steps.h): stepping, growing
// and deleting, each operation reporting where the user now stands through
// message_text and marking the data set changed where it changed it.
#pragma once

void append_point();
void next_point();
void previous_point();
void delete_point();
void append_plane();
void next_plane();
void previous_plane();
void delete_plane();

// Empty a table by deleting its last record until none is left; each
// deletion leaves its message as delete_point and delete_plane do.
void delete_all_points();
void delete_all_planes();

// Gives back every record of both tables and leaves them empty.
void release_all_records();
