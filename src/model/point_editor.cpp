#include "model/point_editor.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
void point_editor() { show_message(MSG_NORMAL, "Funktion in TIRK Version 1.0 nicht möglich."_cp); }
void edit_coordinate() {}
