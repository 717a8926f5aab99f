// The file menu: the data-set name, save, load, delete, directory listing.
#pragma once

#include <cstdint>

void file_menu();
// 1 when the name was confirmed with Enter, 0 when left with Esc.
int16_t enter_file_name(char* name);
void delete_data_file(const char* name);
