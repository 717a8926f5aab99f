/*
 * Defines the shared state record and resets its base and volume values.
 */
#include "ui/program_state.h"

ProgramState state;

void forget_base_and_volumes() {
    state.base_plane = 0;
    state.base_height = 0.0;
    state.roof_volume = 0.0;
    state.room_volume = 0.0;
    state.total_volume = 0.0;
}
