// What a roofer reads off each roof plane in the plan: its number, its pitch,
// its true area and an arrow pointing the way it falls. The figures are the
// take-off's (roof/plane_figures.h), so the plan and the quantities agree.
// A face typed in pieces is labelled once, on its largest piece, with its
// name (F1) and the face's figures; its other pieces carry their numbers.
// The label stands well inside its face, clear of every line and text
// (face_labels.h); where it does not fit, the figures are left to the table
// of planes and the number stands alone, or outside with a leader.
#pragma once

#include <string>

#include "page/page.h"
#include "roof/plane_figures.h"
#include "sheet/geometry.h"
#include "sheet/sheet_input.h"

// From the label's centre: the baselines of the number, pitch and area; and
// the arrow of fall, in millimetres of paper.
constexpr double PLAN_NUMBER_LIFT = 1.4;     // the number's baseline above the middle
constexpr double PLAN_PITCH_DROP = 1.4;      // the pitch's baseline below it
constexpr double PLAN_AREA_DROP = 4.1;       // the area's baseline below it
constexpr double FALL_ARROW_LENGTH = 5.0;    // the arrow's length where it fits
constexpr double PLANE_NUMBER_SIZE = 2.8;    // the type of a plane's number, as the style's .planeno has it
constexpr double FIGURE_SIZE = 2.55;         // and of its pitch and area, as .figure has it
constexpr double FALL_ARROW_HEAD = 1.2;      // length of its head
constexpr double FALL_ARROW_HEAD_HALF = 0.5; // half the width of its head

// "36.9°" and "30.00 m²".
std::string pitch_text(double degrees);
std::string area_text(double square_metres);

// Number, pitch, area and (where it falls) the arrow on every roof plane of
// the plan and on every plane listed the wrong way round; walls and floors
// get none, as they have no pitch a roofer lays.
void write_plan_marks(Page& out, const SheetInput& input, const ViewPlacement& placement);
