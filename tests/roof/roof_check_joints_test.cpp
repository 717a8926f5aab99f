// The roof check on roofs that people type: T-joints and corners typed
// twice count as closed, and the mends of the check (a negative body beside
// other findings, a point twice in one plane, a crossed outline, a body of
// no volume, the corner named by a plane that is not flat).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_shapes.h"
#include "roof/roof_volume.h"
#include "platform/cp437.h"

namespace {

std::vector<RoofFinding> check(const RoofModel& model) {
    const OwnedRoof image = roof_image(model);
    return check_roof(image.roof);
}

std::string texts_of(const std::vector<RoofFinding>& findings) {
    std::string all;
    for (const RoofFinding& f : findings) {
        char text[FINDING_TEXT_SIZE];
        finding_text(f, text);
        all += std::string(text) + "\n";
    }
    return all;
}

double volume_of(const RoofModel& model) {
    const OwnedRoof image = roof_image(model);
    return roof_volume(image.roof).volume;
}

// The gable roof of EINFACH, 8 x 6 m, ridge 3 m high, with its base typed as
// two rectangles joined at P7 and P8 in the middle of the long sides.
RoofModel gable_over_two_rectangles() {
    RoofModel model = hip_roof(8.0, 6.0, 3.0, 0.0);
    model.points.push_back({4, 0, 0});  // P7
    model.points.push_back({4, 6, 0});  // P8
    model.planes[0] = {1, 4, 8, 7};
    model.planes.push_back({7, 8, 3, 2});
    return model;
}

// A hip roof over 12 x 8 m, 45 degrees, with a gabled wing of 4 x 4 m on
// its front whose ridge runs into the main roof at V. The main front plane
// goes round the wing; the base is typed as two rectangles, so that the
// front eave of the main base passes through the wing's corners A and B.
// Volume: the hip roof (4 * 8 / 6 * (2 * 12 + 4)), the wing's prism in
// front (16) and the wedge above the main plane up to the valleys (8 / 3).
RoofModel t_shaped_hip() {
    RoofModel model;
    model.points = {{0, 0, 0}, {12, 0, 0}, {12, 8, 0}, {0, 8, 0}, {4, 4, 4}, {8, 4, 4},
                    {4, 0, 0},   // P7 = A
                    {8, 0, 0},   // P8 = B
                    {6, 2, 2},   // P9 = V
                    {4, -4, 0},  // P10 = A'
                    {8, -4, 0},  // P11 = B'
                    {6, -4, 2}}; // P12 = the wing's gable top
    model.planes = {{1, 4, 3, 2},          {1, 7, 9, 8, 2, 6, 5}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6},
                    {7, 8, 11, 10},        {10, 12, 9, 7},        {8, 9, 12, 11}, {10, 11, 12}};
    return model;
}
constexpr double T_SHAPED_HIP_VOLUME = 4.0 * 8.0 / 6.0 * 28.0 + 16.0 + 8.0 / 3.0;

// EINFACH with the corner P1 typed again as P7 for the gable wall.
RoofModel corner_typed_twice() {
    RoofModel model = hip_roof(8.0, 6.0, 3.0, 0.0);
    model.points.push_back(model.points[0]);
    model.planes[3] = {4, 7, 5};
    return model;
}

struct JointCase {
    const char* name;
    RoofModel model;
    double volume;
};
void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

class ClosedInSpace : public testing::TestWithParam<JointCase> {};

TEST_P(ClosedInSpace, HasNoFindingAndItsExactVolume) {
    EXPECT_EQ(texts_of(check(GetParam().model)), "");
    EXPECT_NEAR(volume_of(GetParam().model), GetParam().volume, 1e-9);
}

// Listed clockwise, the same roof is a closed body of negative volume.
TEST_P(ClosedInSpace, ListedClockwiseIsNamedNegative) {
    const std::vector<RoofFinding> findings = check(reversed(GetParam().model));
    ASSERT_EQ(findings.size(), 1u) << texts_of(findings);
    EXPECT_EQ(findings[0].kind, FINDING_NEGATIVE_VOLUME);
    EXPECT_NEAR(findings[0].distance, -GetParam().volume, 1e-9);
}

// Without one of its planes the roof is open again.
TEST_P(ClosedInSpace, WithoutItsLastPlaneIsOpen) {
    RoofModel model = GetParam().model;
    model.planes.pop_back();
    const std::vector<RoofFinding> findings = check(model);
    ASSERT_FALSE(findings.empty());
    for (const RoofFinding& f : findings) EXPECT_EQ(f.kind, FINDING_OPEN_EDGE) << texts_of(findings);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, ClosedInSpace,
    testing::Values(JointCase{"gable_over_two_rectangles", gable_over_two_rectangles(), 72.0},
                    JointCase{"t_shaped_hip", t_shaped_hip(), T_SHAPED_HIP_VOLUME},
                    JointCase{"corner_typed_twice", corner_typed_twice(), 72.0},
                    // P7 a centimetre from P1 within the wall's plane X = 0,
                    // where the tetrahedra of the volume are flat: the volume
                    // stays 72 m3.
                    JointCase{"corner_typed_again_a_centimetre_off",
                              [] {
                                  RoofModel m = corner_typed_twice();
                                  m.points[6].y += 0.01;
                                  return m;
                              }(),
                              72.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A corner two centimetres from the edge is no T-joint: the edge stays whole
// and the pieces of the base on either side of it are open.
TEST(RoofCheck, ACornerTwoCentimetresOffTheEdgeSplitsNothing) {
    RoofModel model = gable_over_two_rectangles();
    model.points[6].y -= 0.02;  // P7 in front of the eave
    const std::vector<RoofFinding> findings = check(model);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].kind, FINDING_OPEN_EDGE) << texts_of(findings);
}

// The negative body is named whatever else is found: beside a stray plane
// of two points, and in two buildings where the first misses a plane.
TEST(RoofCheck, ANegativeBodyIsNamedBesideOtherFindings) {
    RoofModel hip = reversed(hip_roof(10.0, 8.0, 3.0, 4.0));
    hip.planes.push_back({1, 2});
    std::vector<RoofFinding> findings = check(hip);
    ASSERT_EQ(findings.size(), 2u) << texts_of(findings);
    EXPECT_EQ(findings[0].kind, FINDING_TOO_FEW_POINTS);
    EXPECT_EQ(findings[1].kind, FINDING_NEGATIVE_VOLUME);
    EXPECT_NEAR(findings[1].distance, -88.0, 1e-9);
    EXPECT_EQ(texts_of(findings), "Ebene 6 hat weniger als 3 Punkte.\n"
                                  "Körper ab Ebene 1 im Uhrzeigersinn: Volumen negativ.\n"_cp);

    RoofModel two = box(1, 1, 1);
    two.planes.pop_back();  // the first building misses its top
    const RoofModel second = reversed(moved(hip_roof(8.0, 6.0, 3.0, 2.0), {5, 5, 0}));
    for (const Point& p : second.points) two.points.push_back(p);
    for (PlaneList list : second.planes) {
        for (int16_t& number : list) number = static_cast<int16_t>(number + 8);
        two.planes.push_back(list);
    }
    findings = check(two);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.back().kind, FINDING_NEGATIVE_VOLUME) << texts_of(findings);
    EXPECT_EQ(findings.back().plane, 6);
    for (std::size_t i = 0; i + 1 < findings.size(); ++i) EXPECT_EQ(findings[i].kind, FINDING_OPEN_EDGE);
}

// 1,2,5,2,6: P2 twice in one plane is its own finding, and the edge P2-P5
// that the plane runs both ways is no edge of three planes.
TEST(RoofCheck, APointTwiceInOnePlaneIsNamed) {
    RoofModel cube = box(1, 1, 1);
    cube.planes[0] = {1, 2, 5, 2, 6};
    const std::vector<RoofFinding> findings = check(cube);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].kind, FINDING_DOUBLED_POINT);
    EXPECT_EQ(findings[0].point_a, 2);
    char text[FINDING_TEXT_SIZE];
    roof_check_message(findings, text);
    EXPECT_EQ(std::string(text), "Ebene 1: Punkt P2 doppelt.");
    for (const RoofFinding& f : findings) EXPECT_NE(f.kind, FINDING_CROWDED_EDGE) << texts_of(findings);
}

// A prism 10 x 6 m, 3 m high, whose front wall bends out by half a
// centimetre at P2 half-way along; its base is typed as the rectangle
// P1 P3 P4 P5 and the sliver triangle P1 P2 P3 beside its edge P1-P3. P2
// lies within a centimetre of that edge, but the edge is matched on both
// sides (the rectangle and the sliver), so it is no T-joint: a sound solid
// with no finding, and the volume of the pentagon times the height.
TEST(RoofCheck, ASliverTriangleBesideAMatchedEdgeIsNoTJoint) {
    RoofModel sliver = prism({{0, 0}, {5, -0.005}, {10, 0}, {10, 6}, {0, 6}}, 3);
    sliver.planes[5] = {5, 4, 3, 1};  // the base, seen from below, without P2
    sliver.planes.push_back({3, 2, 1});
    EXPECT_EQ(texts_of(check(sliver)), "");
    EXPECT_NEAR(volume_of(sliver), (60.0 + 10.0 * 0.005 / 2) * 3.0, 1e-9);
}

// A box 4 x 4 x 2 m whose top is typed 5,6,7,8,10 with P10 on its own edge
// P6-P7, the triangle 5,10,8 it leaves out typed as a plane of its own:
// closed in space, but the outline comes back through P10, which it visits
// twice once the edge P6-P7 is split there.
TEST(RoofCheck, AnOutlineThroughAPointOnItsOwnEdgeHasItDoubled) {
    RoofModel pinched = box(4, 4, 2);
    pinched.points.push_back({9, 9, 0});  // P9, in no plane
    pinched.points.push_back({4, 2, 2});  // P10 on P6-P7
    pinched.planes[5] = {5, 6, 7, 8, 10};
    pinched.planes.push_back({5, 10, 8});
    const std::vector<RoofFinding> findings = check(pinched);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(texts_of({findings[0]}), "Ebene 6: Punkt P10 doppelt.\n") << texts_of(findings);
}

// A corner of EINFACH's base lifted by 3 cm: the base names that corner,
// 3 cm off the plane of the other three, though in a quadrilateral any
// corner left out leaves a flat triangle. The roof plane through it names
// it too, 3 cm * cos 45 degrees off.
TEST(RoofCheck, ALiftedCornerIsNamedInCentimetres) {
    RoofModel gable = hip_roof(8.0, 6.0, 3.0, 0.0);
    gable.points[2].z += 0.03;  // P3
    const std::vector<RoofFinding> findings = check(gable);
    EXPECT_EQ(texts_of(findings), "Ebene 1 ist nicht eben: P3 liegt 3 cm daneben.\n"
                                  "Ebene 3 ist nicht eben: P3 liegt 2 cm daneben.\n");
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_NEAR(findings[0].distance, 0.03, 1e-9);
    EXPECT_NEAR(findings[1].distance, 0.03 * std::sqrt(0.5), 1e-9);
}

// EINFACH's base typed as a bow tie, 1,4,2,3 for 1,4,3,2: the base is named,
// and no plane that is right is called reversed.
TEST(RoofCheck, ABowTieIsNamedAndNoRightPlaneReversed) {
    RoofModel gable = hip_roof(8.0, 6.0, 3.0, 0.0);
    gable.planes[0] = {1, 4, 2, 3};
    const std::vector<RoofFinding> findings = check(gable);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].kind, FINDING_SELF_CROSSING);
    char text[FINDING_TEXT_SIZE];
    roof_check_message(findings, text);
    EXPECT_EQ(std::string(text), "Ebene 1 überschneidet sich selbst (Kante P4-P2 kreuzt P3-P1)."_cp);
    for (const RoofFinding& f : findings) {
        EXPECT_NE(f.kind, FINDING_REVERSED_PLANE) << texts_of(findings);
        EXPECT_NE(f.kind, FINDING_NEGATIVE_VOLUME) << texts_of(findings);
    }
}

// A bow tie in a wall, seen from the side, and a plane that only touches
// itself at a corner (no proper crossing).
TEST(RoofCheck, OnlyAProperCrossingIsNamed) {
    RoofModel cube = box(1, 1, 1);
    cube.planes[0] = {1, 6, 2, 5};
    EXPECT_EQ(check(cube)[0].kind, FINDING_SELF_CROSSING);
    EXPECT_EQ(check(box(1, 1, 1)).size(), 0u);
}

// A plane and its mirror close every edge of each other and enclose
// nothing: the whole body, and one such pair beside a sound cube.
TEST(RoofCheck, APlaneAndItsMirrorAreABodyOfNoVolume) {
    RoofModel pair;
    pair.points = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    pair.planes = {{1, 2, 3, 4}, {3, 2, 1, 4}};
    std::vector<RoofFinding> findings = check(pair);
    EXPECT_EQ(texts_of(findings), "Körper ab Ebene 1 umschließt kein Volumen (Ebenen doppelt).\n"_cp);

    RoofModel beside = box(1, 1, 1);
    for (const Point& p : pair.points) beside.points.push_back({p.x + 5, p.y, p.z});
    beside.planes.push_back({9, 10, 11, 12});
    beside.planes.push_back({12, 11, 10, 9});
    findings = check(beside);
    ASSERT_EQ(findings.size(), 1u) << texts_of(findings);
    EXPECT_EQ(findings[0].kind, FINDING_EMPTY_BODY);
    EXPECT_EQ(findings[0].other_planes, (std::vector<int16_t>{7, 8}));
}

}  // namespace
