// The roof for CAD and 3-D programs: a DXF drawing (release 12, ASCII, the
// oldest form every reader takes) and a Wavefront OBJ of the planes.
#pragma once

#include <string>

#include "cad/cad_model.h"

// The model as a DXF document: the layers in a table of their own with
// their colours, every face as a 3DFACE (a triangle repeats its last corner,
// as DXF has it) with its diagonals hidden, the faces of each plane in a
// block of their own (EBENE_1, ...) inserted once, every line as a LINE;
// coordinates in metres.
std::string dxf_document(const CadModel& model);

// The roof's planes as a Wavefront OBJ document: every point of the roof as
// a vertex, in the order of its number, and every plane with three corners
// or more as triangles of those vertices that cover it exactly, in its own
// group, named after the plane and the layer of its kind. Metres, Z up.
std::string obj_document(const RoofTables& roof, const std::vector<std::string>& plane_layers);
