// The file menu: the data-set name, save, load, delete, directory listing.
#pragma once

#include <cstdint>

void file_menu();
// Lets the user type the data set's name into `name` (room for NAME_WIDTH
// characters and the terminator); true when it was confirmed with Enter,
// false when left with Esc.
bool enter_file_name(char* name);
void delete_data_file(const char* name);
