// The point and plane tables: stepping, growing and deleting, each operation
// reporting where the user now stands through message_text.
#pragma once

#include <cstddef>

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

// Gives back every record of both tables (used at start-up).
void release_all_records();

// Where new records come from: zero-filled memory, or nullptr when none is
// left. Tests replace it to make an allocation fail.
extern void* (*allocate_record)(std::size_t size);
