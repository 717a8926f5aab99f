// The roof as CAD and 3-D programs take it: its planes as triangles and the
// edges of the plan as lines, each on a layer named by its kind, in metres.
#pragma once

#include <string>
#include <vector>

#include "roof/plane_measure.h"
#include "roof/roof_tables.h"

// A layer: its name and its colour in the CAD palette (the AutoCAD Color
// Index, 1 to 255), which every DXF reader knows.
struct CadLayer {
    std::string name;
    int colour;
};

// One triangle of a plane, its corners in the plane's order (the outward
// side, where the plane is listed counter-clockwise from outside).
struct CadFace {
    Point corners[3];
    std::string layer;
    int plane;            // the plane's number, 0 for a face of no plane
    bool diagonal[3];     // the edge from corner k to corner k + 1 (the third back to the first) runs inside the plane
};

// One edge, from corner to corner.
struct CadLine {
    Point from;
    Point to;
    std::string layer;
};

struct CadModel {
    std::vector<CadLayer> layers;  // every layer that a face or line names, in the order first named
    std::vector<CadFace> faces;
    std::vector<CadLine> lines;
};

// The numbers of a plane's list that name points, in list order, without a
// number that repeats the one before it, and without a last one that
// repeats the first.
std::vector<int16_t> plane_corner_numbers(const RoofTables& roof, const Plane& plane);
// Those corners' places.
std::vector<Point> plane_polygon(const RoofTables& roof, const Plane& plane);

// Cuts a polygon into triangles that cover it: ear by ear in the plane of
// the polygon, so that a plane with a re-entrant corner (an L-shaped base)
// is covered without overlap; a polygon that crosses itself is cut as a fan
// from its first corner. Fewer than three corners give none. Each triangle
// is three indices into the polygon, in its order.
std::vector<int> triangulate(const std::vector<Point>& polygon);

// Adds the triangles of plane `plane` on `layer`, each edge that is not a
// side of the polygon marked as a diagonal.
void add_plane_faces(CadModel& model, const std::vector<Point>& polygon, const CadLayer& layer, int plane);
// Adds an edge on `layer`.
void add_line(CadModel& model, const Point& from, const Point& to, const CadLayer& layer);
