#include "roof/outline_roof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "platform/cp437.h"
#include "roof/outline_shape.h"
#include "roof/outline_skeleton.h"
#include "roof/plane_flatness.h"
#include "roof/plane_pieces.h"
#include "roof/plane_text.h"
#include "roof/quantities.h"
#include "roof/roof_check.h"
#include "roof/table_steps.h"

namespace {

// Heights of the skeleton closer than this are one height: they come from
// one event, reached along different ways of arithmetic.
constexpr double SAME_HEIGHT = 1e-6;
// How far, in centimetres, a point of a wall's top may move in plan to stay
// close to its wall's line: a little more than plain rounding moves it.
constexpr double WALL_MOVE = 0.8;
// How far it may move when that leans a low wall by more than WALL_LEAN.
constexpr double LOW_WALL_MOVE = 1.5;
// A lean of a third of the degree within which a gable wall counts as
// upright here (WALL_UPRIGHT_DEGREES), as its tangent.
constexpr double WALL_LEAN = 0.0058178298109553;
// A lean of a quarter of a degree, as its tangent: a point of a wall's top
// that leans the wall no more may stay nearer its exact place than the
// point nearest the wall's line, which keeps the roof faces beside it flat.
constexpr double WALL_NEAR_LEAN = 0.004363350820701567;
// A gable wall stands upright within this angle, however the take-off,
// which also takes surveyed walls leaning a few degrees, names it.
constexpr double WALL_UPRIGHT_DEGREES = 1.0;
// How far, in centimetres, a corner moved to unbend a plane may lie off
// the planes of its faces: no farther than rounding alone may put it (half
// a centimetre cube's diagonal); and how often the bent pieces are gone
// over.
constexpr double UNBEND_OFF = 0.87;
// How far, in centimetres, such a corner may lie from its exact place.
constexpr double NODE_MOVE = 1.5;
constexpr int UNBEND_ROUNDS = 1;
// Of the places such a corner may take, the flattest this many are put to
// the check, which is dear to ask.
constexpr std::size_t PLACES_WEIGHED = 6;
// How far moving a corner to unbend one plane may turn a face's piece from
// the face's exact plane: 15 degrees, as its cosine (the program on the
// terminal calls no arc cosine of the math library).
constexpr double FACE_TURN_COSINE = 0.9659258262890683;
// Centimetres within which every corner of a half-hip's hip face lies of
// its wall's top for it to have no width.
constexpr double TINY_FACE = 1.0;
// The square of the distance, in centimetres, within which two points of
// the roof inside the outline are one point: a centimetre each way in plan.
constexpr long long ONE_EVENT = 2;
// The largest number of hundredths a point column holds.
constexpr long long COLUMN_LIMIT = 32767;

OutlineRoofResult refusal(OutlineRoofProblem kind, int side, int other, const char* format) {
    char text[120];
    std::snprintf(text, sizeof text, format, side + 1, other + 1);
    return OutlineRoofResult{kind, side, other, text};
}

// The outline counter-clockwise: `order[k]` is the corner of the outline as
// given that stands at place k, and side k runs from place k to k + 1.
struct Turned {
    std::vector<CentimetrePoint> corners;
    std::vector<OutlineSide> sides;
    std::vector<int> given_side;  // the side of the outline as given that side k is
};

Turned counter_clockwise(const Outline& outline) {
    Turned t;
    t.corners = centimetre_corners(outline);
    const std::size_t n = t.corners.size();
    long long twice_area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const CentimetrePoint &a = t.corners[i], &b = t.corners[(i + 1) % n];
        twice_area += a.x * b.y - b.x * a.y;
    }
    t.sides = outline.sides;
    for (std::size_t i = 0; i < n; ++i) t.given_side.push_back(static_cast<int>(i));
    if (twice_area < 0) {
        std::reverse(t.corners.begin(), t.corners.end());
        // The side from place k to k + 1 is the side given from corner
        // n - 2 - k to n - 1 - k, run the other way.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t given = (2 * n - 2 - k) % n;
            t.sides[k] = outline.sides[given];
            t.given_side[k] = static_cast<int>(given);
        }
    }
    return t;
}

Skeleton skeleton_of(const Turned& t) {
    const std::size_t n = t.corners.size();
    std::vector<SkeletonCorner> corners;
    std::vector<SkeletonSide> sides;
    for (std::size_t i = 0; i < n; ++i) {
        const CentimetrePoint &a = t.corners[i], &b = t.corners[(i + 1) % n];
        corners.push_back(SkeletonCorner{a.x / 100.0, a.y / 100.0, b.x - a.x, b.y - a.y});
        const OutlineSide& s = t.sides[i];
        const double run = s.kind == SIDE_GABLE ? 0.0 : 1.0 / std::tan(s.pitch_degrees * M_PI / 180.0);
        if (s.kind == SIDE_HALF_HIP) sides.push_back(SkeletonSide{0.0, s.half_hip_height, run});
        else sides.push_back(SkeletonSide{run, HUGE_VAL, run});
    }
    return weighted_skeleton(corners, sides);
}

// The heights of the skeleton's nodes with those of one event made equal.
std::vector<double> joined_heights(const std::vector<SkeletonNode>& nodes) {
    std::vector<std::size_t> order(nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return nodes[a].h < nodes[b].h; });
    std::vector<double> heights(nodes.size());
    double group = 0.0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double h = nodes[order[k]].h;
        if (k == 0 || h - nodes[order[k - 1]].h > SAME_HEIGHT) group = h;
        heights[order[k]] = group;
    }
    return heights;
}

struct Plan {
    long long x;
    long long y;
};

// The whole centimetre for a point of a wall's top, `height` centimetres
// above the eaves: of those no farther than WALL_MOVE, the nearest to the
// exact point among those that lean the wall by no more than
// WALL_NEAR_LEAN, else the one nearest to the wall's line, so that
// rounding leans the wall least; where that still leans the wall by more
// than WALL_LEAN (a low point close to the foot), the same among those no
// farther than LOW_WALL_MOVE.
Plan nearest_on_line(const Turned& t, int side, double x, double y, double height) {
    const CentimetrePoint& a = t.corners[static_cast<std::size_t>(side)];
    const CentimetrePoint& b = t.corners[(static_cast<std::size_t>(side) + 1) % t.corners.size()];
    const long long dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    const Plan nearest{std::lround(x), std::lround(y)};
    Plan best = nearest;
    const double lean = height * WALL_LEAN, upright = height * WALL_NEAR_LEAN;
    for (double reach : {WALL_MOVE, LOW_WALL_MOVE}) {
        double best_off = -1.0, best_move = 0.0;
        for (long long cx = nearest.x - 2; cx <= nearest.x + 2; ++cx)
            for (long long cy = nearest.y - 2; cy <= nearest.y + 2; ++cy) {
                const double off = static_cast<double>(std::llabs(dx * (cy - a.y) - dy * (cx - a.x))) / length;
                const double move = std::hypot(static_cast<double>(cx) - x, static_cast<double>(cy) - y);
                if (move > reach) continue;
                // Of the places that lean the wall no more than
                // WALL_NEAR_LEAN, the nearest to the exact point; else the
                // nearest to the line.
                const bool better = best_off < 0 || (off <= upright ? best_off > upright || move < best_move
                                                                 : off < best_off || (off == best_off && move < best_move));
                if (better) {
                    best = Plan{cx, cy};
                    best_off = off;
                    best_move = move;
                }
            }
        if (best_off <= lean) break;
    }
    return best;
}

// The plane of a roof face in centimetres: its height over the eaves is
// `base` + `slope` times the distance inwards from the line of its side.
struct FacePlane {
    CentimetrePoint from;  // the side's first corner
    double ux;             // the side's unit direction
    double uy;
    double base;
    double slope;
    double cosine;  // of the pitch: turns a height off the plane into a distance
};

double off_plane(const FacePlane& f, double x, double y, double z) {
    const double inwards = f.ux * (y - static_cast<double>(f.from.y)) - f.uy * (x - static_cast<double>(f.from.x));
    return std::fabs(z - f.base - f.slope * inwards) * f.cosine;
}

// The exact plane of a roof face of the skeleton (not a wall, not a level
// roof), in centimetres above the eaves.
FacePlane face_plane_of(const SkeletonFace& face, const Turned& t) {
    const std::size_t side = static_cast<std::size_t>(face.side);
    const CentimetrePoint &a = t.corners[side], &b = t.corners[(side + 1) % t.corners.size()];
    const double length = std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
    const double slope = std::tan(t.sides[side].pitch_degrees * M_PI / 180.0);
    const double base = face.upper ? t.sides[side].half_hip_height * 100.0 : 0.0;
    // The cosine from the slope: the program loads only a few functions
    // of the math library, on first use.
    return FacePlane{a, static_cast<double>(b.x - a.x) / length, static_cast<double>(b.y - a.y) / length,
                     base, slope, 1.0 / std::sqrt(1.0 + slope * slope)};
}

bool has_face_plane(const SkeletonFace& face) { return !face.upright && face.side >= 0; }

// Per node of the skeleton, the planes of the roof faces that meet there.
std::vector<std::vector<FacePlane>> planes_at_nodes(const Skeleton& skeleton, const Turned& t) {
    std::vector<std::vector<FacePlane>> at(skeleton.nodes.size());
    for (const SkeletonFace& face : skeleton.faces) {
        if (!has_face_plane(face)) continue;
        const FacePlane plane = face_plane_of(face, t);
        for (int node : face.nodes) at[static_cast<std::size_t>(node)].push_back(plane);
    }
    return at;
}

// The body in whole centimetres: its points and its planes as lists of them.
enum PlaneRole { ROLE_ROOF, ROLE_WALL, ROLE_BASE };

struct Body {
    std::vector<CentimetreCorner> points;
    std::vector<std::vector<int>> planes;
    std::vector<PlaneRole> roles;  // per plane; the base comes last
    std::vector<double> pitches;   // per plane: the pitch of its face in degrees, -1 for walls and base
    std::vector<int> sides;        // per plane: the side whose eave or foot it holds, -1 for none
    // Per plane: the exact plane of its roof face, with the eaves' height
    // added; `sloped` false for walls, the base and a level roof.
    std::vector<FacePlane> exact_planes;
    std::vector<bool> sloped;
    // Per point: whether it may be moved by a centimetre to unbend a plane
    // (a point of the skeleton inside the roof, one node, on one wall at
    // most), its
    // place in exact arithmetic, in centimetres, and the planes of its faces.
    std::vector<bool> movable;
    std::vector<SkeletonNode> exact;
    std::vector<std::vector<FacePlane>> face_planes;
    // Per point on the top of one wall and movable: the ends of the wall's
    // foot, along whose line it stays within WALL_LEAN; else both 0, 0.
    std::vector<std::pair<CentimetrePoint, CentimetrePoint>> wall_foot;
    long long eave;  // the eaves' height in centimetres
};

// The planes of the body cut into the pieces a data file holds, each with
// the role of the plane it comes from.
struct Pieces {
    std::vector<std::vector<int>> planes;
    std::vector<PlaneRole> roles;
    std::vector<double> pitches;
    std::vector<int> walls;  // per plane: the side whose wall it is a piece of, else -1
    std::vector<int> faces;  // per plane: the plane of the body it is a piece of
    int lost_side = -1;  // a side none of whose face is left: narrower than the check's centimetre
};

// Points that the check takes for one corner (at most its centimetre
// apart) become the first of them: each point's new number, the points
// that stay renumbered in order, the others dropped from `points`. Two
// points `inside` the roof (on no wall, no corner of the outline) are one
// also where rounding has put them a centimetre apart each way in plan:
// they come from one event of the skeleton that the outline's corners,
// rounded to the centimetre, have parted a little, and the short edge
// between them would be a ridge or valley of no length between faces that
// meet in a point.
std::vector<int> one_corner_each(std::vector<CentimetreCorner>& points, const std::vector<bool>& inside) {
    std::vector<int> number(points.size(), -1);
    std::vector<CentimetreCorner> kept;
    std::vector<std::size_t> kept_from;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t k = 0; k < kept.size() && number[i] < 0; ++k) {
            const long long dx = points[i].x - kept[k].x, dy = points[i].y - kept[k].y, dz = points[i].z - kept[k].z;
            const long long reach = inside[i] && inside[kept_from[k]] ? ONE_EVENT : 1;
            if (dx * dx + dy * dy + dz * dz <= reach) number[i] = static_cast<int>(k);
        }
        if (number[i] < 0) {
            number[i] = static_cast<int>(kept.size());
            kept.push_back(points[i]);
            kept_from.push_back(i);
        }
    }
    points = std::move(kept);
    return number;
}

// Whether a half-hip's hip face lies, all of it, within the check's
// centimetre of the top of its wall: where the faces beside it meet over
// the wall at about the wall's height, the face has no width to speak of,
// and the wall ends in their ridge.
bool tiny(const Skeleton& skeleton, const SkeletonFace& face, const Turned& t) {
    const std::size_t side = static_cast<std::size_t>(face.side);
    const CentimetrePoint &a = t.corners[side], &b = t.corners[(side + 1) % t.corners.size()];
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    const double length = std::hypot(dx, dy);
    for (int node : face.nodes) {
        const SkeletonNode& s = skeleton.nodes[static_cast<std::size_t>(node)];
        const double off = (dx * (s.y * 100.0 - static_cast<double>(a.y)) - dy * (s.x * 100.0 - static_cast<double>(a.x))) / length;
        const double up = (s.h - t.sides[side].half_hip_height) * 100.0;
        if (std::hypot(off, up) > TINY_FACE) return false;
    }
    return true;
}

// Fills `body`; false when a coordinate lies beyond a point column.
// `narrow_side` receives the first side whose roof face is narrower than
// the centimetre and vanishes in the rounding (a side almost in line with a
// neighbour of another pitch), else -1; `flat` whether a point other than
// the outline's corners lies within a centimetre of the eaves' height.
bool rounded_body(const Skeleton& skeleton, const Turned& t, double eave_height, Body& body, int& narrow_side,
                  bool& flat) {
    narrow_side = -1;
    flat = false;
    const std::vector<double> heights = joined_heights(skeleton.nodes);
    std::map<std::tuple<long long, long long, long long>, int> numbers;
    std::vector<int> point_of(skeleton.nodes.size(), -1);
    const long long eave = std::lround(eave_height * 100.0);
    // The side whose upright wall a node stands over, if any.
    std::vector<int> wall_side(skeleton.nodes.size(), -1), walls_at(skeleton.nodes.size(), 0);
    for (const SkeletonFace& face : skeleton.faces)
        if (face.upright)
            for (int node : face.nodes) {
                wall_side[static_cast<std::size_t>(node)] = face.side;
                ++walls_at[static_cast<std::size_t>(node)];
            }
    auto point = [&](std::size_t node) {
        if (point_of[node] >= 0) return point_of[node];
        const SkeletonNode& s = skeleton.nodes[node];
        CentimetreCorner c{std::lround(s.x * 100.0), std::lround(s.y * 100.0),
                           eave + std::lround(heights[node] * 100.0)};
        if (node >= t.corners.size() && wall_side[node] >= 0) {
            const Plan at = nearest_on_line(t, wall_side[node], s.x * 100.0, s.y * 100.0, heights[node] * 100.0);
            c.x = at.x;
            c.y = at.y;
        }
        auto [at, added] = numbers.try_emplace({c.x, c.y, c.z}, static_cast<int>(body.points.size()));
        if (added) body.points.push_back(c);
        return point_of[node] = at->second;
    };
    for (std::size_t i = 0; i < t.corners.size(); ++i) point(i);
    for (const SkeletonFace& face : skeleton.faces)
        for (int node : face.nodes) point(static_cast<std::size_t>(node));
    // The points inside the roof, on no wall and no corner of the outline.
    std::vector<bool> inside(body.points.size(), true);
    for (std::size_t node = 0; node < skeleton.nodes.size(); ++node)
        if (point_of[node] >= 0 && (node < t.corners.size() || wall_side[node] >= 0))
            inside[static_cast<std::size_t>(point_of[node])] = false;
    const std::vector<int> number = one_corner_each(body.points, inside);
    {
        const std::vector<std::vector<FacePlane>> at_nodes = planes_at_nodes(skeleton, t);
        std::vector<int> nodes_at(body.points.size(), 0), node_at(body.points.size(), -1);
        for (std::size_t node = 0; node < skeleton.nodes.size(); ++node) {
            if (point_of[node] < 0) continue;
            const std::size_t p = static_cast<std::size_t>(number[static_cast<std::size_t>(point_of[node])]);
            ++nodes_at[p];
            node_at[p] = static_cast<int>(node);
        }
        body.eave = eave;
        body.movable.assign(body.points.size(), false);
        body.exact.assign(body.points.size(), SkeletonNode{0, 0, 0});
        body.face_planes.assign(body.points.size(), {});
        body.wall_foot.assign(body.points.size(), {CentimetrePoint{0, 0}, CentimetrePoint{0, 0}});
        for (std::size_t p = 0; p < body.points.size(); ++p) {
            if (nodes_at[p] != 1) continue;
            const std::size_t node = static_cast<std::size_t>(node_at[p]);
            if (node < t.corners.size() || walls_at[node] > 1) continue;
            if (wall_side[node] >= 0) {
                const std::size_t side = static_cast<std::size_t>(wall_side[node]);
                body.wall_foot[p] = {t.corners[side], t.corners[(side + 1) % t.corners.size()]};
            }
            body.movable[p] = true;
            const SkeletonNode& s = skeleton.nodes[node];
            body.exact[p] = SkeletonNode{s.x * 100.0, s.y * 100.0, heights[node] * 100.0 + static_cast<double>(eave)};
            body.face_planes[p] = at_nodes[node];
            for (FacePlane& f : body.face_planes[p]) f.base += static_cast<double>(eave);
        }
    }
    for (const SkeletonFace& face : skeleton.faces) {
        std::vector<int> list;
        for (int node : face.nodes) {
            const int p = number[static_cast<std::size_t>(point(static_cast<std::size_t>(node)))];
            if (list.empty() || list.back() != p) list.push_back(p);
        }
        while (list.size() > 1 && list.front() == list.back()) list.pop_back();
        if (list.size() >= 3) {
            body.planes.push_back(list);
            body.roles.push_back(face.upright ? ROLE_WALL : ROLE_ROOF);
            body.pitches.push_back(face.upright || face.side < 0 ? -1.0 : t.sides[static_cast<std::size_t>(face.side)].pitch_degrees);
            body.sides.push_back(face.upper ? -1 : face.side);
            body.sloped.push_back(has_face_plane(face));
            body.exact_planes.push_back(has_face_plane(face) ? face_plane_of(face, t) : FacePlane{});
            body.exact_planes.back().base += static_cast<double>(eave);
        } else if (!face.upright && face.side >= 0 && narrow_side < 0 && !(face.upper && tiny(skeleton, face, t))) {
            narrow_side = face.side;
        }
    }
    std::vector<int> base;
    for (std::size_t i = t.corners.size(); i-- > 0;) base.push_back(number[static_cast<std::size_t>(point(i))]);
    body.planes.push_back(base);
    body.roles.push_back(ROLE_BASE);
    body.pitches.push_back(-1.0);
    body.sides.push_back(-1);
    body.sloped.push_back(false);
    body.exact_planes.push_back(FacePlane{});
    // Every point but the outline's corners lies more than the check's
    // centimetre above the eaves: one closer (a roof flatter than the
    // centimetre shows) would be one with the base's edges for the check.
    std::vector<bool> used(body.points.size(), false);
    for (const std::vector<int>& plane : body.planes)
        for (int p : plane) used[static_cast<std::size_t>(p)] = true;
    for (std::size_t i = 0; i < body.points.size(); ++i)
        if (used[i] && body.points[i].z <= eave + 1 &&
            std::find(base.begin(), base.end(), static_cast<int>(i)) == base.end())
            flat = true;
    for (const CentimetreCorner& c : body.points)
        if (std::llabs(c.z) > COLUMN_LIMIT || std::llabs(c.x) > COLUMN_LIMIT || std::llabs(c.y) > COLUMN_LIMIT)
            return false;
    return true;
}

// Whether the polygon runs from point a straight to point b.
bool runs_along(const std::vector<int>& polygon, int a, int b) {
    for (std::size_t k = 0; k < polygon.size(); ++k)
        if (polygon[k] == a && polygon[(k + 1) % polygon.size()] == b) return true;
    return false;
}

// A piece of a plane of the body: its corners and the plane it comes from.
struct Piece {
    std::vector<int> corners;
    std::size_t plane;
};

// The pieces whose corners, in metres as the data file holds them, the
// check finds off their plane.
std::vector<bool> bent_pieces(const std::vector<CentimetreCorner>& points, const std::vector<Piece>& pieces) {
    std::vector<Point> metres;
    for (const CentimetreCorner& c : points)
        metres.push_back(Point{static_cast<double>(c.x) / 100.0, static_cast<double>(c.y) / 100.0,
                               static_cast<double>(c.z) / 100.0});
    // A triangle is never bent, and the check weighs a corner only by the
    // planes of four or more corners that hold it: triangles are left out.
    std::vector<std::vector<const Point*>> outlines;
    std::vector<std::size_t> piece_of;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].corners.size() < 4) continue;
        outlines.emplace_back();
        piece_of.push_back(k);
        for (int index : pieces[k].corners) outlines.back().push_back(&metres[static_cast<std::size_t>(index)]);
    }
    std::vector<bool> bent(pieces.size(), false);
    for (const NotFlatPlane& found : planes_not_flat(outlines)) bent[piece_of[found.outline]] = true;
    return bent;
}

// Whether point p may stand at `at`: within NODE_MOVE of its exact place,
// more than the check's centimetre above the eaves, and farther than it
// from every other point (which the check would take for one with it).
bool may_stand(const Body& body, std::size_t p, const CentimetreCorner& at) {
    const SkeletonNode& e = body.exact[p];
    if (std::hypot(static_cast<double>(at.x) - e.x, static_cast<double>(at.y) - e.y, static_cast<double>(at.z) - e.h) >
            NODE_MOVE ||
        at.z <= body.eave + 1)
        return false;
    for (std::size_t q = 0; q < body.points.size(); ++q) {
        const CentimetreCorner& c = body.points[q];
        const long long dx = c.x - at.x, dy = c.y - at.y, dz = c.z - at.z;
        if (q != p && dx * dx + dy * dy + dz * dz <= 1) return false;
    }
    return true;
}

// The pieces near point p: first those that hold it (`near` of them), then
// those that share a corner with them. Moving p bends or unbends the
// first; how the check weighs their corners depends on the others too.
std::vector<Piece> pieces_near(const std::vector<Piece>& pieces, int p, std::size_t& near) {
    auto holds_any = [](const Piece& piece, const std::vector<bool>& points) {
        for (int c : piece.corners)
            if (points[static_cast<std::size_t>(c)]) return true;
        return false;
    };
    std::size_t point_count = 0;
    for (const Piece& piece : pieces)
        for (int c : piece.corners) point_count = std::max(point_count, static_cast<std::size_t>(c) + 1);
    std::vector<bool> ring(point_count, false);
    ring[static_cast<std::size_t>(p)] = true;
    std::vector<bool> taken(pieces.size(), false);
    std::vector<Piece> found;
    for (int step = 0; step < 2; ++step) {
        std::vector<std::size_t> added;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (!taken[k] && holds_any(pieces[k], ring)) added.push_back(k);
        for (std::size_t k : added) {
            taken[k] = true;
            found.push_back(pieces[k]);
            for (int c : pieces[k].corners) ring[static_cast<std::size_t>(c)] = true;
        }
        if (step == 0) near = found.size();
    }
    return found;
}

struct Vector {
    double x, y, z;
};

// The upward normal of a piece by Newell's rule, of unit length.
Vector piece_normal(const std::vector<CentimetreCorner>& points, const std::vector<int>& piece) {
    Vector n{0, 0, 0};
    for (std::size_t k = 0; k < piece.size(); ++k) {
        const CentimetreCorner& a = points[static_cast<std::size_t>(piece[k])];
        const CentimetreCorner& b = points[static_cast<std::size_t>(piece[(k + 1) % piece.size()])];
        n.x += static_cast<double>((a.y - b.y) * (a.z + b.z));
        n.y += static_cast<double>((a.z - b.z) * (a.x + b.x));
        n.z += static_cast<double>((a.x - b.x) * (a.y + b.y));
    }
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return length > 0 ? Vector{n.x / length, n.y / length, n.z / length} : n;
}

// How far the corners of the pieces lie, summed over the pieces, from the
// plane through their centre with their Newell normal, in centimetres:
// what moving a corner does to pieces that stay bent or flat.
double spread(const std::vector<CentimetreCorner>& points, const std::vector<Piece>& pieces, std::size_t count) {
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::vector<int>& piece = pieces[k].corners;
        if (piece.size() < 4) continue;
        const Vector n = piece_normal(points, piece);
        double cx = 0, cy = 0, cz = 0;
        for (int c : piece) {
            const CentimetreCorner& p = points[static_cast<std::size_t>(c)];
            cx += static_cast<double>(p.x), cy += static_cast<double>(p.y), cz += static_cast<double>(p.z);
        }
        const double m = static_cast<double>(piece.size());
        double most = 0.0;
        for (int c : piece) {
            const CentimetreCorner& p = points[static_cast<std::size_t>(c)];
            most = std::max(most, std::fabs((static_cast<double>(p.x) - cx / m) * n.x + (static_cast<double>(p.y) - cy / m) * n.y +
                                            (static_cast<double>(p.z) - cz / m) * n.z));
        }
        sum += most;
    }
    return sum;
}

// The cosine of the angle between a piece's plane and the exact plane of
// the body's sloped face `face`.
double turn_cosine(const Body& body, const std::vector<int>& piece, std::size_t face) {
    const FacePlane& f = body.exact_planes[face];
    const Vector n = piece_normal(body.points, piece);
    return (n.x * f.slope * f.uy - n.y * f.slope * f.ux + n.z) / std::sqrt(f.slope * f.slope + 1.0);
}

// Before a bent piece is cut, its corners inside the roof may move: each to
// the whole centimetre within NODE_MOVE of its exact place that leaves
// the fewest of the pieces near it bent, as long as it stays within UNBEND_OFF of the
// planes of its faces; of equally many, the one where those pieces lie
// flattest, so that the next corner's move can finish what this one
// began. Two corners of a face a few centimetres apart, each rounded on
// its own, can bend it beyond the check's centimetre, and cutting it there
// leaves a sliver that folds against the rest.
// The cosine of the angle by which a piece of a sloped face stands turned
// from the face's exact plane; 1 for other pieces.
double upright_cosine(const Body& body, const Piece& piece) {
    return body.sloped[piece.plane] ? turn_cosine(body, piece.corners, piece.plane) : 1.0;
}

// The cosine of the most that any of the first `near` pieces stands
// turned (upright_cosine).
double most_turned(const Body& body, const std::vector<Piece>& around, std::size_t near) {
    double least = 1.0;
    for (std::size_t k = 0; k < near; ++k) least = std::min(least, upright_cosine(body, around[k]));
    return least;
}

// How many of the first `near` of the pieces the check finds bent.
std::size_t bent_among(const std::vector<CentimetreCorner>& points, const std::vector<Piece>& around, std::size_t near) {
    const std::vector<bool> flags = bent_pieces(points, around);
    return static_cast<std::size_t>(std::count(flags.begin(), flags.begin() + static_cast<long>(near), true));
}

// Whether point p, where it is on the top of a wall, leans that wall at
// `at` by no more than WALL_LEAN over the wall's foot, nor more than the
// wall leans where it stands now.
bool upright_enough(const Body& body, std::size_t p, const CentimetreCorner& at) {
    const CentimetrePoint& a = body.wall_foot[p].first;
    const CentimetrePoint& b = body.wall_foot[p].second;
    if (a.x == b.x && a.y == b.y) return true;
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    const double length = std::hypot(dx, dy);
    auto off = [&](const CentimetreCorner& c) {
        return std::fabs(dx * static_cast<double>(c.y - a.y) - dy * static_cast<double>(c.x - a.x)) / length;
    };
    const double height = static_cast<double>(at.z - body.eave);
    return off(at) <= std::max(height * WALL_LEAN, off(body.points[p]));
}

// The whole centimetres point p may move to: within a centimetre of its
// rounded place each way, within NODE_MOVE of its exact place and within
// UNBEND_OFF of the planes of its faces (may_stand).
std::vector<CentimetreCorner> places_for(const Body& body, std::size_t p) {
    std::vector<CentimetreCorner> places;
    const SkeletonNode& e = body.exact[p];
    for (long long cx = std::lround(e.x) - 1; cx <= std::lround(e.x) + 1; ++cx)
        for (long long cy = std::lround(e.y) - 1; cy <= std::lround(e.y) + 1; ++cy)
            for (long long cz = std::lround(e.h) - 1; cz <= std::lround(e.h) + 1; ++cz) {
                const CentimetreCorner at{cx, cy, cz};
                if (!may_stand(body, p, at) || !upright_enough(body, p, at)) continue;
                double off = 0.0;
                for (const FacePlane& f : body.face_planes[p])
                    off = std::max(off, off_plane(f, static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(cz)));
                if (off <= UNBEND_OFF) places.push_back(at);
            }
    return places;
}

// Calls `move(p, around, near)` once for each corner p of the pieces
// `chosen` names that may move: `around` the pieces near it, the first
// `near` of them holding it (pieces_near).
template <typename Move>
void each_movable_corner(const Body& body, const std::vector<Piece>& pieces, const std::vector<std::size_t>& chosen,
                         Move move) {
    std::vector<bool> tried(body.points.size(), false);
    for (std::size_t k : chosen)
        for (int index : pieces[k].corners) {
            const std::size_t p = static_cast<std::size_t>(index);
            if (!body.movable[p] || tried[p]) continue;
            tried[p] = true;
            std::size_t near = 0;
            const std::vector<Piece> around = pieces_near(pieces, index, near);
            move(p, around, near);
        }
}

void unbend(Body& body, const std::vector<Piece>& pieces) {
    for (int round = 0; round < UNBEND_ROUNDS; ++round) {
        const std::vector<bool> bent = bent_pieces(body.points, pieces);
        std::vector<std::size_t> chosen;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (bent[k]) chosen.push_back(k);
        if (chosen.empty()) return;
        bool moved = false;
        each_movable_corner(body, pieces, chosen, [&](std::size_t p, const std::vector<Piece>& around, std::size_t near) {
            auto bent_near = [&]() { return bent_among(body.points, around, near); };
            const CentimetreCorner start = body.points[p];
            CentimetreCorner best = start;
            std::size_t best_count = bent_near();
            double best_spread = spread(body.points, around, near);
            // The places flattest first: the first that leaves no piece
            // bent is the one wanted.
            std::vector<std::pair<double, CentimetreCorner>> places;
            // A move may not turn a face's piece from its plane beyond
            // FACE_TURN_COSINE, nor further than it stands: unbending a
            // neighbour must not lay a narrow triangle (never bent) flat.
            const double turn_limit = std::min(FACE_TURN_COSINE, most_turned(body, around, near));
            for (const CentimetreCorner& at : places_for(body, p)) {
                body.points[p] = at;
                if (most_turned(body, around, near) >= turn_limit)
                    places.emplace_back(spread(body.points, around, near), at);
            }
            std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            if (places.size() > PLACES_WEIGHED) places.resize(PLACES_WEIGHED);
            for (const auto& [place_spread, at] : places) {
                if (best_count == 0) break;
                body.points[p] = at;
                const std::size_t now = bent_near();
                if (now < best_count || (now == best_count && place_spread < best_spread))
                    best_count = now, best_spread = place_spread, best = at;
            }
            moved = moved || best.x != start.x || best.y != start.y || best.z != start.z;
            body.points[p] = best;
        });
        if (!moved) return;
    }
}

// The height of a face's exact plane over a point of the plan.
double face_height(const FacePlane& f, double x, double y) {
    return f.base + f.slope * (f.ux * (y - static_cast<double>(f.from.y)) - f.uy * (x - static_cast<double>(f.from.x)));
}

// The slope below which two planes meeting at an edge are one plane to the
// take-off (its degree for a Stoss), as a tangent.
constexpr double FOLD_SLOPE = 0.017455064928217585;
// Its sine.
constexpr double FOLD_SINE = 0.017452406437283512;

// Which way a piece folds against its neighbour at the edge from point
// `from` to point `to`: -1 where it lies below the neighbour's plane (a hip
// or ridge), +1 above it (a valley), 0 within the take-off's degree of it.
// Measured at the piece's corner farthest from the edge in plan, against
// the neighbour's exact face plane (`exact`) or, when that is null, against
// the plane through the edge and the neighbour's corner farthest from it.
struct Fold {
    int exact;
    int rounded;
};

// The corner of a piece farthest from the line through a and b on its
// left (`left` > 0) or right, and that distance in plan; 0 when none.
std::size_t farthest_from(const std::vector<CentimetreCorner>& points, const std::vector<int>& piece,
                          const CentimetreCorner& a, const CentimetreCorner& b, double left, double& distance) {
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    const double length = std::hypot(dx, dy);
    std::size_t best = 0;
    distance = 0.0;
    for (std::size_t k = 0; k < piece.size() && length > 0; ++k) {
        const CentimetreCorner& c = points[static_cast<std::size_t>(piece[k])];
        const double d = left * (dx * static_cast<double>(c.y - a.y) - dy * static_cast<double>(c.x - a.x)) / length;
        if (d > distance) distance = d, best = k;
    }
    return best;
}

int fold_sign(double difference, double distance) {
    return difference > FOLD_SLOPE * distance ? 1 : difference < -FOLD_SLOPE * distance ? -1 : 0;
}

Fold fold_at(const Body& body, const std::vector<int>& piece, std::size_t plane, const std::vector<int>& neighbour,
             std::size_t neighbour_plane, int from, int to) {
    const std::vector<CentimetreCorner>& points = body.points;
    const CentimetreCorner& a = points[static_cast<std::size_t>(from)];
    const CentimetreCorner& b = points[static_cast<std::size_t>(to)];
    double d = 0.0, e = 0.0;
    const CentimetreCorner& p = points[static_cast<std::size_t>(piece[farthest_from(points, piece, a, b, 1.0, d)])];
    const CentimetreCorner& q =
        points[static_cast<std::size_t>(neighbour[farthest_from(points, neighbour, a, b, -1.0, e)])];
    Fold fold{0, 0};
    // Exactly: each piece below the other's face plane over a hip, above
    // it in a valley, seen from its corner farthest from the edge.
    const FacePlane &fa = body.exact_planes[plane], &fb = body.exact_planes[neighbour_plane];
    const double px = static_cast<double>(p.x), py = static_cast<double>(p.y);
    const double qx = static_cast<double>(q.x), qy = static_cast<double>(q.y);
    const int from_a = fold_sign(face_height(fa, px, py) - face_height(fb, px, py), d);
    const int from_b = fold_sign(face_height(fb, qx, qy) - face_height(fa, qx, qy), e);
    if (d >= 1.0 && e >= 1.0 && from_a == from_b) fold.exact = from_a;
    // Rounded, as the take-off sees it: whether the neighbour leaves the
    // edge above or below the piece's plane, by more than its degree.
    const Vector na = piece_normal(points, piece), nb = piece_normal(points, neighbour);
    const double ux = static_cast<double>(a.x - b.x), uy = static_cast<double>(a.y - b.y), uz = static_cast<double>(a.z - b.z);
    // The neighbour runs from b to a: into it is its normal across that.
    Vector into{nb.y * uz - nb.z * uy, nb.z * ux - nb.x * uz, nb.x * uy - nb.y * ux};
    const double length = std::sqrt(into.x * into.x + into.y * into.y + into.z * into.z);
    if (length <= 0) return fold;
    const double sine = (into.x * na.x + into.y * na.y + into.z * na.z) / length;
    fold.rounded = sine > FOLD_SINE ? 1 : sine < -FOLD_SINE ? -1 : 0;
    return fold;
}

// How many edges between pieces of two different sloped faces fold the
// other way than the faces do exactly (a hip become a valley by rounding:
// a face a centimetre high that rounding tilts past its neighbour).
std::vector<std::pair<std::size_t, std::size_t>> turned_seams(const Body& body, const std::vector<Piece>& pieces) {
    struct Edge {
        int from, to;
        std::size_t piece;
        bool operator<(const Edge& o) const { return from != o.from ? from < o.from : to < o.to; }
    };
    std::vector<Edge> edges;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::vector<int>& c = pieces[k].corners;
        if (body.sloped[pieces[k].plane])
            for (std::size_t i = 0; i < c.size(); ++i) edges.push_back(Edge{c[i], c[(i + 1) % c.size()], k});
    }
    std::sort(edges.begin(), edges.end());
    std::vector<std::pair<std::size_t, std::size_t>> turned;
    for (const Edge& edge : edges) {
        if (edge.from > edge.to) continue;
        auto back = std::lower_bound(edges.begin(), edges.end(), Edge{edge.to, edge.from, 0});
        if (back == edges.end() || back->from != edge.to || back->to != edge.from) continue;
        const Piece &a = pieces[edge.piece], &b = pieces[back->piece];
        const Fold fold = fold_at(body, a.corners, a.plane, b.corners, b.plane, edge.from, edge.to);
        if (fold.rounded != fold.exact && (fold.exact != 0 || a.plane == b.plane)) turned.emplace_back(edge.piece, back->piece);
    }
    return turned;
}

std::size_t turned_folds(const Body& body, const std::vector<Piece>& pieces) { return turned_seams(body, pieces).size(); }

// After the cutting, a corner of two pieces whose seam folds the wrong way
// (two faces a valley where their planes make a hip, or pieces of one face
// that fold at all) may move, like one that unbends a plane, to the whole
// centimetre that turns the fewest folds, as long as no piece near it
// becomes bent.
void unfold(Body& body, const std::vector<Piece>& pieces) {
    std::vector<std::size_t> chosen;
    for (const auto& [first, second] : turned_seams(body, pieces)) chosen.insert(chosen.end(), {first, second});
    each_movable_corner(body, pieces, chosen, [&](std::size_t p, const std::vector<Piece>& around, std::size_t near) {
        const std::vector<Piece> holding(around.begin(), around.begin() + static_cast<long>(near));
        std::size_t best_folds = turned_folds(body, holding);
        if (best_folds == 0) return;
        const std::size_t bent_before = bent_among(body.points, around, near);
        CentimetreCorner best = body.points[p];
        for (const CentimetreCorner& at : places_for(body, p)) {
            if (best_folds == 0) break;
            body.points[p] = at;
            const std::size_t folds = turned_folds(body, holding);
            if (folds < best_folds && bent_among(body.points, around, near) <= bent_before) best_folds = folds, best = at;
        }
        body.points[p] = best;
    });
}

// The pieces with their T-joints listed (add_joints).
void joints(const Body& body, std::vector<Piece>& pieces) {
    std::vector<std::vector<int>> polygons;
    for (const Piece& piece : pieces) polygons.push_back(piece.corners);
    add_joints(body.points, polygons);
    for (std::size_t k = 0; k < pieces.size(); ++k) pieces[k].corners = std::move(polygons[k]);
}

// The planes of the body in pieces: first only where a plane's text is too
// long for a plane line; then each piece that the check finds bent is cut
// until every one of its pieces is flat whichever corner the check would
// blame. The check blames the corner whose leaving out leaves the others
// flattest, and where corners tie it weighs the other planes; a plane that
// rounding bent a little is flat to it, though some corner lies farther off
// the plane of the others. Cutting such a plane would leave thin pieces
// that rounding tilts beyond the degree within which the take-off sees one
// face, and their seams would be named Grat, Kehle or Knick. Cutting one
// plane can change how the check weighs another's corners, so the check is
// asked again until it finds nothing or nothing more can be cut.
// `corners`: the point of each corner of the outline, counter-clockwise.
Pieces cut_planes(Body& body, const std::vector<int>& corners) {
    std::vector<Piece> cut;
    auto add = [&](std::vector<int> corners_of_piece, std::size_t plane) {
        drop_spikes(body.points, corners_of_piece);
        if (corners_of_piece.empty()) return;
        for (std::vector<int>& part : split_where_touching(body.points, corners_of_piece))
            cut.push_back(Piece{std::move(part), plane});
    };
    for (std::size_t i = 0; i < body.planes.size(); ++i) {
        std::vector<int> plane = body.planes[i];
        drop_spikes(body.points, plane);
        if (plane.empty()) continue;
        for (std::vector<int>& piece : plane_pieces(body.points, plane, false)) add(std::move(piece), i);
    }
    joints(body, cut);
    unbend(body, cut);
    for (bool changed = true; changed;) {
        changed = false;
        const std::vector<bool> bent = bent_pieces(body.points, cut);
        std::vector<Piece> whole;
        whole.swap(cut);
        for (std::size_t k = 0; k < whole.size(); ++k) {
            if (!bent[k]) {
                cut.push_back(std::move(whole[k]));
                continue;
            }
            const std::vector<std::vector<int>> parts = plane_pieces(body.points, whole[k].corners, true);
            changed = changed || parts.size() > 1;
            for (const std::vector<int>& part : parts) add(part, whole[k].plane);
        }
    }
    unfold(body, cut);
    joints(body, cut);
    Pieces pieces;
    const std::size_t side_count = corners.size();
    std::vector<bool> kept(side_count, false);
    for (Piece& piece : cut) {
        const std::size_t i = piece.plane;
        pieces.planes.push_back(std::move(piece.corners));
        pieces.roles.push_back(body.roles[i]);
        pieces.pitches.push_back(body.pitches[i]);
        pieces.walls.push_back(body.roles[i] == ROLE_WALL ? body.sides[i] : -1);
        pieces.faces.push_back(static_cast<int>(i));
        if (body.sides[i] >= 0) {
            const std::size_t side = static_cast<std::size_t>(body.sides[i]);
            if (runs_along(pieces.planes.back(), corners[side], corners[(side + 1) % side_count])) kept[side] = true;
        }
    }
    for (std::size_t side = 0; side < side_count && pieces.lost_side < 0; ++side)
        if (!kept[side]) pieces.lost_side = static_cast<int>(side);
    return pieces;
}

// Whether the take-off names a seam between two faces a hip, ridge or
// valley that folds the other way between the faces' exact planes.
bool wrong_way(const Body& body, const Pieces& pieces, const RoofEdge& edge) {
    if (edge.plane_count != 2 || (edge.kind != EDGE_GRAT && edge.kind != EDGE_FIRST && edge.kind != EDGE_KEHLE))
        return false;
    const std::size_t a = static_cast<std::size_t>(edge.planes[0] - 1), b = static_cast<std::size_t>(edge.planes[1] - 1);
    const std::size_t fa = static_cast<std::size_t>(pieces.faces[a]), fb = static_cast<std::size_t>(pieces.faces[b]);
    if (fa == fb || !body.sloped[fa] || !body.sloped[fb]) return false;
    const int exact = fold_at(body, pieces.planes[a], fa, pieces.planes[b], fb, edge.from - 1, edge.to - 1).exact;
    return exact == (edge.kind == EDGE_KEHLE ? -1 : 1);
}

// Whether a piece holds part of an eave: an edge at the eaves' height.
bool holds_eave(const Body& body, const std::vector<int>& piece) {
    for (std::size_t k = 0; k < piece.size(); ++k)
        if (body.points[static_cast<std::size_t>(piece[k])].z == body.eave &&
            body.points[static_cast<std::size_t>(piece[(k + 1) % piece.size()])].z == body.eave)
            return true;
    return false;
}

// Whether rounding has turned piece `k` of a sloped face, one that holds
// no eave to show whose it is (a sliver a few centimetres across), beyond
// FACE_TURN_COSINE from its face's exact plane and to within it of the
// exact plane of the face of piece `other`: the roof written shows it as a
// piece of that face, and a seam between them that folds (a real Knick or
// hip) as a fold within one face.
bool turned_to(const Body& body, const Pieces& pieces, std::size_t k, std::size_t other) {
    const std::size_t own = static_cast<std::size_t>(pieces.faces[k]);
    const std::size_t face = static_cast<std::size_t>(pieces.faces[other]);
    return own != face && body.sloped[own] && body.sloped[face] && !holds_eave(body, pieces.planes[k]) &&
           turn_cosine(body, pieces.planes[k], own) < FACE_TURN_COSINE &&
           turn_cosine(body, pieces.planes[k], face) >= FACE_TURN_COSINE;
}

// Whether the take-off sees the body as built: every piece of a roof face a
// roof plane, of a wall a wall, of the base a floor; the eaves exactly the
// pitched sides; no edge it cannot name, and no Knick between faces of one
// pitch (which meet level only in a ridge or a valley: such a Knick comes
// from rounding), every seam between two pieces of one face a Stoss, and
// none between faces where rounding turned one like the other (turned_to).
// `leaning` receives the side of a wall that rounding tilts
// beyond WALL_UPRIGHT_DEGREES (a low wall on a slanting side), else -1.
bool takes_off_as_built(const RoofTables& roof, const Body& body, const Pieces& pieces, const Turned& t,
                        double eave_height, int& leaning) {
    leaning = -1;
    const Takeoff takeoff = take_off(roof);
    std::vector<int> kind_of(pieces.planes.size() + 1, -1);
    std::vector<double> pitch_of(pieces.planes.size() + 1, 0.0);
    for (const PlaneFigures& figures : takeoff.planes) {
        kind_of[static_cast<std::size_t>(figures.number)] = figures.kind;
        pitch_of[static_cast<std::size_t>(figures.number)] = figures.pitch;
    }
    for (std::size_t i = 0; i < pieces.roles.size(); ++i) {
        const int wanted = pieces.roles[i] == ROLE_ROOF ? PLANE_ROOF : pieces.roles[i] == ROLE_WALL ? PLANE_WALL : PLANE_FLOOR;
        const bool upright = pieces.roles[i] != ROLE_WALL || pitch_of[i + 1] >= 90.0 - WALL_UPRIGHT_DEGREES;
        if (kind_of[i + 1] == wanted && upright) continue;
        leaning = pieces.walls[i];
        return false;
    }
    double pitched = 0.0, eaves = 0.0;
    for (std::size_t i = 0; i < t.corners.size(); ++i) {
        const CentimetrePoint &a = t.corners[i], &b = t.corners[(i + 1) % t.corners.size()];
        if (t.sides[i].kind == SIDE_PITCHED)
            pitched += std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)) / 100.0;
    }
    const double eave = std::lround(eave_height * 100.0) / 100.0;
    for (const RoofEdge& edge : takeoff.edges) {
        // Pieces of one face lie in one plane: a seam between them that
        // the take-off names otherwise comes from rounding.
        if (edge.plane_count == 2 && edge.kind != EDGE_STOSS && edge.kind != EDGE_NOT_ROOF &&
            pieces.faces[static_cast<std::size_t>(edge.planes[0] - 1)] ==
                pieces.faces[static_cast<std::size_t>(edge.planes[1] - 1)])
            return false;
        if (edge.plane_count == 2 && edge.kind != EDGE_STOSS && edge.kind != EDGE_NOT_ROOF) {
            const std::size_t a = static_cast<std::size_t>(edge.planes[0] - 1), b = static_cast<std::size_t>(edge.planes[1] - 1);
            if (turned_to(body, pieces, a, b) || turned_to(body, pieces, b, a)) return false;
        }
        if (edge.kind == EDGE_KNICK && edge.plane_count == 2 &&
            pieces.pitches[static_cast<std::size_t>(edge.planes[0] - 1)] ==
                pieces.pitches[static_cast<std::size_t>(edge.planes[1] - 1)]) {
            return false;
        }
        if (edge.kind == EDGE_UNCLEAR || wrong_way(body, pieces, edge)) return false;
        if (edge.kind == EDGE_TRAUFE && std::fabs(roof.points[edge.from]->z - eave) < SAME_HEIGHT &&
            std::fabs(roof.points[edge.to]->z - eave) < SAME_HEIGHT)
            eaves += edge.length;
    }
    return std::fabs(eaves - pitched) < SAME_HEIGHT;
}

bool fill_tables(const Body& body, const std::vector<std::vector<int>>& planes, RoofTables& roof) {
    int16_t current = 0;
    for (const CentimetreCorner& c : body.points) {
        next_point(roof, current);
        if (current == 0 || roof.point_count != static_cast<int16_t>(&c - body.points.data() + 1)) return false;
        *roof.points[current] = Point{c.x / 100.0, c.y / 100.0, c.z / 100.0};
    }
    current = 0;
    for (const std::vector<int>& plane : planes) {
        next_plane(roof, current);
        if (current == 0 || roof.plane_count != static_cast<int16_t>(&plane - planes.data() + 1)) return false;
        Plane* record = roof.planes[current];
        std::snprintf(record->plane_text, PLANE_TEXT_SIZE, "%s", plane_text_of(plane).c_str());
        char note[PLANE_NOTE_SIZE];
        if (!parse_plane_text(roof, record, note)) return false;
    }
    return true;
}

}  // namespace

OutlineRoofResult build_outline_roof(const Outline& outline, RoofTables& roof) {
    release_roof(roof);
    OutlineRoofResult checked = check_outline(outline);
    if (checked.problem != OUTLINE_ROOF_BUILT) return checked;
    const Turned turned = counter_clockwise(outline);
    const Skeleton skeleton = skeleton_of(turned);
    if (skeleton.outcome == SKELETON_COLLINEAR_SPEEDS) {
        const int n = static_cast<int>(turned.sides.size());
        int a = turned.given_side[skeleton.side], b = turned.given_side[(skeleton.side + 1) % n];
        if ((a + 1) % n != b) std::swap(a, b);
        return refusal(OUTLINE_COLLINEAR_PITCHES, a, b,
                       "Seite %d und Seite %d liegen in einer Geraden, aber verschieden geneigt.");
    }
    if (skeleton.outcome != SKELETON_BUILT)
        return refusal(OUTLINE_UNSOLVED, -1, -1, "Das Dach lässt sich nicht ausmitteln."_cp);
    Body body;
    int narrow = -1;
    bool flat = false;
    if (!rounded_body(skeleton, turned, outline.eave_height, body, narrow, flat))
        return refusal(OUTLINE_HEIGHT_OUT_OF_RANGE, -1, -1, "Das Dach reicht über 327,67 m hinaus."_cp);
    if (flat) return refusal(OUTLINE_TOO_FLAT, -1, -1, "Das Dach ist flacher, als Zentimeter zeigen.");
    if (body.points.size() > static_cast<std::size_t>(MAX_POINTS))
        return refusal(OUTLINE_TOO_MANY_POINTS, -1, -1, "Das Dach braucht mehr als 99 Punkte.");
    std::vector<int> corners(body.planes.back().rbegin(), body.planes.back().rend());
    Pieces pieces = cut_planes(body, corners);
    if (narrow < 0) narrow = pieces.lost_side;
    if (narrow >= 0)
        return refusal(OUTLINE_FACE_TOO_NARROW, turned.given_side[static_cast<std::size_t>(narrow)], -1,
                       "Seite %d: Dachfläche oder Giebelwand schmaler als 1 cm."_cp);
    const std::vector<std::vector<int>>& planes = pieces.planes;
    if (planes.size() > static_cast<std::size_t>(MAX_PLANES))
        return refusal(OUTLINE_TOO_MANY_PLANES, -1, -1, "Das Dach braucht mehr als 299 Ebenen.");
    if (!fill_tables(body, planes, roof)) {
        release_roof(roof);
        return refusal(OUTLINE_NO_MEMORY, -1, -1, "Kein Speicher für das Dach vorhanden."_cp);
    }
    int leaning = -1;
    if (!check_roof(roof).empty() || !takes_off_as_built(roof, body, pieces, turned, outline.eave_height, leaning)) {
        release_roof(roof);
        if (leaning >= 0)
            return refusal(OUTLINE_WALL_LEANS, turned.given_side[static_cast<std::size_t>(leaning)], -1,
                           "Seite %d: Giebelwand zu niedrig, um auf Zentimeter lotrecht zu stehen."_cp);
        return refusal(OUTLINE_NOT_WRITABLE, -1, -1,
                       "Das Dach lässt sich nicht zentimetergenau schreiben."_cp);
    }
    return OutlineRoofResult{OUTLINE_ROOF_BUILT, -1, -1, ""};
}
