// Saving a data set to its data file and loading it again.
#pragma once

void save_data_file(const char* name);
void load_data_file(const char* name);
