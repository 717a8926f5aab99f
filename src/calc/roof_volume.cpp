#include "calc/roof_volume.h"
#include "app/program_state.h"
#include "platform/cp437.h"
#include "ui/message_line.h"
// Not built yet: the command answers that it is not available.
double triple_product(const Point&, const Point&, const Point&) { return 0.0; }
void compute_roof_volume() {}
void show_volumes() { show_message(MSG_NORMAL, "Funktion in TIRK Version 1.0 nicht möglich."_cp); }
