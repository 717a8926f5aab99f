// The roof volume from the planes.
#pragma once

#include "roof/roof_tables.h"

// The warning that comes with a roof volume when a plane has no points.
inline constexpr char EMPTY_PLANE_WARNING[] = "Es sind keine Punkte vorhanden!";

struct RoofVolume {
    double volume;     // cubic metres
    bool empty_plane;  // a plane has no points: EMPTY_PLANE_WARNING belongs to the volume
};

double triple_product(const Point& a, const Point& b, const Point& c);
RoofVolume roof_volume(const RoofTables& roof);
