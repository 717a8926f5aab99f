/*
 * Bundles the state's table pointers with copies of their current counts.
 */
#include "calc/roof_tables.h"

#include "core/program_state.h"

RoofTables current_tables() {
    return RoofTables{state.points, state.point_count, state.planes, state.plane_count};
}
