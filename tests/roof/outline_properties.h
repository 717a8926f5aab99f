// What any correct roof over an outline must satisfy, checked on the tables
// alone with geometry of its own (plan areas, distances, the lower envelope
// of the side planes): none of it asks the generator how it got there.
// Also outlines written and read in the outline file's syntax, so that a
// failing case can be printed and pasted into a table.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "roof/edge_kinds.h"
#include "roof/quantities.h"
#include "roof/roof_check.h"
#include "roof/roof_outline.h"
#include "roof/roof_tables.h"
#include "roof/roof_volume.h"

namespace outline_test {

constexpr double PI = 3.14159265358979323846;

// An outline from lines of the outline file: `Traufhöhe Z`, `Neigung W`
// and corners `X Y [W | Giebel | Krüppelwalm H [W]]`, separated by newlines or
// slashes.
inline Outline outline_from_text(const std::string& text) {
    Outline outline{{}, {}, 0.0};
    double pitch = 45.0;
    std::string line;
    std::string cleaned = text;
    std::replace(cleaned.begin(), cleaned.end(), '/', '\n');
    std::istringstream lines(cleaned);
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first.rfind("Trauf", 0) == 0) {
            words >> outline.eave_height;
            continue;
        }
        if (first == "Neigung") {
            words >> pitch;
            continue;
        }
        OutlineCorner corner{std::stod(first), 0.0};
        words >> corner.y;
        OutlineSide side{SIDE_PITCHED, pitch, 0.0};
        std::string kind;
        if (words >> kind) {
            if (kind == "Giebel") side = OutlineSide{SIDE_GABLE, 0.0, 0.0};
            else if (kind.rfind("Kr", 0) == 0) {
                side.kind = SIDE_HALF_HIP;
                words >> side.half_hip_height;
                double own_pitch = 0.0;
                if (words >> own_pitch) side.pitch_degrees = own_pitch;
            } else side.pitch_degrees = std::stod(kind);
        }
        outline.corners.push_back(corner);
        outline.sides.push_back(side);
    }
    return outline;
}

// A pitch in the shortest digits that read back as the same double, without
// an exponent, which the outline file does not take.
inline std::string exact_pitch_text(double degrees) {
    char digits[400];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, degrees, std::chars_format::fixed);
    return std::string(digits, end.ptr);
}

// The outline in the outline file's syntax, every side with its pitch, so
// that the program's reader takes it as it is (it allows one `Neigung`) and
// reads back the same values.
inline std::string outline_text(const Outline& outline) {
    std::string text;
    char line[120];
    std::snprintf(line, sizeof line, "Traufhöhe %.2f\n", outline.eave_height);
    text += line;
    for (std::size_t i = 0; i < outline.corners.size(); ++i) {
        const OutlineSide& s = outline.sides[i];
        const OutlineCorner& c = outline.corners[i];
        std::snprintf(line, sizeof line, "%.2f %.2f", c.x, c.y);
        text += line;
        if (s.kind == SIDE_GABLE) {
            text += " Giebel\n";
            continue;
        }
        if (s.kind == SIDE_HALF_HIP) {
            std::snprintf(line, sizeof line, " Krüppelwalm %.2f", s.half_hip_height);
            text += line;
        }
        text += " " + exact_pitch_text(s.pitch_degrees) + "\n";
    }
    return text;
}

struct Plan {
    double x;
    double y;
};

inline double cross(Plan o, Plan a, Plan b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

inline double signed_area(const std::vector<Plan>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Plan a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

inline double segment_distance(Plan p, Plan a, Plan b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline double boundary_distance(Plan p, const std::vector<Plan>& polygon) {
    double best = HUGE_VAL;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        best = std::min(best, segment_distance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return best;
}

inline bool inside(Plan p, const std::vector<Plan>& polygon) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Plan a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

// A side of the outline counter-clockwise, with the plane of its face:
// height above the eaves = slope * distance inwards from its line.
struct SideLine {
    Plan a;
    Plan b;
    OutlineSide side;
    double slope;  // tan(pitch); 0 for a gable
    double inwards(Plan p) const {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return cross(a, b, p) / length;
    }
};

inline std::vector<SideLine> counter_clockwise_sides(const Outline& outline) {
    std::vector<Plan> corners;
    for (const OutlineCorner& c : outline.corners) corners.push_back(Plan{c.x, c.y});
    const std::size_t n = corners.size();
    const bool turned = signed_area(corners) < 0;
    std::vector<SideLine> sides;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const OutlineSide& s = outline.sides[i];
        SideLine line{corners[i], corners[j], s, s.kind == SIDE_GABLE ? 0.0 : std::tan(s.pitch_degrees * PI / 180.0)};
        if (turned) std::swap(line.a, line.b);
        sides.push_back(line);
    }
    if (turned) std::reverse(sides.begin(), sides.end());
    return sides;
}

// The part of a convex polygon where a linear function a x + b y + c <= 0.
inline std::vector<Plan> clip(const std::vector<Plan>& polygon, double a, double b, double c) {
    std::vector<Plan> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Plan p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const double fp = a * p.x + b * p.y + c, fq = a * q.x + b * q.y + c;
        if (fp <= 0) out.push_back(p);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double t = fp / (fp - fq);
            out.push_back(Plan{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

// The plane of a pitched side's face as a function of plan position:
// height above the eaves = a x + b y + c.
struct SidePlane {
    double a, b, c;
};
inline SidePlane side_plane(const SideLine& s) {
    const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    const double dx = (s.b.x - s.a.x) / length, dy = (s.b.y - s.a.y) / length;
    return SidePlane{-dy * s.slope, dx * s.slope, (dy * s.a.x - dx * s.a.y) * s.slope};
}

// Sides in one line with one pitch share one plane. Worked out from each
// side's own corners, the two coefficients differ in their last bits: that
// difference is no line to part the plan by.
inline bool same_plane(const SidePlane& p, const SidePlane& q) {
    return std::fabs(p.a - q.a) < 1e-12 && std::fabs(p.b - q.b) < 1e-12 && std::fabs(p.c - q.c) < 1e-9;
}

// The volume under the lower envelope of the side planes over a convex
// outline: for each plane of a pitched side the part of the outline where
// it is lowest (a convex polygon), times its height at that part's
// centroid, which is the exact integral of a linear function.
inline double envelope_volume(const Outline& outline) {
    const std::vector<SideLine> sides = counter_clockwise_sides(outline);
    std::vector<Plan> base;
    std::vector<SidePlane> planes;
    for (const SideLine& s : sides) {
        base.push_back(s.a);
        planes.push_back(side_plane(s));
    }
    auto pitched = [&](std::size_t i) { return sides[i].side.kind != SIDE_GABLE; };
    double volume = 0.0;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (!pitched(i)) continue;
        const SidePlane& own = planes[i];
        // A plane shared with an earlier side was counted there.
        bool counted = false;
        for (std::size_t j = 0; j < i; ++j) counted = counted || (pitched(j) && same_plane(own, planes[j]));
        if (counted) continue;
        std::vector<Plan> region = base;
        for (std::size_t j = 0; j < sides.size() && region.size() >= 3; ++j) {
            if (j == i || !pitched(j) || same_plane(own, planes[j])) continue;
            region = clip(region, own.a - planes[j].a, own.b - planes[j].b, own.c - planes[j].c);
        }
        if (region.size() < 3) continue;
        const double area = signed_area(region);
        double cx = 0, cy = 0;
        for (std::size_t k = 0; k < region.size(); ++k) {
            const Plan p = region[k], q = region[(k + 1) % region.size()];
            const double w = p.x * q.y - q.x * p.y;
            cx += (p.x + q.x) * w;
            cy += (p.y + q.y) * w;
        }
        cx /= 6 * area;
        cy /= 6 * area;
        volume += area * (own.a * cx + own.b * cy + own.c);
    }
    return volume;
}

inline bool is_convex(const Outline& outline) {
    const std::vector<SideLine> sides = counter_clockwise_sides(outline);
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (cross(sides[i].a, sides[i].b, sides[(i + 1) % sides.size()].b) < 0) return false;
    return true;
}

// The outward normal of a plane's points (not unit), by Newell's rule.
struct Normal {
    double x, y, z;
};
inline Normal plane_normal(const RoofTables& roof, const Plane& plane) {
    Normal n{0, 0, 0};
    const int length = point_list_length(plane);
    for (int k = 0; k < length; ++k) {
        const Point& a = *roof.points[plane.point_list[k]];
        const Point& b = *roof.points[plane.point_list[(k + 1) % length]];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

inline std::vector<Plan> plan_of(const RoofTables& roof, const Plane& plane) {
    std::vector<Plan> polygon;
    for (int k = 0; k < point_list_length(plane); ++k) {
        const Point& p = *roof.points[plane.point_list[k]];
        polygon.push_back(Plan{p.x, p.y});
    }
    return polygon;
}

// A roof face: its normal points up by more than a degree (the take-off's
// own line between a wall and a roof plane).
inline bool is_roof_face(const Normal& n) {
    return n.z > std::sin(PI / 180.0) * std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
}

// Every property a roof over the outline must have that `roof` breaks, in
// words; empty when it has them all. `roof` holds what the generator built.
inline std::vector<std::string> roof_faults(const Outline& outline, const RoofTables& roof) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    const double eave = std::round(outline.eave_height * 100.0) / 100.0;
    const std::vector<SideLine> sides = counter_clockwise_sides(outline);
    std::vector<Plan> polygon;
    for (const SideLine& s : sides) polygon.push_back(s.a);
    const double area = signed_area(polygon);

    for (const RoofFinding& f : check_roof(roof))
        fault("the check finds kind " + std::to_string(f.kind) + " at plane " + std::to_string(f.plane));

    // A point may lie off its place by the rounding to whole centimetres:
    // half a centimetre each way, a point of a wall's top up to 0.8 cm in
    // plan to keep the wall upright, a low one up to 1.5 cm.
    // Points of the skeleton within the check's centimetre of each other
    // are written as one point, one of them.
    const double ROUNDING = 0.008, WALL_ROUNDING = 0.015, ONE_CORNER = 0.01;
    auto on_wall_line = [&](Plan p) {
        for (const SideLine& s : sides)
            if (s.side.kind != SIDE_PITCHED && std::fabs(s.inwards(p)) <= WALL_ROUNDING) return true;
        return false;
    };
    // How far a point may lie above or below the plane of a side's face.
    auto height_tolerance = [&](const SideLine& s, const Point& p) {
        return 0.006 + ONE_CORNER + s.slope * ((on_wall_line(Plan{p.x, p.y}) ? WALL_ROUNDING : ROUNDING) + ONE_CORNER);
    };
    for (int16_t i = 1; i <= roof.point_count; ++i) {
        const Point& p = *roof.points[i];
        if (!inside(Plan{p.x, p.y}, polygon) && boundary_distance(Plan{p.x, p.y}, polygon) > WALL_ROUNDING)
            fault("point " + std::to_string(i) + " lies outside the outline");
        if (p.z < eave - 1e-9) fault("point " + std::to_string(i) + " lies below the eaves");
    }

    // The roof faces cover the outline once in plan.
    std::vector<std::vector<Plan>> faces;
    double face_area = 0.0, face_edges = 0.0;
    for (int16_t i = 1; i <= roof.plane_count; ++i) {
        const Normal n = plane_normal(roof, *roof.planes[i]);
        if (!is_roof_face(n)) continue;
        faces.push_back(plan_of(roof, *roof.planes[i]));
        face_area += signed_area(faces.back());
        for (std::size_t k = 0; k < faces.back().size(); ++k) {
            const Plan a = faces.back()[k], b = faces.back()[(k + 1) % faces.back().size()];
            face_edges += std::hypot(b.x - a.x, b.y - a.y);
        }
    }
    // Neighbouring faces meet within the check's centimetre: an edge of one
    // may lie up to a centimetre from the other's, which both of them count
    // half; a slanting gable's wall may lean by the rounding of its top.
    double gable_length = 0.0;
    for (const SideLine& s : sides)
        if (s.side.kind != SIDE_PITCHED) gable_length += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    if (std::fabs(face_area - area) > 1e-6 * std::max(1.0, area) + 0.005 * face_edges + ROUNDING * gable_length)
        fault("the faces cover " + std::to_string(face_area) + " m2 of an outline of " + std::to_string(area));
    double low_x = HUGE_VAL, low_y = HUGE_VAL, high_x = -HUGE_VAL, high_y = -HUGE_VAL;
    for (const Plan& p : polygon) {
        low_x = std::min(low_x, p.x), low_y = std::min(low_y, p.y);
        high_x = std::max(high_x, p.x), high_y = std::max(high_y, p.y);
    }
    const int GRID = 23;
    for (int gx = 0; gx < GRID; ++gx)
        for (int gy = 0; gy < GRID; ++gy) {
            const Plan p{low_x + (high_x - low_x) * (gx + 0.5) / GRID, low_y + (high_y - low_y) * (gy + 0.5) / GRID};
            if (!inside(p, polygon)) continue;
            // Within 2 cm of an edge, of a face or of the outline itself,
            // the centimetres decide; a tip of the plan narrower than the
            // centimetre within which the check takes two points for one
            // holds no face at all.
            bool near_edge = boundary_distance(p, polygon) < 0.02;
            int covering = 0;
            for (const std::vector<Plan>& face : faces) {
                if (boundary_distance(p, face) < 0.02) near_edge = true;
                if (inside(p, face)) ++covering;
            }
            if (!near_edge && covering != 1)
                fault("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") lies in " + std::to_string(covering) +
                      " faces");
        }

    // Every pitched side is the eave of faces of its pitch, every gable side
    // the foot of a wall: the planes with an edge along the side at eave
    // height, and their edges along it cover the side.
    bool one_pitch = true, any_gable = false;
    double first_pitch = -1.0;
    for (const SideLine& s : sides)
        if (s.side.kind != SIDE_GABLE && first_pitch < 0) first_pitch = s.side.pitch_degrees;
    double pitched_length = 0.0;
    for (const SideLine& s : sides) {
        const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        if (s.side.kind == SIDE_PITCHED) pitched_length += length;
        else any_gable = true;
        if (s.side.kind != SIDE_GABLE && s.side.pitch_degrees != first_pitch) one_pitch = false;
        double covered = 0.0;
        for (int16_t i = 1; i <= roof.plane_count; ++i) {
            const Plane& plane = *roof.planes[i];
            const int count = point_list_length(plane);
            double along = 0.0;
            for (int k = 0; k < count; ++k) {
                const Point& p = *roof.points[plane.point_list[k]];
                const Point& q = *roof.points[plane.point_list[(k + 1) % count]];
                if (std::fabs(p.z - eave) > 1e-9 || std::fabs(q.z - eave) > 1e-9) continue;
                if (segment_distance(Plan{p.x, p.y}, s.a, s.b) > 1e-6 ||
                    segment_distance(Plan{q.x, q.y}, s.a, s.b) > 1e-6)
                    continue;
                // Along the side in its direction: the plane lies on its inner side.
                const double run = ((q.x - p.x) * (s.b.x - s.a.x) + (q.y - p.y) * (s.b.y - s.a.y)) / length;
                if (run > 0) along += run;
            }
            if (along <= 0) continue;
            covered += along;
            const Normal n = plane_normal(roof, plane);
            if (s.side.kind != SIDE_PITCHED) {
                if (is_roof_face(n) || n.z < -std::sin(PI / 180.0) * std::hypot(n.x, n.y))
                    fault("plane " + std::to_string(i) + " on a gable side is not upright");
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const Point& p = *roof.points[plane.point_list[k]];
                const double tolerance = height_tolerance(s, p);
                const double expected = eave + s.slope * s.inwards(Plan{p.x, p.y});
                if (std::fabs(p.z - expected) > tolerance)
                    fault("plane " + std::to_string(i) + " does not rise at its side's pitch: point " +
                          std::to_string(plane.point_list[k]) + " at " + std::to_string(p.z) + " instead of " +
                          std::to_string(expected));
            }
        }
        if (std::fabs(covered - length) > 1e-6)
            fault("planes along a side of " + std::to_string(length) + " m cover " + std::to_string(covered) + " m");
    }

    // The take-off: the eaves are the pitched sides, no more and no less.
    // A level roof (closing a part that walls surround) meets sloped faces
    // in a real Knick.
    bool level_roof = false;
    for (int16_t i = 1; i <= roof.plane_count; ++i) {
        const Normal n = plane_normal(roof, *roof.planes[i]);
        level_roof = level_roof || n.z > std::cos(PI / 180.0) * std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    }
    one_pitch = one_pitch && !level_roof;
    const Takeoff takeoff = take_off(roof);
    double eaves = 0.0;
    for (const RoofEdge& edge : takeoff.edges) {
        if (edge.kind == EDGE_TRAUFE && std::fabs(roof.points[edge.from]->z - eave) < 1e-9 &&
            std::fabs(roof.points[edge.to]->z - eave) < 1e-9)
            eaves += edge.length;
        if (edge.kind == EDGE_UNCLEAR) fault("an edge of unclear kind");
        if (edge.kind == EDGE_KNICK && one_pitch) fault("a Knick on a roof of one pitch");
    }
    if (std::fabs(eaves - pitched_length) > 1e-6)
        fault("Traufe at the eaves " + std::to_string(eaves) + " m, pitched sides " + std::to_string(pitched_length));

    // Pieces of one face meet in a Stoss: two roof planes that lie, both of
    // them, in the plane of one side's face (a pitched side's, or a
    // half-hip's above its wall) and of no other, and face the
    // way it does within PIECE_TURN, are pieces of its face, and the
    // take-off names their seam by what it is. (A sliver of a neighbouring
    // face a centimetre wide lies within the rounding of a steep face's
    // plane too, but it faces its own way.)
    const double PIECE_TURN = 15.0 * PI / 180.0;
    // A plane holding part of a pitched side's eave is a piece of that
    // side's face, however rounding has turned it (a face a few
    // centimetres across).
    auto eave_side = [&](const Plane& plane) {
        const int count = point_list_length(plane);
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const SideLine& s = sides[k];
            if (s.side.kind != SIDE_PITCHED) continue;
            for (int j = 0; j < count; ++j) {
                const Point& p = *roof.points[plane.point_list[j]];
                const Point& q = *roof.points[plane.point_list[(j + 1) % count]];
                if (std::fabs(p.z - eave) <= 1e-9 && std::fabs(q.z - eave) <= 1e-9 &&
                    segment_distance(Plan{p.x, p.y}, s.a, s.b) <= 1e-6 && segment_distance(Plan{q.x, q.y}, s.a, s.b) <= 1e-6 &&
                    (q.x - p.x) * (s.b.x - s.a.x) + (q.y - p.y) * (s.b.y - s.a.y) > 0)
                    return static_cast<int>(k);
            }
        }
        return -1;
    };
    auto face_side = [&](int16_t number) {
        const Plane& plane = *roof.planes[number];
        const int own = eave_side(plane);
        if (own >= 0) return own;
        const Normal n = plane_normal(roof, plane);
        const double n_length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        int found = -1;
        for (std::size_t k = 0; k < sides.size(); ++k) {
            const SideLine& s = sides[k];
            if (s.side.kind == SIDE_GABLE || n_length <= 0) continue;
            // The side's plane rises inwards: its upward normal leans
            // outwards, away from the inner side of its line.
            const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
            const double ix = -(s.b.y - s.a.y) / length, iy = (s.b.x - s.a.x) / length;
            const Normal side_normal{-ix * s.slope, -iy * s.slope, 1.0};
            const double side_length = std::sqrt(s.slope * s.slope + 1.0);
            const double cosine = (n.x * side_normal.x + n.y * side_normal.y + n.z * side_normal.z) / (n_length * side_length);
            if (cosine < std::cos(PIECE_TURN)) continue;
            bool in_plane = true;
            for (int j = 0; j < point_list_length(plane) && in_plane; ++j) {
                const Point& p = *roof.points[plane.point_list[j]];
                const double foot = s.side.kind == SIDE_HALF_HIP ? s.side.half_hip_height : 0.0;
                in_plane = std::fabs(p.z - eave - foot - s.slope * s.inwards(Plan{p.x, p.y})) <= height_tolerance(s, p);
            }
            if (!in_plane) continue;
            if (found >= 0) return -1;
            found = static_cast<int>(k);
        }
        return found;
    };
    // Only roof planes: a gable wall beside a face steeper than 75° faces
    // within PIECE_TURN of it too.
    std::vector<bool> roof_plane(static_cast<std::size_t>(roof.plane_count) + 1, false);
    for (const PlaneFigures& figures : takeoff.planes)
        roof_plane[static_cast<std::size_t>(figures.number)] = figures.kind == PLANE_ROOF;
    for (const RoofEdge& edge : takeoff.edges) {
        if (edge.plane_count != 2 || edge.kind == EDGE_STOSS || edge.kind == EDGE_NOT_ROOF) continue;
        if (!roof_plane[static_cast<std::size_t>(edge.planes[0])] || !roof_plane[static_cast<std::size_t>(edge.planes[1])])
            continue;
        const int side = face_side(edge.planes[0]);
        if (side >= 0 && side == face_side(edge.planes[1]))
            fault("planes " + std::to_string(edge.planes[0]) + " and " + std::to_string(edge.planes[1]) +
                  " of one face meet in a " + edge_kind_name(edge.kind));
    }

    // One pitch, no gable: nothing higher than the pitch over its distance
    // from the outline.
    if (one_pitch && !any_gable) {
        const double slope = std::tan(first_pitch * PI / 180.0);
        for (int16_t i = 1; i <= roof.point_count; ++i) {
            const Point& p = *roof.points[i];
            const double top =
                eave + slope * boundary_distance(Plan{p.x, p.y}, polygon) + 0.006 + ONE_CORNER + (ROUNDING + ONE_CORNER) * slope;
            if (p.z > top) fault("point " + std::to_string(i) + " higher than the pitch allows");
        }
    }

    // A convex outline without half-hips: the volume under the lower
    // envelope of its side planes.
    bool half_hip = false;
    for (const SideLine& s : sides) half_hip = half_hip || s.side.kind == SIDE_HALF_HIP;
    if (is_convex(outline) && !half_hip) {
        const double expected = envelope_volume(outline);
        const double volume = roof_volume(roof).volume;
        // A centimetre of mean height over the plan, and what the gable
        // walls may hold beside their lines: the top of a wall may stand up
        // to WALL_ROUNDING off its side's line, a wedge of at most half the
        // wall's area times that (a tall wall of a long lean-to holds tens
        // of cubic metres so).
        double walls = 0.0;
        for (const PlaneFigures& figures : takeoff.planes)
            if (figures.kind == PLANE_WALL) walls += figures.area;
        if (std::fabs(volume - expected) > 0.01 * area + walls * WALL_ROUNDING / 2.0 + 1e-6)
            fault("volume " + std::to_string(volume) + " m3, the envelope gives " + std::to_string(expected));
    }
    return faults;
}

}  // namespace outline_test
