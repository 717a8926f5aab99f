// Cutting a plane of the roof body into pieces that a data file holds: each
// piece's text fits a plane line and its corners, in whole centimetres, lie
// within the check's centimetre of one plane.
#pragma once

#include <string>
#include <vector>

#include "roof/roof_tables.h"

// A corner in whole centimetres.
struct CentimetreCorner {
    long long x;
    long long y;
    long long z;
};

// The pieces of the polygon `corners` (indices into `points`, numbered from
// 1 in the plane text) in its own order and orientation: the polygon itself
// when it fits, else cut along diagonals between its corners, the cut that leaves
// the roundest pieces first, until every piece's text fits a plane line and,
// with `flat`, the check finds every piece flat whichever of its corners it
// would blame. A piece that cannot be cut (no diagonal inside it) is handed
// back as it is.
std::vector<std::vector<int>> plane_pieces(const std::vector<CentimetreCorner>& points, const std::vector<int>& corners,
                                           bool flat);

// Takes out of the polygon every corner at which it turns back along
// itself (the next corner within the check's centimetre of the edge coming
// in, or the one before within it of the edge going out): a sliver that
// rounding made no wider than the check's centimetre. The check takes the
// neighbours' edges along it as split at the corners that lie on them, so
// the body stays closed. Empties a polygon left with fewer than 3 corners.
void drop_spikes(const std::vector<CentimetreCorner>& points, std::vector<int>& corners);

// The polygon in loops that do not touch themselves: where a corner lies
// within the check's centimetre of one of the polygon's own edges (but for
// its neighbours'), the check takes the polygon to come back through that
// corner; it is cut there into the two loops the corner closes, spikes
// dropped. A face that rounding pinched to less than a centimetre so
// becomes two pieces meeting at the corner.
std::vector<std::vector<int>> split_where_touching(const std::vector<CentimetreCorner>& points,
                                                   const std::vector<int>& corners);

// Puts into each polygon's edges that no other polygon runs back along the
// corners of the others that lie within the check's centimetre of them
// (farther than it from the edge's ends), in order along the edge. The
// check takes such an edge as split there (a T-joint) anyway; listed, the
// joint closes the body exactly, so that its volume does not depend on
// where the coordinates have their origin. A polygon whose text would grow
// too long for a plane line stays as it is.
void add_joints(const std::vector<CentimetreCorner>& points, std::vector<std::vector<int>>& polygons);

// The plane text of point numbers (indices + 1) joined by commas.
std::string plane_text_of(const std::vector<int>& corners);
