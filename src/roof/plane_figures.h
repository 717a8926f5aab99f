// The figures of one plane that a roofer buys and bills by: its true area,
// its area in plan, its pitch, the direction it falls to and its rafter
// length, and whether it is a roof plane, a wall or a floor.
#pragma once

#include <cstdint>
#include <vector>

#include "roof/plane_measure.h"
#include "roof/roof_tables.h"

// A plane whose pitch lies within this many degrees of 90 is a wall; a roof
// plane within this many degrees of level is flat and falls nowhere.
constexpr double SQUARE_DEGREES = 1.0;

enum PlaneKind : int16_t {
    PLANE_ROOF,   // faces upward: a sloped or flat roof plane ("Dachfläche")
    PLANE_WALL,   // upright, within SQUARE_DEGREES ("Wand")
    PLANE_FLOOR,  // faces downward: the base, or the underside of an overhang ("Boden")
};

struct PlaneFigures {
    int16_t number;
    PlaneKind kind;
    double area;           // square metres, the true area
    double plan_area;      // square metres, projected onto the base (X-Y)
    double pitch;          // degrees from level: 0 level, 90 upright
    double pitch_percent;  // rise per run times 100; < 0 for a wall, which has none
    double fall;           // degrees clockwise from +Y (north) toward which the plane falls; < 0 for none
    double rafter;         // metres along the line of fall from its lowest to its highest point; < 0 for none
    Point unit_normal;   // outward when the plane is listed counter-clockwise seen from outside
};

// The figures of every plane of at least three points that spans an area,
// in plane order. Numbers that name no point are passed over.
std::vector<PlaneFigures> plane_figures(const RoofTables& tables);

// Whether a roof plane is sloped, not flat (it has a line of fall).
inline bool is_sloped(const PlaneFigures& plane) { return plane.kind == PLANE_ROOF && plane.fall >= 0.0; }

// The German name of the kind, in code page 437.
const char* plane_kind_name(PlaneKind kind);
