// The figures of one plane that a roofer buys and bills by: its true area,
// its area in plan, its pitch, the direction it falls to and its rafter
// length, and whether it is a roof plane, a wall or a floor.
#pragma once

#include <cstdint>
#include <vector>

#include "roof/plane_measure.h"
#include "roof/roof_tables.h"

// The angles that sort planes, in degrees. A plane within WALL_DEGREES of
// upright is a wall, whichever way it leans: a surveyed wall leaning 2° out
// or in is still the wall. A roof plane of at most FLAT_ROOF_DEGREES is a
// flat roof (Flachdach), as the rules for flat roofs draw the line: it has
// no rafter length, and its free edges are the roof's rim (Dachrand). A
// roof plane within SQUARE_DEGREES of level falls nowhere; two planes whose
// fold is less than SQUARE_DEGREES lie in one plane.
constexpr double WALL_DEGREES = 5.0;
constexpr double FLAT_ROOF_DEGREES = 5.0;
constexpr double SQUARE_DEGREES = 1.0;

enum PlaneKind : int16_t {
    PLANE_ROOF,   // faces upward: a sloped or flat roof plane ("Dachfläche")
    PLANE_WALL,   // upright, within WALL_DEGREES ("Wand")
    PLANE_FLOOR,  // faces downward beyond WALL_DEGREES: the base, or the underside of an overhang ("Boden")
};

struct PlaneFigures {
    int16_t number;
    PlaneKind kind;
    double area;           // square metres, the true area
    double plan_area;      // square metres, projected onto the base (X-Y)
    double pitch;          // degrees from level: 0 level, 90 upright
    double pitch_percent;  // rise per run times 100; < 0 for a wall, which has none
    double fall;           // degrees clockwise from +Y (north) toward which the plane falls; < 0 for none
    double rafter;         // metres along the line of fall from its lowest to its highest point; < 0 for none,
                           // as for a flat roof
    Point unit_normal;   // outward when the plane is listed counter-clockwise seen from outside
};

// The figures of every plane of at least three points that spans an area,
// in plane order. Numbers that name no point are passed over.
std::vector<PlaneFigures> plane_figures(const RoofTables& tables);

// The figures of an outline of the given Newell normal (not of zero length)
// through the corners: a plane's, or a face's of several pieces, whose
// normal is the sum of theirs.
PlaneFigures figures_of_outline(int16_t number, const Point& n, const std::vector<const Point*>& corners);

// Whether a roof plane has a line of fall (a flat roof of 2 % has one).
inline bool is_sloped(const PlaneFigures& plane) { return plane.kind == PLANE_ROOF && plane.fall >= 0.0; }
// Whether a plane is a flat roof: a roof plane of at most FLAT_ROOF_DEGREES.
inline bool is_flat_roof(const PlaneFigures& plane) {
    return plane.kind == PLANE_ROOF && plane.pitch <= FLAT_ROOF_DEGREES;
}

// The German name of the kind, in code page 437.
const char* plane_kind_name(PlaneKind kind);
// The German name of the plane as the take-off lists it: "Flachdach" for a
// flat roof, else the name of its kind.
const char* plane_name(const PlaneFigures& plane);
