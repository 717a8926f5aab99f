// The roof worked out from its outline (Dachausmittlung): the body a
// carpenter draws over the outline, written into the point and plane tables.
//
// In plain words:
// - Every pitched side is the eave of one roof face rising inwards at its
//   pitch. A face ends where it meets its neighbours: hips over convex
//   corners, valleys over concave ones, ridges where opposite faces meet.
//   This is the weighted straight skeleton of the outline.
// - A gable side does not move: its face is an upright wall whose top is the
//   verge of the faces beside it. A half-hip side is such a wall up to its
//   height above the eaves; above it a hip face rises at the side's pitch,
//   and the wall's top is that face's (short) eave.
// - Where two sides in one line move at different speeds after the outline
//   has closed in (a flat face behind a steep one, a gable set back from an
//   eave), the faster one runs over the slower: the slower face ends in a
//   level edge along their line.
// - The body is closed: roof faces, walls and the base at eave height, each
//   listed counter-clockwise seen from outside. The outline may run either
//   way round.
// - Every coordinate is rounded to the nearest whole centimetre; points of
//   the skeleton that round to one centimetre are one point, and so are
//   two inside the roof a centimetre apart each way in plan (one event
//   that the outline's rounded corners part a little); heights of one
//   event are rounded alike. A plane whose text would be longer than a
//   plane line or that the check finds bent by rounding beyond its
//   centimetre is cut along a diagonal between two of its corners into
//   pieces lying in its plane (the take-off joins them again as one face,
//   the seam a Stoss), until each piece fits and is flat; a plane the check
//   finds flat is not cut for flatness, since thin pieces of it would tilt
//   against each other. Before a bent plane is cut, its corners inside the
//   roof may move to another whole centimetre close to their exact place
//   and to the planes of their faces, where that leaves fewer planes bent
//   (a point of a wall's top only along the wall's line, leaning the wall
//   no more than a third of a degree).
//   A piece that rounding pinched so that one of its corners lies within
//   the check's centimetre of one of its own edges is cut there into the
//   two loops that corner closes.
//   A half-hip's hip face that lies, all of it, within the check's
//   centimetre of its wall's top (the faces beside it meet just above the
//   wall) has no width to write: the wall ends in their ridge.
//   Every seam between pieces of one face must be a Stoss to the take-off.
//   A face a centimetre high that rounding tilts past its neighbour would
//   turn a hip into a valley: a corner inside the roof may move in the same
//   way to the centimetre where every seam between two faces folds as the
//   faces' exact planes do, and a seam the take-off names a hip, ridge or
//   valley against them refuses the roof.
//   The check is never loosened. The
//   tables are checked before they are handed back: a roof the check would
//   find fault with is refused.
#pragma once

#include <string>

#include "roof/roof_outline.h"
#include "roof/roof_tables.h"

// Why an outline gives no roof, first found first.
enum OutlineRoofProblem {
    OUTLINE_ROOF_BUILT,           // no problem: the tables hold the roof
    OUTLINE_TOO_FEW_CORNERS,      // fewer than 3 corners, or not one side per corner
    OUTLINE_BAD_NUMBER,           // a coordinate, height or pitch that is no finite number
    OUTLINE_OUT_OF_RANGE,         // a corner or the eaves beyond a data file's column
    OUTLINE_BAD_PITCH,            // `side`: a pitch not above 0 and below 90 degrees
    OUTLINE_BAD_HALF_HIP,         // `side`: a half-hip height not above 0
    OUTLINE_DOUBLE_CORNER,        // `side` and `other`: corners at one point
    OUTLINE_SHORT_SIDE,           // `side`: no longer than the centimetre within which the check
                                  // takes two points for one
    OUTLINE_SIDES_TOUCH,          // `side` and `other`: sides that cross or touch, or come
                                  // within a centimetre of each other's corners
    OUTLINE_ALL_GABLES,           // no side carries a roof face
    OUTLINE_COLLINEAR_PITCHES,    // `side` and `other`: sides in one line with different pitches
    OUTLINE_UNSOLVED,             // the skeleton could not be followed to its end
    OUTLINE_HEIGHT_OUT_OF_RANGE,  // the roof rises beyond a data file's column
    OUTLINE_TOO_FLAT,             // a point of the roof other than the corners lies within the
                                  // check's centimetre of the eaves' height: it would touch the base
    OUTLINE_FACE_TOO_NARROW,      // `side`: its roof face or wall is narrower than a centimetre and
                                  // vanishes in the rounding (a side almost in line with one of another
                                  // pitch, a half-hip's wall lower than a centimetre)
    OUTLINE_TOO_MANY_POINTS,      // the body needs more than MAX_POINTS points
    OUTLINE_TOO_MANY_PLANES,      // the body needs more than MAX_PLANES planes
    OUTLINE_WALL_LEANS,           // `side`: its wall is so low on so slanting a line that no point
                                  // in whole centimetres keeps it within the take-off's degree of upright
    OUTLINE_NOT_WRITABLE,         // the body rounded to centimetres would not pass the check or the
                                  // take-off would not name it as built
    OUTLINE_NO_MEMORY,            // a record could not be allocated
};

struct OutlineRoofResult {
    OutlineRoofProblem problem;
    int side;            // the side concerned (index into the outline as given), or -1
    int other;           // the second side or corner concerned, or -1
    std::string reason;  // a short German text in code page 437; empty when built
};

// Whether the outline can be worked out at all: the corners, sides and
// numbers, as the outline reader checks them too. OUTLINE_ROOF_BUILT when
// nothing is wrong with it.
OutlineRoofResult check_outline(const Outline& outline);

// Empties `roof` and fills it with the roof body over `outline`; on refusal
// the tables are left empty.
OutlineRoofResult build_outline_roof(const Outline& outline, RoofTables& roof);
