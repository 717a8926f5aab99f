#include "storage/data_file.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
void save_data_file(const char*) {}
void load_data_file(const char*) {}
