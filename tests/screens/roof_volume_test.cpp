// The roof volume of real solids, compared with their volumes in closed form,
// and the plane lists that the fan of triangles has to cope with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "roof/roof_volume.h"
#include "screens/volume_panel.h"
#include "support/roof_model.h"
#include "screens/edited_tables.h"

namespace {

// Loads models of known volume into the global `state`, calls show_volumes and compares the
// computed volumes, the figures on the screen and the message line with values worked out by hand.
// Closed solids run in both orientations, since reversing the lists must flip only the sign. The
// remaining tests feed lists with missing points, too few points, a repeated point or none at all,
// where each plane counts as a fan of triangles around its first point. A model has to be loaded
// before points are deleted or volumes shown.
struct SolidCase {
    const char* name;
    RoofModel model;
    double volume;  // from the dimensions
};
void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.name; }

// Corners follow every 60 degrees counter-clockwise, starting at (cx + r, cy). The side equals r,
// so the area is 3 * sqrt(3) / 2 * r * r, the factor used for the prism's expected volume.
std::vector<std::pair<double, double>> regular_hexagon(double cx, double cy, double r) {
    std::vector<std::pair<double, double>> corners;
    for (int k = 0; k < 6; ++k)
        corners.push_back({cx + r * std::cos(k * M_PI / 3), cy + r * std::sin(k * M_PI / 3)});
    return corners;
}

// A house cut along its ridge: a pentagon of wall width w, eaves height e and
// ridge height e + h, corners counter-clockwise.
std::vector<std::pair<double, double>> house_section(double w, double e, double h) {
    return {{0, 0}, {w, 0}, {w, e}, {w / 2, e + h}, {0, e}};
}

// The hip roof is a middle part of W * H / 2 * (L - 2 * hip) plus two ends of W * H * hip / 3
// each, together W * H * (L / 2 - hip / 3): 33.6 * 5.25 = 176.4. With a hip of 0 it becomes the
// gable roof, 105. Most solids are moved off the origin, because the volume of a closed solid must
// not depend on its place.
std::vector<SolidCase> solids() {
    const double L = 12.5, W = 8.0, H = 4.2, hip = 3.0;
    const double r = 2.0, hex_height = 3.0;
    const double house_w = 6.0, house_e = 2.5, house_h = 3.0, house_length = 9.0;
    return {
        {"unit_cube", box(1, 1, 1), 1.0},
        {"unit_cube_moved", moved(box(1, 1, 1), {1000, -50, 7}), 1.0},
        {"box", moved(box(4.5, 3.25, 2.0), {-2, 5, 1.5}), 4.5 * 3.25 * 2.0},
        {"gable_roof", moved(hip_roof(10.0, 6.0, 3.5, 0.0), {3, 4, 2.5}), 6.0 * 3.5 / 2 * 10.0},
        {"hip_roof", moved(hip_roof(L, W, H, hip), {3, 4, 2.5}), W * H * (L / 2 - hip / 3)},
        {"pyramid", moved(pyramid(3.0, 2.0, {0.5, 1.75, 4.0}), {-1, -1, 10}), 3.0 * 2.0 * 4.0 / 3},
        {"hexagonal_prism", moved(prism(regular_hexagon(5, 5, r), hex_height), {0, 0, 2}),
         3 * std::sqrt(3.0) / 2 * r * r * hex_height},
        {"house_prism", prism(house_section(house_w, house_e, house_h), house_length),
         (house_w * house_e + house_w * house_h / 2) * house_length},
    };
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The bool is true for clockwise lists; Combine pairs it with each solid.
class SolidVolume : public testing::TestWithParam<std::tuple<SolidCase, bool>> {};

TEST_P(SolidVolume, IsTheClosedFormVolumeSignedByOrientation) {
    const auto& [solid, clockwise] = GetParam();
    load_model(clockwise ? reversed(solid.model) : solid.model);
    const double expected = clockwise ? -solid.volume : solid.volume;
    show_volumes();
    // The tolerance scales with the unsigned volume, so it stays positive for clockwise solids and
    // suits small and large ones alike.
    EXPECT_NEAR(state.roof_volume, expected, 1e-9 * solid.volume);
    EXPECT_EQ(screen_text(21, 4, 10), formatted("% 10.2lf", expected)) << screen_dump();
    // The roof check has nothing to say of a closed solid, but a negative
    // volume tells that every plane is listed clockwise.
    const std::string message = clockwise ? "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ." : "";
    // Padding to the full 70 columns also catches remains of an earlier, longer message. The text
    // is plain ASCII, so its size equals its width on the screen.
    EXPECT_EQ(screen_text(25, 3, 70), message + std::string(70 - message.size(), ' '));
}

INSTANTIATE_TEST_SUITE_P(Solids, SolidVolume, testing::Combine(testing::ValuesIn(solids()), testing::Bool()),
                         [](const auto& info) {
                             // The suffix keeps the names of the two runs of one solid apart, as
                             // GoogleTest demands unique ones.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_clockwise" : "_counter_clockwise");
                         });

TEST(SolidVolume, UnitCubeShowsOneAndMinusOne) {
    load_model(box(1, 1, 1));
    show_volumes();
    EXPECT_EQ(screen_text(21, 4, 13), "      1.00 m3");
    load_model(reversed(moved(box(1, 1, 1), {1000, -50, 7})));
    show_volumes();
    EXPECT_EQ(screen_text(21, 4, 13), "     -1.00 m3");
}

// The square Z = 1 over the unit square; seen from the origin each triangle
// of its fan is the top of a tetrahedron of volume 1/2 * 1 / 3.
constexpr double FAN_TRIANGLE = 1.0 / 6;

struct ListCase {
    const char* name;
    PlaneList list;
    // A list of n points yields n - 2 triangles, less those that touch a missing point.
    int triangles_counted;
    const char* message;  // the roof check's, of this single plane
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class PlaneListWithMissingPoint : public testing::TestWithParam<ListCase> {};

TEST_P(PlaneListWithMissingPoint, LeavesOutEveryTriangleThatNamesNoPoint) {
    RoofModel square;
    // The fifth point exists only to be deleted, which turns a 5 in the list into a number without
    // a point while 1 to 4 keep theirs.
    square.points = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {9, 9, 9}};
    square.planes = {GetParam().list};
    load_model(square);
    // Point 5 goes; the list keeps its number, which now lies above point_count.
    state.current_point = 5;
    delete_point();
    ASSERT_EQ(state.roof.point_count, 4);
    // Deleting the last point leaves a message of its own; clearing it ensures that the line
    // checked below shows the roof check's text.
    state.message_text[0] = '\0';
    show_volumes();
    EXPECT_NEAR(state.roof_volume, GetParam().triangles_counted * FAN_TRIANGLE, 1e-15);
    const std::string message = GetParam().message;
    EXPECT_EQ(screen_text(25, 3, 70), message + std::string(70 - message.size(), ' '));
}

// A missing number spoils the triangles it belongs to and the gap is not bridged. For 1, 2, 5, 3,
// 4 the fan is 1-2-5, 1-5-3 and 1-3-4, and only the last counts. As second or last entry the
// number costs one triangle, as first entry it costs all of them.
INSTANTIATE_TEST_SUITE_P(
    Lists, PlaneListWithMissingPoint,
    testing::Values(
        ListCase{"all_present", {1, 2, 3, 4}, 2, "Dach offen: Kante P1-P2 nur in Ebene 1 (4 offene Kanten)."},
        ListCase{"deleted_apex", {5, 1, 2, 3, 4}, 0, "Ebene 1: Punkt P5 existiert nicht."},
        ListCase{"deleted_second", {1, 5, 2, 3, 4}, 2, "Ebene 1: Punkt P5 existiert nicht."},
        ListCase{"deleted_middle", {1, 2, 5, 3, 4}, 1, "Ebene 1: Punkt P5 existiert nicht."},
        ListCase{"deleted_last", {1, 2, 3, 4, 5}, 2, "Ebene 1: Punkt P5 existiert nicht."},
        ListCase{"never_there", {1, 2, 3, 77, 4}, 1, "Ebene 1: Punkt P77 existiert nicht."},
        ListCase{"beyond_the_table", {1, 2, 3, 500, 4}, 1, "Ebene 1: Punkt P500 existiert nicht."},
        ListCase{"negative", {1, 2, 3, -3, 4}, 1, "Ebene 1: Punkt P-3 existiert nicht."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneLists, TriangleAndShortListsContributeAsManyTrianglesAsTheyHave) {
    RoofModel model;
    model.points = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Lists of one and two points must add nothing, though n - 2 would be -1 for the first of
    // them.
    model.planes = {{1, 2, 3}, {1}, {2, 3}};
    load_model(model);
    show_volumes();
    // The triangle cuts the unit simplex off the corner of the axes.
    EXPECT_NEAR(state.roof_volume, 1.0 / 6, 1e-15);
    // The short lists are what the roof check names first.
    EXPECT_EQ(screen_text(25, 3, 46), "Ebene 2 hat weniger als 3 Punkte (2 Ebenen).  ");
}

TEST(PlaneLists, FirstPointRepeatedAtTheEndLeavesTheVolume) {
    RoofModel cube = moved(box(2, 3, 4), {10, 20, 30});
    // Adds a triangle whose first and last corner coincide. Its volume is zero, so the cuboid
    // keeps 2 * 3 * 4 = 24.
    for (PlaneList& list : cube.planes) list.push_back(list.front());
    load_model(cube);
    show_volumes();
    EXPECT_NEAR(state.roof_volume, 24.0, 1e-9);
    EXPECT_EQ(screen_text(21, 4, 10), "     24.00");
}

TEST(PlaneLists, EmptyListAmongValidOnesWarnsAndSumsTheOthers) {
    RoofModel cube = box(2, 2, 2);
    // One empty list stands after the second plane and one at the end. A sum that broke off at the
    // first would miss four of the cube's six planes.
    cube.planes.insert(cube.planes.begin() + 2, PlaneList{});
    cube.planes.push_back(PlaneList{});
    load_model(cube);
    state.room_volume = 1.5;
    show_volumes();
    EXPECT_NEAR(state.roof_volume, 8.0, 1e-12);
    EXPECT_DOUBLE_EQ(state.total_volume, state.roof_volume + 1.5);
    EXPECT_EQ(screen_text(25, 3, 31), "Es sind keine Punkte vorhanden!");
}

TEST(PlaneLists, NoPlanesGiveNoVolumeAndNoMessage) {
    load_model(RoofModel{{{1, 2, 3}}, {}});
    state.room_volume = 2.5;
    // A stale value: with no planes to sum, the volume must still be reset to 0 and not left at 7.
    state.roof_volume = 7.0;
    show_volumes();
    EXPECT_EQ(state.roof_volume, 0.0);
    EXPECT_EQ(state.total_volume, 2.5);
    EXPECT_EQ(screen_text(21, 4, 48), "      0.00 m3          2.50 m3           2.50 m3");
    // No planes at all is not the same as an empty plane: only the latter brings the warning.
    EXPECT_EQ(screen_text(25, 3, 40), std::string(40, ' '));
}

// The warning shows that the tables at program start contain an empty plane, since a table without
// planes would give no message.
TEST(MainMenuVolume, RightAfterStartShowsZerosAndTheEmptyPlaneWarning) {
    run_tirk_with(Keys().f(4));
    EXPECT_EQ(screen_text(21, 4, 48), "      0.00 m3          0.00 m3           0.00 m3") << screen_dump();
    EXPECT_EQ(screen_text(25, 3, 31), "Es sind keine Punkte vorhanden!");
    EXPECT_EQ(screen_text(6, 57, 24), " VOLUMEN             F4 ");
}

}  // namespace
