// The roof check on real solids, each correct and then spoiled one way at a
// time, compared with what a person looking at the solid would say is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "roof/plane_measure.h"
#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "roof/roof_shapes.h"
#include "roof/roof_volume.h"
#include "platform/cp437.h"

namespace {

using Edge = std::pair<int16_t, int16_t>;

struct NamedSolid {
    const char* name;
    RoofModel model;
    double volume;
    std::set<int16_t> bent_by_lifting_point_1;  // the planes through it that are not upright
};
void PrintTo(const NamedSolid& s, std::ostream* os) { *os << s.name; }

// The unit cube, a gable roof like EINFACH and a hip roof like BEISPIEL.
std::vector<NamedSolid> solids() {
    return {
        {"unit_cube", box(1, 1, 1), 1.0, {5}},
        {"gable_roof", moved(hip_roof(8.0, 6.0, 3.0, 0.0), {0.5, 1, 2}), 6.0 * 3.0 / 2 * 8.0, {1, 2}},
        {"hip_roof", moved(hip_roof(10.0, 8.0, 3.0, 4.0), {0, 0, 2.5}), 8.0 * 3.0 * (10.0 / 2 - 4.0 / 3), {1, 2}},
    };
}

std::vector<RoofFinding> check(const RoofModel& model) {
    const OwnedRoof image = roof_image(model);
    return check_roof(image.roof);
}

std::vector<RoofFindingKind> kinds(const std::vector<RoofFinding>& findings) {
    std::vector<RoofFindingKind> result;
    for (const RoofFinding& f : findings) result.push_back(f.kind);
    return result;
}

std::string message_of(const std::vector<RoofFinding>& findings) {
    char text[FINDING_TEXT_SIZE];
    roof_check_message(findings, text);
    return text;
}

// The edges of a list in its own direction, the closing pair included.
std::vector<Edge> edges_of(const PlaneList& list) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < list.size(); ++i) edges.push_back({list[i], list[(i + 1) % list.size()]});
    return edges;
}

bool runs_along(const PlaneList& list, Edge edge) {
    const std::vector<Edge> edges = edges_of(list);
    return std::find(edges.begin(), edges.end(), edge) != edges.end();
}

class CorrectSolid : public testing::TestWithParam<NamedSolid> {};

TEST_P(CorrectSolid, HasNoFinding) {
    EXPECT_TRUE(check(GetParam().model).empty()) << message_of(check(GetParam().model));
}

TEST_P(CorrectSolid, WithTheFirstPointRepeatedAtTheEndHasNoFinding) {
    RoofModel model = GetParam().model;
    for (PlaneList& list : model.planes) list.push_back(list.front());
    EXPECT_TRUE(check(model).empty()) << message_of(check(model));
}

// Each plane left out in turn: the edges it had are open, each named in the
// neighbour that still has it, running the other way.
TEST_P(CorrectSolid, APlaneLeftOutLeavesItsEdgesOpen) {
    const RoofModel solid = GetParam().model;
    for (std::size_t left_out = 0; left_out < solid.planes.size(); ++left_out) {
        RoofModel model = solid;
        model.planes.erase(model.planes.begin() + static_cast<long>(left_out));
        const std::vector<RoofFinding> findings = check(model);
        std::set<Edge> open;
        for (const RoofFinding& f : findings) {
            ASSERT_EQ(f.kind, FINDING_OPEN_EDGE) << message_of(findings);
            EXPECT_TRUE(runs_along(model.planes[f.plane - 1], {f.point_a, f.point_b}));
            open.insert({f.point_b, f.point_a});
        }
        const std::vector<Edge> expected = edges_of(solid.planes[left_out]);
        EXPECT_EQ(open, std::set<Edge>(expected.begin(), expected.end())) << "left out " << left_out + 1;
        EXPECT_EQ(findings.size(), expected.size());
    }
}

// Each plane reversed in turn: that plane alone is named, against a plane
// that runs along the same edge in the same direction.
TEST_P(CorrectSolid, APlaneReversedIsNamed) {
    const RoofModel solid = GetParam().model;
    for (std::size_t turned = 0; turned < solid.planes.size(); ++turned) {
        RoofModel model = solid;
        std::reverse(model.planes[turned].begin(), model.planes[turned].end());
        const std::vector<RoofFinding> findings = check(model);
        ASSERT_EQ(findings.size(), 1u) << "reversed " << turned + 1 << ": " << message_of(findings);
        const RoofFinding& f = findings[0];
        EXPECT_EQ(f.kind, FINDING_REVERSED_PLANE);
        EXPECT_EQ(f.plane, static_cast<int16_t>(turned + 1));
        EXPECT_EQ(f.other_planes, std::vector<int16_t>{f.plane});
        ASSERT_NE(f.neighbour, 0);
        EXPECT_TRUE(runs_along(model.planes[turned], {f.point_a, f.point_b}));
        EXPECT_TRUE(runs_along(model.planes[f.neighbour - 1], {f.point_a, f.point_b}));
    }
}

TEST_P(CorrectSolid, AllPlanesReversedGiveANegativeVolume) {
    const std::vector<RoofFinding> findings = check(reversed(GetParam().model));
    ASSERT_EQ(kinds(findings), std::vector<RoofFindingKind>{FINDING_NEGATIVE_VOLUME});
    EXPECT_NEAR(findings[0].distance, -GetParam().volume, 1e-9);
    EXPECT_EQ(findings[0].other_planes.size(), GetParam().model.planes.size());
    EXPECT_TRUE(findings[0].whole_roof);
    EXPECT_EQ(message_of(findings), "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ.");
}

// Point 1 lifted: the planes of four or more corners through it that are
// not upright walls are no longer flat (a triangle always is, and a wall
// keeps the point in its plane); by half a metre the check says so, by 4 mm
// it does not. Each such plane names P1, as far off the plane of its other
// corners as the lift reaches across that plane: half a metre times the
// upward part of the plane's unit normal.
TEST_P(CorrectSolid, APointLiftedHalfAMetreMakesItsPlanesNotFlat) {
    const RoofModel solid = GetParam().model;
    RoofModel model = solid;
    model.points[0].z += 0.004;
    EXPECT_TRUE(check(model).empty()) << message_of(check(model));

    model.points[0].z += 0.5 - 0.004;
    std::set<int16_t> found;
    for (const RoofFinding& f : check(model)) {
        ASSERT_EQ(f.kind, FINDING_NOT_FLAT) << message_of(check(model));
        found.insert(f.plane);
        EXPECT_GT(f.distance, FLATNESS_TOLERANCE);
        EXPECT_EQ(f.point_a, 1);
        std::vector<const Point*> corners;
        for (int16_t number : solid.planes[f.plane - 1]) corners.push_back(&solid.points[number - 1]);
        const Point n = newell_normal(corners);
        EXPECT_NEAR(f.distance, 0.5 * std::fabs(n.z) / std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1e-9);
    }
    EXPECT_EQ(found, GetParam().bent_by_lifting_point_1);
}

INSTANTIATE_TEST_SUITE_P(Solids, CorrectSolid, testing::ValuesIn(solids()),
                         [](const auto& info) { return std::string(info.param.name); });

// The planes 1 to 6 of the cube: four sides, then the floor and the top.
TEST(RoofCheck, TheSmallerGroupOfPlanesIsTheOneToReverse) {
    struct Case {
        std::set<int> turned;
        std::vector<int16_t> named;
        const char* message;
    };
    const Case cases[] = {
        {{2, 5}, {2, 5}, "Ebenen 2 und 5 verkehrt herum (Kante P2-P6)."},
        {{1, 2, 3, 4}, {5, 6}, "Ebenen 5 und 6 verkehrt herum (Kante P2-P1)."},
        {{1, 2, 6}, {3, 4, 5}, "Ebenen 3, 4 und 1 weitere verkehrt herum (Kante P7-P3)."},
    };
    for (const Case& c : cases) {
        RoofModel cube = box(1, 1, 1);
        for (int plane : c.turned) std::reverse(cube.planes[plane - 1].begin(), cube.planes[plane - 1].end());
        const std::vector<RoofFinding> findings = check(cube);
        std::vector<int16_t> named;
        for (const RoofFinding& f : findings) {
            EXPECT_EQ(f.kind, FINDING_REVERSED_PLANE);
            EXPECT_EQ(f.other_planes, c.named);
            named.push_back(f.plane);
        }
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(message_of(findings), c.message);
    }
}

TEST(RoofCheck, AMistypedPointNumberOpensTheRoofAtThatPlane) {
    RoofModel cube = box(1, 1, 1);
    ASSERT_EQ(cube.planes[0], (PlaneList{1, 2, 6, 5}));
    cube.planes[0][0] = 7;  // P7 typed for P1
    const std::vector<RoofFinding> findings = check(cube);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].kind, FINDING_OPEN_EDGE);
    EXPECT_EQ(message_of(findings), "Dach offen: Kante P5-P7 nur in Ebene 1 (4 offene Kanten).");
}

TEST(RoofCheck, ANumberWithoutPointComesFirst) {
    RoofModel cube = box(1, 1, 1);
    cube.planes[3][1] = 12;  // the fourth side names P12 of eight points
    cube.planes[4].resize(2);
    const std::vector<RoofFinding> findings = check(cube);
    ASSERT_GE(findings.size(), 2u);
    EXPECT_EQ(findings[0].kind, FINDING_MISSING_POINT);
    EXPECT_EQ(findings[0].plane, 4);
    EXPECT_EQ(findings[0].point_a, 12);
    EXPECT_EQ(findings[1].kind, FINDING_TOO_FEW_POINTS);
    EXPECT_EQ(findings[1].plane, 5);
    EXPECT_EQ(message_of(findings), "Ebene 4: Punkt P12 existiert nicht.");
}

TEST(RoofCheck, TwoSeparateBodiesHaveNoFindingAndTheirVolumesAdd) {
    RoofModel both = box(1, 1, 1);
    const RoofModel second = moved(hip_roof(8.0, 6.0, 3.0, 2.0), {5, 5, 0});
    const int16_t offset = static_cast<int16_t>(both.points.size());
    both.points.insert(both.points.end(), second.points.begin(), second.points.end());
    for (PlaneList list : second.planes) {
        for (int16_t& number : list) number = static_cast<int16_t>(number + offset);
        both.planes.push_back(list);
    }
    EXPECT_TRUE(check(both).empty()) << message_of(check(both));
    EXPECT_NEAR(roof_volume(roof_image(both).roof).volume, 1.0 + 6.0 * 3.0 * (8.0 / 2 - 2.0 / 3), 1e-9);

    // The second body listed clockwise: only it is named.
    for (std::size_t i = 6; i < both.planes.size(); ++i)
        std::reverse(both.planes[i].begin(), both.planes[i].end());
    const std::vector<RoofFinding> findings = check(both);
    ASSERT_EQ(kinds(findings), std::vector<RoofFindingKind>{FINDING_NEGATIVE_VOLUME});
    EXPECT_EQ(findings[0].plane, 7);
    EXPECT_FALSE(findings[0].whole_roof);
    EXPECT_EQ(message_of(findings), "Körper ab Ebene 7 im Uhrzeigersinn: Volumen negativ."_cp);
}

TEST(RoofCheck, AnEdgeOfMoreThanTwoPlanesIsNamedWithThem) {
    const RoofModel model = boxes_corner_to_corner(1, 1, 1);
    const std::vector<RoofFinding> findings = check(model);
    ASSERT_EQ(kinds(findings), std::vector<RoofFindingKind>{FINDING_CROWDED_EDGE}) << message_of(findings);
    EXPECT_EQ(findings[0].point_a, 3);
    EXPECT_EQ(findings[0].point_b, 7);
    EXPECT_EQ(findings[0].other_planes, (std::vector<int16_t>{2, 3, 7, 10}));
    EXPECT_EQ(message_of(findings), "Kante P3-P7 gehört zu 4 Ebenen (2, 3, 7, ...)."_cp);
}

TEST(RoofCheck, EmptyPlanesAreLeftToTheirOwnWarning) {
    RoofModel cube = box(1, 1, 1);
    cube.planes.insert(cube.planes.begin() + 2, PlaneList{});
    EXPECT_TRUE(check(cube).empty()) << message_of(check(cube));
}

}  // namespace
