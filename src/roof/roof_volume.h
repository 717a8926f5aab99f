// The roof volume from the planes.
#pragma once

#include <string>

#include "roof/roof_tables.h"

// The warning that comes with a roof volume when a plane has no points.
inline constexpr char EMPTY_PLANE_WARNING[] = "Es sind keine Punkte vorhanden!";

struct RoofVolume {
    double volume;     // cubic metres
    bool empty_plane;  // a plane has no points: EMPTY_PLANE_WARNING belongs to the volume
};

double triple_product(const Point& a, const Point& b, const Point& c);
RoofVolume roof_volume(const RoofTables& roof);

// A volume in cubic metres as the volume panel of the full screen shows it:
// two decimals and a full stop, rounded as the panel has always rounded,
// by the C library's printf of the binary value (0.125 gives 0.12, -0.125
// gives -0.12, 1.125 gives 1.12; the command-line forms and the sheet
// round half up through figure_text), right-
// aligned in `width` characters with a blank for the sign of a positive
// value; width 0 gives the digits alone, without that blank.
std::string volume_text(double volume, int width);
// The width of a roof or room volume as the volume panel and the check of
// the command line show it, in characters.
inline constexpr int VOLUME_FIELD_WIDTH = 10;
