// The take-off: the shipped samples and a table of standard shapes, each
// figure worked out here from the shape's measures, and the edge kinds
// the roofer would name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "roof/quantities.h"
#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_shapes.h"
#include "roof/roof_file.h"

namespace {

using KindLengths = std::map<EdgeKind, double>;

// The running metres per kind, only of the kinds that occur.
KindLengths sums_of(const Takeoff& takeoff) {
    KindLengths sums;
    for (int kind = 0; kind < EDGE_KIND_COUNT; ++kind)
        if (takeoff.edge_sums[kind] > 0.0) sums[static_cast<EdgeKind>(kind)] = takeoff.edge_sums[kind];
    return sums;
}

std::string names_of(const KindLengths& sums) {
    std::string text;
    for (const auto& [kind, length] : sums) text += std::string(edge_kind_name(kind)) + " " + std::to_string(length) + "\n";
    return text;
}

// The sums are sums of lines rounded to the centimetre: within half a
// centimetre a line of the true length, for the few lines of these shapes.
constexpr double SUM_OF_ROUNDED_LINES = 0.005 * 8;

void expect_sums(const KindLengths& found, const KindLengths& expected) {
    ASSERT_EQ(found.size(), expected.size()) << names_of(found);
    for (const auto& [kind, length] : expected) {
        ASSERT_EQ(found.count(kind), 1u) << edge_kind_name(kind) << " missing:\n" << names_of(found);
        EXPECT_NEAR(found.at(kind), length, SUM_OF_ROUNDED_LINES) << edge_kind_name(kind);
    }
}

// The take-off of a shipped sample, read with the program's reader, with
// the overhang if one is given.
Takeoff take_off_file(const char* name, const Overhang* overhang = nullptr) {
    OwnedRoof image = roof_image(RoofModel{});
    int16_t point = 0, plane = 0;
    const std::string path = std::string(TIRK_SOURCE_DIR) + "/data/" + name;
    EXPECT_EQ(read_roof_file(path.c_str(), image.roof, point, plane).result, DATA_FILE_READ);
    EXPECT_TRUE(check_roof(image.roof).empty());
    return take_off(image.roof, overhang);
}

const PlaneFigures& plane(const Takeoff& t, int16_t number) {
    for (const PlaneFigures& p : t.planes)
        if (p.number == number) return p;
    ADD_FAILURE() << "no plane " << number;
    return t.planes.front();
}

const double DEGREES = 180.0 / M_PI;

// EINFACH: a gable over 8 x 6 m, ridge 3 m above the eaves; the base is
// plane 1, the roof planes 2 and 3, the gable walls 4 and 5.
TEST(Takeoff, GableRoofOfEinfach) {
    const Takeoff t = take_off_file("EINFACH.DAT");
    const double rafter = std::hypot(3.0, 3.0);
    expect_sums(sums_of(t), {{EDGE_TRAUFE, 2 * 8.0}, {EDGE_FIRST, 8.0}, {EDGE_ORTGANG, 4 * rafter},
                             {EDGE_NOT_ROOF, 2 * 6.0}});
    ASSERT_EQ(t.planes.size(), 5u);
    EXPECT_EQ(plane(t, 1).kind, PLANE_FLOOR);
    EXPECT_NEAR(plane(t, 1).area, 48.0, 1e-9);
    EXPECT_NEAR(plane(t, 1).pitch_percent, 0.0, 1e-9);
    for (int16_t roof : {2, 3}) {
        const PlaneFigures& p = plane(t, roof);
        EXPECT_EQ(p.kind, PLANE_ROOF);
        EXPECT_NEAR(p.pitch, 45.0, 1e-9);
        EXPECT_NEAR(p.pitch_percent, 100.0, 1e-9);
        EXPECT_NEAR(p.rafter, rafter, 1e-9);
        EXPECT_NEAR(p.area, 8.0 * rafter, 1e-9);
        EXPECT_NEAR(p.plan_area, 8.0 * 3.0, 1e-9);
    }
    EXPECT_NEAR(plane(t, 2).fall, 180.0, 1e-9);  // plane 2 falls to -Y, south
    EXPECT_NEAR(plane(t, 3).fall, 0.0, 1e-9);
    for (int16_t wall : {4, 5}) {
        EXPECT_EQ(plane(t, wall).kind, PLANE_WALL);
        EXPECT_LT(plane(t, wall).pitch_percent, 0.0) << "a wall has no pitch in percent";
    }
    EXPECT_NEAR(t.sloped_roof_area, 2 * 8.0 * rafter, 0.01);  // the sum of two planes each rounded to 33.94
    EXPECT_NEAR(t.wall_area, 2 * 6.0 * 3.0 / 2, 1e-9);
    EXPECT_NEAR(t.floor_area, 48.0, 1e-9);
    EXPECT_NEAR(t.volume, 72.0, 1e-9);
}

// BEISPIEL: a hip over 10 x 8 m, ridge 2 m long and 3 m high; hips of 4 m
// in plan each way, so rafters of 5 m on every plane and a pitch of 3 to 4.
TEST(Takeoff, HipRoofOfBeispiel) {
    const Takeoff t = take_off_file("BEISPIEL.DAT");
    const double hip = std::sqrt(4.0 * 4.0 + 4.0 * 4.0 + 3.0 * 3.0);
    expect_sums(sums_of(t), {{EDGE_TRAUFE, 36.0}, {EDGE_FIRST, 2.0}, {EDGE_GRAT, 4 * hip}});
    for (int16_t roof = 2; roof <= 5; ++roof) {
        const PlaneFigures& p = plane(t, roof);
        EXPECT_EQ(p.kind, PLANE_ROOF);
        EXPECT_NEAR(p.pitch, std::atan2(3.0, 4.0) * DEGREES, 1e-9);
        EXPECT_NEAR(p.pitch_percent, 75.0, 1e-9);
        EXPECT_NEAR(p.rafter, 5.0, 1e-9);
    }
    EXPECT_NEAR(plane(t, 3).fall, 90.0, 1e-9);  // the hip end at X = 10 falls east
    EXPECT_NEAR(plane(t, 5).fall, 270.0, 1e-9);
    EXPECT_NEAR(t.sloped_roof_area, 5.0 / 4.0 * 80.0, 1e-9);  // plan area over the cosine of the pitch
    EXPECT_NEAR(t.volume, 8.0 * 3.0 * (10.0 / 2 - 4.0 / 3), 1e-9);
}

// An L of two wings 8 m wide at 45 degrees with hipped ends: footprint
// (0,0) (16,0) (16,8) (8,8) (8,16) (0,16); both ridges 4 m high meet at
// P7 above (4,4), the outer corner's hip and the inner corner's valley too.
RoofModel l_shaped_hip() {
    RoofModel m;
    m.points = {{0, 0, 0}, {16, 0, 0}, {16, 8, 0}, {8, 8, 0}, {8, 16, 0}, {0, 16, 0},
                {4, 4, 4}, {12, 4, 4}, {4, 12, 4}};
    m.planes = {{1, 6, 5, 4, 3, 2}, {1, 2, 8, 7}, {2, 3, 8}, {3, 4, 7, 8}, {6, 1, 7, 9}, {5, 6, 9}, {4, 5, 9, 7}};
    return m;
}

// A mansard over 10 x 8 m: steep planes from the eaves up to a break 1 m in
// and 3 m high, shallow ones on to the ridge at 4 m; pentagonal gable walls.
RoofModel mansard() {
    RoofModel m;
    m.points = {{0, 0, 0},  {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 1, 3},  {10, 1, 3},
                {10, 7, 3}, {0, 7, 3},  {0, 4, 4},  {10, 4, 4}};
    m.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {5, 6, 10, 9}, {3, 4, 8, 7}, {7, 8, 9, 10}, {4, 1, 5, 9, 8},
                {2, 3, 7, 10, 6}};
    return m;
}

// A shed over 6 x 4 m: 2 m high at the front (Y = 0), 3 m at the back.
RoofModel shed() {
    RoofModel m = box(6, 4, 2);
    m.points[6].z = 3;  // P7 and P8, the back of the top
    m.points[7].z = 3;
    return m;
}

// A lean-to against a house: the house stands on Y 4 to 8, 5 m high with a
// flat roof; the lean-to in front of it falls from 3 m at the house to 2 m.
// The house's front wall above the lean-to meets its roof along P7-P8.
RoofModel lean_to() {
    RoofModel m;
    m.points = {{0, 0, 0}, {6, 0, 0}, {6, 8, 0}, {0, 8, 0}, {0, 0, 2}, {6, 0, 2}, {6, 4, 3}, {0, 4, 3},
                {6, 4, 5}, {0, 4, 5}, {6, 8, 5}, {0, 8, 5}};
    m.planes = {{1, 4, 3, 2}, {1, 2, 6, 5}, {5, 6, 7, 8}, {8, 7, 9, 10}, {10, 9, 11, 12}, {3, 4, 12, 11},
                {4, 1, 5, 8, 10, 12}, {2, 3, 11, 9, 7, 6}};
    return m;
}

// A gable over 10 x 8 m, ridge 3 m above the eaves, as a survey gives it:
// the east end (X = 10) lies 3 cm lower, eaves and ridge fall 0.17 degrees.
// A roofer still bills two eaves and a ridge, and four verges of 5 m.
RoofModel surveyed_gable() {
    RoofModel m = hip_roof(10, 8, 3, 0);
    for (Point& p : m.points)
        if (p.x == 10) p.z -= 0.03;
    return m;
}

// The shed with its high back wall leaning 2 degrees out of upright, or
// in: the top of the wall lies 3 m x tan 2 degrees behind or before its
// foot. A leaning wall is still a wall, so the roof keeps its ridge.
const double LEAN = 3.0 * std::tan(2.0 / DEGREES);
RoofModel shed_with_leaning_wall(double lean) {
    RoofModel m = shed();
    m.points[6].y += lean;
    m.points[7].y += lean;
    return m;
}

// A flat roof over 6 x 4 m with a fall of 2 % to the front: 3 m high at
// the front, 3.08 m at the back. All of its edges are its rim.
RoofModel flat_roof() {
    RoofModel m = box(6, 4, 3);
    m.points[6].z = 3.08;
    m.points[7].z = 3.08;
    return m;
}

// A half-hip over 10 x 8 m at 45 degrees, ridge 4 m high: the gable walls
// stop 2 m up, where small hips rise to the ridge's ends 2 m in.
RoofModel half_hip() {
    RoofModel m;
    m.points = {{0, 0, 0},  {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 2, 2},  {0, 6, 2},
                {10, 2, 2}, {10, 6, 2}, {2, 4, 4}, {8, 4, 4}};
    m.planes = {{1, 4, 3, 2}, {1, 2, 7, 10, 9, 5}, {3, 4, 6, 9, 10, 8}, {4, 1, 5, 6}, {6, 5, 9},
                {2, 3, 8, 7}, {7, 8, 10}};
    return m;
}

struct ShapeCase {
    const char* name;
    RoofModel model;
    KindLengths sums;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

const double D = std::sqrt(48.0);  // a hip or valley at 45 degrees over 4 m in plan

std::vector<ShapeCase> shapes() {
    return {
        {"l_shaped_hip", l_shaped_hip(),
         {{EDGE_TRAUFE, 64.0}, {EDGE_FIRST, 16.0}, {EDGE_GRAT, 5 * D}, {EDGE_KEHLE, D}}},
        {"mansard", mansard(),
         {{EDGE_TRAUFE, 20.0},
          {EDGE_KNICK, 20.0},
          {EDGE_FIRST, 10.0},
          {EDGE_ORTGANG, 8 * std::sqrt(10.0)},
          {EDGE_NOT_ROOF, 16.0}}},
        {"shed", shed(),
         {{EDGE_TRAUFE, 6.0}, {EDGE_PULTFIRST, 6.0}, {EDGE_ORTGANG, 2 * std::sqrt(17.0)}, {EDGE_NOT_ROOF, 20.0 + 10.0}}},
        // The house's flat roof ends in its rim, not in eaves.
        {"lean_to", lean_to(),
         {{EDGE_TRAUFE, 6.0},
          {EDGE_DACHRAND, 20.0},
          {EDGE_ANSCHLUSS, 6.0},
          {EDGE_ORTGANG, 2 * std::sqrt(17.0)},
          // the base, the back corners, the front corners and the house's
          // corners above the lean-to
          {EDGE_NOT_ROOF, 28.0 + 2 * 5.0 + 2 * 2.0 + 2 * 2.0}}},
        {"surveyed_gable", surveyed_gable(),
         {{EDGE_TRAUFE, 2 * std::hypot(10.0, 0.03)},
          {EDGE_FIRST, std::hypot(10.0, 0.03)},
          {EDGE_ORTGANG, 4 * 5.0},
          {EDGE_NOT_ROOF, 2 * 8.0}}},
        {"wall_leaning_out", shed_with_leaning_wall(LEAN),
         {{EDGE_TRAUFE, 6.0},
          {EDGE_PULTFIRST, 6.0},
          {EDGE_ORTGANG, 2 * std::hypot(4.0 + LEAN, 1.0)},
          {EDGE_NOT_ROOF, 20.0 + 2 * 2.0 + 2 * std::hypot(3.0, LEAN)}}},
        {"wall_leaning_in", shed_with_leaning_wall(-LEAN),
         {{EDGE_TRAUFE, 6.0},
          {EDGE_PULTFIRST, 6.0},
          {EDGE_ORTGANG, 2 * std::hypot(4.0 - LEAN, 1.0)},
          {EDGE_NOT_ROOF, 20.0 + 2 * 2.0 + 2 * std::hypot(3.0, LEAN)}}},
        {"flat_roof", flat_roof(),
         {{EDGE_DACHRAND, 2 * 6.0 + 2 * std::hypot(4.0, 0.08)}, {EDGE_NOT_ROOF, 20.0 + 2 * 3.0 + 2 * 3.08}}},
        {"half_hip", half_hip(),
         {{EDGE_TRAUFE, 20.0 + 8.0},
          {EDGE_FIRST, 6.0},
          {EDGE_GRAT, 4 * std::sqrt(12.0)},
          {EDGE_ORTGANG, 4 * std::sqrt(8.0)},
          {EDGE_NOT_ROOF, 16.0}}},
    };
}

class Shape : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shape, HasTheEdgesARooferNames) {
    const OwnedRoof image = roof_image(GetParam().model);
    ASSERT_TRUE(check_roof(image.roof).empty()) << "the shape itself is wrong";
    expect_sums(sums_of(take_off(image.roof)), GetParam().sums);
}

// The leaning walls are walls (not a floor, not a roof plane), with the
// true area of their leaning rectangle; the flat roof of 2 % is a flat
// roof with a fall but no rafter.
TEST(Takeoff, LeaningWallsAndAFlatRoofByTheirAngles) {
    for (double lean : {LEAN, -LEAN}) {
        const OwnedRoof image = roof_image(shed_with_leaning_wall(lean));
        const Takeoff t = take_off(image.roof);
        EXPECT_EQ(plane(t, 3).kind, PLANE_WALL) << lean;  // the back wall P3 P4 P8 P7
        EXPECT_NEAR(t.floor_area, 24.0, 1e-9) << lean;
        EXPECT_NEAR(t.flat_roof_area, 0.0, 1e-9) << lean;
    }
    const OwnedRoof image = roof_image(flat_roof());
    const Takeoff t = take_off(image.roof);
    const PlaneFigures& top = plane(t, 6);
    EXPECT_TRUE(is_flat_roof(top));
    EXPECT_NEAR(top.pitch_percent, 2.0, 1e-9);
    EXPECT_NEAR(top.fall, 180.0, 1e-9);  // to the front, -Y
    EXPECT_LT(top.rafter, 0.0) << "a flat roof has no rafter length";
    EXPECT_NEAR(t.flat_roof_area, 6.0 * std::hypot(4.0, 0.08), 0.005);  // one plane, to the hundredth
    EXPECT_NEAR(t.sloped_roof_area, 0.0, 1e-9);
}

// A gable over 10 x 8 m, ridge 3 m high, whose south slope is typed in
// three pieces, as round a dormer or with rafters split: a strip 4 m wide
// from eave to ridge (plane 2), and the other 6 m split half-way up
// (planes 3 and 4). The pieces meet at seams with T-joints (P10 on plane
// 2's edge P7-P8; P7 on the base's eave, P8 on the ridge, P9 on the east
// gable's verge).
RoofModel gable_with_south_in_pieces() {
    RoofModel m;
    m.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 3},
                {10, 4, 3}, {4, 0, 0}, {4, 4, 3}, {10, 2, 1.5}, {4, 2, 1.5}};
    m.planes = {{1, 4, 3, 2}, {1, 7, 8, 5}, {7, 2, 9, 10}, {10, 9, 6, 8}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6}};
    return m;
}

// The south slope is one face of the three pieces: 10 x 5 m, its eave of
// two lines 10 m, its ridge 10 m, its verges 5 m each; the seams between
// the pieces are none of its border. The faces add up to the roof surface.
TEST(Takeoff, PiecesInOnePlaneAreOneFace) {
    const OwnedRoof image = roof_image(gable_with_south_in_pieces());
    ASSERT_TRUE(check_roof(image.roof).empty()) << "the shape itself is wrong";
    const Takeoff t = take_off(image.roof);
    ASSERT_EQ(t.faces.size(), 2u);
    const RoofFace& south = t.faces[0];
    EXPECT_EQ(south.number, 1);
    EXPECT_EQ(south.pieces, (std::vector<int16_t>{2, 3, 4}));
    EXPECT_NEAR(south.figures.area, 50.0, 1e-9);
    EXPECT_NEAR(south.figures.plan_area, 40.0, 1e-9);
    EXPECT_NEAR(south.figures.pitch, std::atan2(3.0, 4.0) * DEGREES, 1e-9);
    EXPECT_NEAR(south.figures.fall, 180.0, 1e-9);
    EXPECT_NEAR(south.figures.rafter, 5.0, 1e-9);
    EXPECT_NEAR(south.edge_sums[EDGE_TRAUFE], 10.0, 1e-9);
    EXPECT_NEAR(south.edge_sums[EDGE_FIRST], 10.0, 1e-9);
    EXPECT_NEAR(south.edge_sums[EDGE_ORTGANG], 10.0, 1e-9);
    EXPECT_EQ(south.edge_sums[EDGE_STOSS], 0.0);
    const RoofFace& north = t.faces[1];
    EXPECT_EQ(north.pieces, (std::vector<int16_t>{5}));
    EXPECT_NEAR(north.figures.area, 50.0, 1e-9);
    EXPECT_NEAR(north.edge_sums[EDGE_TRAUFE], 10.0, 1e-9);
    EXPECT_NEAR(south.figures.area + north.figures.area, roof_area(t), 1e-9);
    EXPECT_EQ(face_of_plane(t.faces, 3), &south);
    EXPECT_EQ(face_of_plane(t.faces, 1), nullptr) << "the base is no face of the roof";
    expect_sums(sums_of(t), {{EDGE_TRAUFE, 20.0},
                             {EDGE_FIRST, 10.0},
                             {EDGE_ORTGANG, 20.0},
                             {EDGE_STOSS, 6.0 + 5.0},  // the seam half-way up, and P7 to P8
                             {EDGE_NOT_ROOF, 16.0}});
}

// EINFACH with an overhang of 0.50 m, measured level, at the eaves and the
// verges. Worked by hand: each roof plane covers in plan x from -0.50 to
// 8.50 (9 m) and y from -0.50 to the ridge at 3 m (3.5 m), 31.5 m2, and at
// 45 degrees 31.5 x sqrt 2 = 44.548 m2, printed 44.55; both 89.10, of
// which 89.10 - 2 x 33.94 = 21.22 m2 lie beyond the body. Each eave is
// 8 + 2 x 0.50 = 9.00 m long, so Traufe 18.00; each verge runs from the
// eave's corner (-0.50, -0.50, -0.50) to the ridge's end (-0.50, 3, 3),
// sqrt(3.5^2 + 3.5^2) = 4.950 m, printed 4.95, so Ortgang 4 x 4.95 =
// 19.80; the ridge reaches out to the gables' overhang, 9.00 m. The
// body's figures and the volume stay as they were.
TEST(Takeoff, OverhangOfEinfachWorkedByHand) {
    const Overhang overhang{0.5, 0.5};
    const Takeoff t = take_off_file("EINFACH.DAT", &overhang);
    ASSERT_TRUE(t.has_overhang);
    ASSERT_EQ(t.covered.size(), 2u);
    for (const CoveredFace& face : t.covered) {
        EXPECT_NEAR(face.area, 31.5 * std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(face.edge_sums[EDGE_TRAUFE], 9.0, 1e-9);
        EXPECT_NEAR(face.edge_sums[EDGE_ORTGANG], 2 * 4.95, 1e-9);
        EXPECT_NEAR(face.edge_sums[EDGE_FIRST], 9.0, 1e-9);
    }
    EXPECT_NEAR(t.covered_area, 89.10, 1e-9);
    EXPECT_NEAR(t.covered_area - roof_area(t), 21.22, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_TRAUFE], 18.0, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_ORTGANG], 19.80, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_FIRST], 9.0, 1e-9);
    EXPECT_NEAR(t.edge_sums[EDGE_TRAUFE], 16.0, 1e-9) << "the body's eaves stay";
    EXPECT_NEAR(roof_area(t), 67.88, 1e-9);
    EXPECT_NEAR(t.volume, 72.0, 1e-9);
}

// BEISPIEL's hip roof (pitch 3 to 4, cosine 0.8) with 0.50 m at the
// eaves: in plan 11 x 9 m under the eaves; each long face a trapezoid of
// (11 + 2) / 2 x 4.5 = 29.25 m2 in plan, 36.5625 m2 on the slope (36.56),
// each hip end a triangle of 9 x 4.5 / 2 = 20.25, 25.3125 m2 (25.31): the
// covered roof 2 x 36.56 + 2 x 25.31 = 123.74 m2, the sum of its lines.
// Each hip reaches from (-0.5, -0.5, -0.375) to (4, 4, 3): sqrt(4.5^2 +
// 4.5^2 + 3.375^2) = 7.2035 m; the ridge, between hips, stays 2 m.
TEST(Takeoff, OverhangOfAHipRoofByItsFaces) {
    const Overhang overhang{0.5, 0.5};
    const Takeoff t = take_off_file("BEISPIEL.DAT", &overhang);
    EXPECT_NEAR(t.covered_area, 123.74, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_TRAUFE], 40.0, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_FIRST], 2.0, 1e-9);
    EXPECT_NEAR(t.covered_edge_sums[EDGE_GRAT], 4 * 7.20, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Standard, Shape, testing::ValuesIn(shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
