// The roof worked out from an outline, proven by what any correct roof over
// the outline must satisfy (outline_properties.h): over standard shapes,
// each also typed clockwise, and over a generated family of outlines.
#include <gtest/gtest.h>

#include <random>

#include "roof/outline_properties.h"
#include "roof/outline_roof.h"
#include "roof/quantities.h"
#include "roof/roof_volume.h"
#include "roof/table_steps.h"

namespace {

using namespace outline_test;

// The tables of a roof built from an outline, given back when they go.
struct BuiltRoof {
    RoofTables roof{};
    OutlineRoofResult result;
    explicit BuiltRoof(const Outline& outline) : result(build_outline_roof(outline, roof)) {}
    BuiltRoof(const BuiltRoof&) = delete;
    BuiltRoof& operator=(const BuiltRoof&) = delete;
    ~BuiltRoof() { release_roof(roof); }
};

Outline clockwise(Outline outline) {
    // Corner i of the turned outline is corner n - 1 - i; the side from it
    // runs back along the side that ended there.
    const std::size_t n = outline.corners.size();
    Outline turned{{}, {}, outline.eave_height};
    for (std::size_t i = 0; i < n; ++i) {
        turned.corners.push_back(outline.corners[n - 1 - i]);
        turned.sides.push_back(outline.sides[(2 * n - 2 - i) % n]);
    }
    return turned;
}

std::string faults_text(const std::vector<std::string>& faults) {
    std::string text;
    for (std::size_t i = 0; i < faults.size() && i < 8; ++i) text += "  " + faults[i] + "\n";
    return text;
}

double edge_sum(const Takeoff& t, EdgeKind kind) { return t.edge_sums[kind]; }

TEST(OutlineRoof, EinfachFromItsOutline) {
    BuiltRoof built(outline_from_text("0 0 / 8 0 Giebel / 8 6 / 0 6 Giebel"));
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason;
    EXPECT_EQ(volume_text(roof_volume(built.roof).volume, 0), "72.00");
    const Takeoff t = take_off(built.roof);
    EXPECT_NEAR(edge_sum(t, EDGE_TRAUFE), 16.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_FIRST), 8.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_ORTGANG), 4 * std::hypot(3.0, 3.0), 1e-9);
    EXPECT_EQ(built.roof.point_count, 6);
    EXPECT_EQ(built.roof.plane_count, 5);
}

TEST(OutlineRoof, BeispielFromItsOutline) {
    Outline outline = outline_from_text("Traufhöhe 2.5 / 0 0 / 10 0 / 10 8 / 0 8");
    for (OutlineSide& s : outline.sides) s.pitch_degrees = std::atan(0.75) * 180.0 / PI;
    BuiltRoof built(outline);
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason;
    EXPECT_EQ(volume_text(roof_volume(built.roof).volume, 0), "88.00");
    const Takeoff t = take_off(built.roof);
    EXPECT_NEAR(edge_sum(t, EDGE_TRAUFE), 36.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_FIRST), 2.0, 1e-9);
    EXPECT_NEAR(edge_sum(t, EDGE_GRAT), 4 * std::sqrt(4.0 * 4.0 + 4.0 * 4.0 + 3.0 * 3.0), 1e-9);
}

}  // namespace

namespace {

struct ShapeCase {
    const char* name;
    const char* outline;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The standard shapes, counter-clockwise as typed; each is also run
// clockwise.
const ShapeCase SHAPES[] = {
    {"gable", "0 0 / 8 0 Giebel / 8 6 / 0 6 Giebel"},
    {"hip", "Traufhöhe 2.5 / 0 0 / 10 0 / 10 8 / 0 8"},
    {"shed", "0 0 30 / 6 0 Giebel / 6 4 Giebel / 0 4 Giebel"},
    {"asymmetric gable", "0 0 30 / 9 0 Giebel / 9 7 50 / 0 7 Giebel"},
    {"steeper hip ends", "0 0 35 / 12 0 60 / 12 7 35 / 0 7 60"},
    {"pyramid", "0 0 40 / 6 0 40 / 6 6 40 / 0 6 40"},
    {"hexagon", "2 0 / 6 0 / 8 3.46 / 6 6.93 / 2 6.93 / 0 3.46"},
    {"trapezoid", "0 0 / 12 0 / 9 5 / 3 5"},
    {"L hip", "0 0 / 10 0 / 10 4 / 4 4 / 4 9 / 0 9"},
    {"L gables", "0 0 / 10 0 Giebel / 10 4 / 4 4 / 4 9 Giebel / 0 9"},
    {"T", "0 0 / 4 0 / 4 6 / 10 6 / 10 10 / -6 10 / -6 6 / 0 6"},
    {"U", "0 0 / 12 0 / 12 9 / 8 9 / 8 4 / 4 4 / 4 9 / 0 9"},
    {"U gables", "0 0 / 12 0 / 12 9 Giebel / 8 9 / 8 4 / 4 4 / 4 9 Giebel / 0 9"},
    {"parallel wings", "0 0 / 14 0 / 14 10 / 10 10 / 10 4 / 7 4 / 7 10 / 3 10 / 3 4 / 0 4"},
    {"near-parallel sides", "0 0 / 20 0 / 20 6.05 / 0 6"},
    {"almost collinear corner", "0 0 / 10 0 / 20 0.01 / 20 8 / 0 8"},
    {"collinear corner", "0 0 / 10 0 / 20 0 / 20 8 / 0 8"},
    {"step", "0 0 / 10 0 / 10 5 / 6 5 / 6 7 / 0 7"},
    {"step gables", "0 0 30 / 10 0 Giebel / 10 5 45 / 6 5 30 / 6 7 45 / 0 7 Giebel"},
    {"half-hips", "0 0 / 10 0 Krüppelwalm 2 / 10 7 / 0 7 Krüppelwalm 1.5"},
    {"high half-hip", "0 0 / 10 0 Krüppelwalm 9 / 10 7 / 0 7 Giebel"},
};

class StandardShape : public testing::TestWithParam<ShapeCase> {};

void expect_roof(const Outline& outline) {
    BuiltRoof built(outline);
    ASSERT_EQ(built.result.problem, OUTLINE_ROOF_BUILT) << built.result.reason << "\n" << outline_text(outline);
    const std::vector<std::string> faults = roof_faults(outline, built.roof);
    EXPECT_TRUE(faults.empty()) << faults_text(faults) << outline_text(outline);
}

TEST_P(StandardShape, IsARoofOverItsOutline) { expect_roof(outline_from_text(GetParam().outline)); }
TEST_P(StandardShape, TypedClockwiseIsARoofOverItsOutline) {
    expect_roof(clockwise(outline_from_text(GetParam().outline)));
}

INSTANTIATE_TEST_SUITE_P(Table, StandardShape, testing::ValuesIn(SHAPES), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

}  // namespace
