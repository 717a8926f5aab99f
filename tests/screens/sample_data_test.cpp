// The two delivered data sets: a gable roof (EINFACH) and a hip roof
// (BEISPIEL), each a closed, outward-oriented polyhedron over a rectangular
// floor that serves as the base plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "screens/height_menu.h"
#include "screens/room_volume.h"
#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "screens/volume_panel.h"
#include "roof/roof_volume.h"
#include "screens/data_file.h"
#include "support/shipped_data.h"
#include "support/tirk_harness.h"
#include "ui/screen.h"

namespace {

struct Extent {
    double low = 1e9, high = -1e9;
    void take(double v) { low = std::min(low, v), high = std::max(high, v); }
    double size() const { return high - low; }
};

struct Box {
    Extent x, y, z;
};

Box bounding_box() {
    Box box;
    for (int i = 1; i <= state.roof.point_count; ++i) {
        box.x.take(state.roof.points[i]->x);
        box.y.take(state.roof.points[i]->y);
        box.z.take(state.roof.points[i]->z);
    }
    return box;
}

// Length of the ridge: the X extent of the points at the top.
double ridge_length(const Box& box) {
    Extent ridge;
    for (int i = 1; i <= state.roof.point_count; ++i)
        if (state.roof.points[i]->z == box.z.high) ridge.take(state.roof.points[i]->x);
    return ridge.size();
}

std::vector<int> plane_points(int plane) {
    std::vector<int> list;
    for (const int16_t* p = state.roof.planes[plane]->point_list; *p != 0; ++p) {
        if (*p > state.roof.point_count) ADD_FAILURE() << "plane " << plane << " names point " << *p;
        else list.push_back(*p);
    }
    return list;
}

// A closed surface with all planes oriented alike uses every edge once in
// each direction.
void expect_closed_and_oriented() {
    std::map<std::pair<int, int>, int> directed;
    for (int plane = 1; plane <= state.roof.plane_count; ++plane) {
        std::vector<int> list = plane_points(plane);
        ASSERT_GE(list.size(), 3u) << "plane " << plane;
        for (std::size_t i = 0; i < list.size(); ++i) ++directed[{list[i], list[(i + 1) % list.size()]}];
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second;
        auto reverse = directed.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != directed.end() && reverse->second == 1)
            << "edge " << edge.first << "-" << edge.second << " has no partner";
    }
}

// The plane whose points all lie on the floor and span the whole box.
int floor_plane(const Box& box) {
    for (int plane = 1; plane <= state.roof.plane_count; ++plane) {
        std::vector<int> list = plane_points(plane);
        bool on_floor = std::all_of(list.begin(), list.end(), [&](int p) { return state.roof.points[p]->z == box.z.low; });
        if (on_floor && list.size() == 4) return plane;
    }
    return 0;
}

// The expected size of a sample roof, in metres.
struct RoofSize {
    double length, width, height, ridge;
};

// Loads the sample with the program's own loader and checks that it is a
// closed, oriented roof of the expected size; returns its bounding box.
Box load_sample(const char* name, const RoofSize& size) {
    start_fresh(shipped_data_dir());
    draw_main_screen();
    load_data_file(name);
    EXPECT_EQ(state.roof.point_count, 6) << screen_dump();
    EXPECT_EQ(state.roof.plane_count, 5);
    expect_closed_and_oriented();
    Box box = bounding_box();
    EXPECT_DOUBLE_EQ(box.x.size(), size.length);
    EXPECT_DOUBLE_EQ(box.y.size(), size.width);
    EXPECT_DOUBLE_EQ(box.z.size(), size.height);
    EXPECT_DOUBLE_EQ(ridge_length(box), size.ridge);
    return box;
}

// The floor as base plane with a room height of 2.5 m gives floor area x 2.5
// and neither error of the base plane.
void expect_floor_serves_as_base(const Box& box) {
    state.base_plane = static_cast<int16_t>(floor_plane(box));
    ASSERT_NE(state.base_plane, 0) << "no rectangular floor plane";
    state.base_height = 2.5;
    compute_room_volume();
    EXPECT_NEAR(state.room_volume, box.x.size() * box.y.size() * 2.5, 1e-9);
    std::string message = screen_text(25, 3, 70);
    EXPECT_EQ(message.find("Fläche hat keine einheitliche Höhe."), std::string::npos) << message;
    EXPECT_EQ(message.find("Falsche Dachnummer."), std::string::npos) << message;
}

TEST(SampleData, EinfachIsAGableRoofOfEightBySixMetresAndThreeHigh) {
    Box box = load_sample("EINFACH", {8.0, 6.0, 3.0, 8.0});
    if (HasFailure()) return;

    compute_roof_volume();
    // A triangular prism: gable triangle (width x height / 2) times length.
    const double gable = box.y.size() * box.z.size() / 2.0 * box.x.size();
    EXPECT_NEAR(state.roof_volume, gable, 1e-9);

    expect_floor_serves_as_base(box);
}

TEST(SampleData, BeispielIsAHipRoofOfTenByEightMetresAndThreeHigh) {
    Box box = load_sample("BEISPIEL", {10.0, 8.0, 3.0, 2.0});
    if (HasFailure()) return;
    const double ridge = ridge_length(box);

    compute_roof_volume();
    // A prism under the ridge and, at each end, a pyramid over the width and
    // the hip's run (half of what the ridge leaves of the length).
    const double run = (box.x.size() - ridge) / 2.0;
    const double prism = box.y.size() * box.z.size() / 2.0 * ridge;
    const double pyramids = 2.0 * box.y.size() * run * box.z.size() / 3.0;
    EXPECT_NEAR(state.roof_volume, prism + pyramids, 1e-9);

    expect_floor_serves_as_base(box);
}

// The samples are what a new user tries first: the roof check must have
// nothing to say of them.
TEST(SampleData, TheRoofCheckHasNoFinding) {
    for (const char* name : {"EINFACH", "BEISPIEL"}) {
        start_fresh(shipped_data_dir());
        draw_main_screen();
        load_data_file(name);
        ASSERT_EQ(state.roof.plane_count, 5) << name;
        const std::vector<RoofFinding> findings = check_roof(state.roof);
        char text[FINDING_TEXT_SIZE];
        roof_check_message(findings, text);
        EXPECT_TRUE(findings.empty()) << name << ": " << text;
    }
}

}  // namespace
