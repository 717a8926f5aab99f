#include "storage/file_menu.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
void file_menu() { show_message(MSG_NORMAL, "Funktion in TIRK Version 1.0 nicht möglich."_cp); }
int16_t enter_file_name(char*) { return 0; }
void delete_data_file(const char*) {}
void list_data_files() {}
