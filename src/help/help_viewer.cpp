#include "help/help_viewer.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
void help_menu() { show_message(MSG_NORMAL, "Funktion in TIRK Version 1.0 nicht möglich."_cp); }
void show_help_page(const char*) { show_message(MSG_NORMAL, "Keine Hilfe verfügbar."_cp); }
