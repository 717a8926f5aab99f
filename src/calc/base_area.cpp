#include "calc/base_area.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
void height_area_menu() { show_message(MSG_NORMAL, "Funktion in TIRK Version 1.0 nicht möglich."_cp); }
void enter_base_plane() {}
void show_base_plane() { show_message(MSG_NORMAL, state.message_text); }
void enter_base_height() {}
void show_base_height() {}
void compute_room_volume() {}
