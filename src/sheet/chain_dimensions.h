// The chain dimensions (Kettenmaße) of the plan: along each side of the
// plan's rectangle, where the outline steps back or a dormer stands, the
// distances between the corners seen from that side, as a row of pieces
// from one end of the overall dimension to the other.
#pragma once

#include <vector>

#include "sheet/geometry.h"
#include "sheet/sheet_input.h"

// The four sides of the plan's rectangle, +Y being north.

// The stops of a side's chain in metres along the side (X for south and
// north, Y for east and west), lowest first, the first and the last the
// ends of the overall dimension. The corners are the ends of the eaves
// (Traufe, Pultfirst, Dachrand) and the feet of the verges (Ortgang) that
// the side sees: no edge of the roof runs between the corner and the side,
// straight across, at the corner's height or above it. A corner that stands
// over another edge (a half-hip's eave over its gable wall) is none. Stops within half a
// centimetre are one. Empty where the side has only one piece, as a
// rectangle's sides have, for the overall dimension says all, and for a
// roof the check found open, bent or turned, whose edges' kinds are unsure.
std::vector<double> chain_stops(const SheetInput& input, PlanSide side);

// Which sides of the plan have a chain, for the room kept beside the plan.
PlanChains plan_chains(const SheetInput& input);
