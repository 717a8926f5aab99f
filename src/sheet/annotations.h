// What is written beside the plan and the elevations, in the room each view
// keeps around its drawing (annotation_room): the footprint's overall
// dimensions beside the plan, and under each elevation a ground line with
// level marks for the eaves and ridges beside it.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"
#include "sheet/sheet_input.h"

// Paper millimetres of the dimension lines.
inline constexpr double MEASURE_SIZE = SMALLEST_SANS_SIZE;          // the type of figures and heights, as .measure has it
// A dimension line stands DIMENSION_DISTANCE beside the roof, but no farther
// out than its offset beside the drawing rectangle, which the view's
// annotation room has room for.
inline constexpr double DIMENSION_DISTANCE = 5.0;
inline constexpr double DIMENSION_OFFSET = 3.8;      // the width's dimension line below the drawing rectangle: a point label fits above it
inline constexpr double DEPTH_OFFSET = 2.0;          // the depth's dimension line right of it
inline constexpr double EXTENSION_GAP = 1.0;         // between the roof and the start of an extension line
inline constexpr double EXTENSION_OVERSHOOT = 1.5;   // extension lines beyond the dimension line
inline constexpr double DIMENSION_OVERSHOOT = 1.5;   // the dimension line beyond its extension lines
inline constexpr double TICK_HALF = 0.9;             // half an oblique tick, along each axis (45 degrees)
inline constexpr double FIGURE_GAP = 0.7;            // between a dimension line and its figure
inline constexpr double CAP_HEIGHT = SANS_CAP_HEIGHT; // of a digit, by type size: centres a figure on a line
// The chains of the plan: of each side where the outline steps, nearest
// the roof. Under and right of the roof a chain takes the place of the
// overall dimension, which moves out beyond the chain's figures (above a
// line across, beside an upright one); above and left of the roof it
// stands CHAIN_DISTANCE out.
inline constexpr double CHAIN_DISTANCE = 3.5;
inline constexpr double TEXT_ASCENT = 0.95;          // a type's accented capitals above its baseline, by type size
inline constexpr double TEXT_HEIGHT = 1.19;          // and down to its descenders
inline constexpr double WIDEST_FIGURE = 3.4;         // "999.99" in ems, with the slack of a viewer's wider type
inline constexpr double FIGURE_CLEARANCE = 0.4;      // between a chain's figure and the next line out
// From a chain across to the overall dimension beyond it: the overall's
// figure clear of the chain's extension lines.
inline constexpr double ACROSS_CHAIN_SPACING =
    EXTENSION_OVERSHOOT + FIGURE_GAP + TEXT_ASCENT * MEASURE_SIZE + FIGURE_CLEARANCE;
// From an upright chain to the overall dimension beyond it: the chain's figures between.
inline constexpr double UPRIGHT_CHAIN_SPACING = FIGURE_GAP + WIDEST_FIGURE * MEASURE_SIZE + FIGURE_CLEARANCE;
// The room the chains above and left of the roof take beyond its rectangle.
inline constexpr double CHAIN_ROOM_ABOVE = CHAIN_DISTANCE + FIGURE_GAP + TEXT_ASCENT * MEASURE_SIZE + FIGURE_CLEARANCE;
inline constexpr double CHAIN_ROOM_LEFT = CHAIN_DISTANCE + FIGURE_GAP + WIDEST_FIGURE * MEASURE_SIZE;

// Paper millimetres of the elevations' marks.
// Where the roof fills its rectangle, the ground line's ends, the dimension
// lines' overshoot and the top mark's height reach into the frame's padding
// by at most 1.75 mm; the room beside the rectangle holds the rest.
inline constexpr double GROUND_OVERHANG = 1.5;       // the ground line beyond the roof at each end
inline constexpr double LEVEL_GAP = 0.8;             // from the ground line's end, or at most the drawing rectangle, to the marks
inline constexpr double LEVEL_TRIANGLE_HALF = 0.9;   // half the width of its triangle, at the line's start
inline constexpr double LEVEL_TRIANGLE_HEIGHT = 1.5; // and its height above the line, tip on the level
inline constexpr double LEVEL_TEXT_GAP = 0.4;        // from the triangle to the height, which stands on the line
inline constexpr double LEVEL_TEXT_LIFT = 0.35;      // the height's baseline above the line
inline constexpr double LEVEL_SPACING = MEASURE_SIZE + 0.4; // the least distance of two marks, so their heights do not touch

// "10.00": a length in metres as dimension lines carry it.
std::string dimension_text(double metres);
// A height as level marks carry it: Z of the data, whose zero is the level
// ±0.00 the user measured from, so that a roof set on walls of 2.50 m has
// its eaves at "+2.50" even where its drawing starts at the eaves.
std::string level_text(double z);

// The heights of the marks of the elevations, in metres of Z, lowest first:
// the lowest point of the roof (the ground), then each height of an eave
// (Traufe), of a ridge (First, Pultfirst), of a level break of slope (Knick,
// a mansard's) and the highest point of all (an apex) that differs from the
// others at centimetres. Empty for a roof without points.
std::vector<double> level_heights(const SheetInput& input);

// The plan's width in X below the roof and its depth in Y at its right,
// each with extension lines, oblique ticks and its figure, and the chain
// dimensions of its four sides (chain_dimensions.h) nearer the roof.
void write_plan_dimensions(Page& out, const SheetInput& input, const ViewPlacement& placement, const Rect& frame);

// An elevation's ground line and, right of the roof (past the ground line,
// at most LEVEL_GAP past the drawing rectangle), a level mark for each
// height of level_heights: in a first column where it keeps LEVEL_SPACING
// from the marks below it, else in a second column right of it where the
// frame has room and it keeps that spacing there, else none.
void write_elevation_levels(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement,
                            const Rect& frame);
