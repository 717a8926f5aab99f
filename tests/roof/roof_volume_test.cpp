// The roof volume on its own: the rule of the triple product, and the value
// and warning of the volume over tables of its own.
#include <gtest/gtest.h>

#include <cmath>

#include "roof/roof_shapes.h"
#include "roof/roof_volume.h"

namespace {

TEST(TripleProduct, IsTheDeterminantOfTheThreeRows) {
    EXPECT_EQ(triple_product({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0);
    EXPECT_EQ(triple_product({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1.0);
    EXPECT_EQ(triple_product({2, 0, 0}, {0, 3, 0}, {0, 0, 4}), 24.0);
    // 1 * (5 * 10 - 6 * 8) - 2 * (4 * 10 - 6 * 7) + 3 * (4 * 8 - 5 * 7)
    EXPECT_EQ(triple_product({1, 2, 3}, {4, 5, 6}, {7, 8, 10}), -3.0);
    EXPECT_EQ(triple_product({1, 2, 3}, {4, 5, 6}, {1, 2, 3}), 0.0);
}

TEST(TripleProduct, AddsTheSixProductsInTheOrderOfTheRule) {
    // The products are 2^54, 1, 0, 2^54, 0, 0. Added in the rule's order the 1
    // is lost against 2^54 before the two large products cancel, so the
    // result is 0, although the determinant is 1.
    const double big = std::ldexp(1.0, 27);
    const double small = std::ldexp(1.0, -27);
    EXPECT_EQ(triple_product({big, small, big}, {0, 1, 1}, {big, 0, big}), 0.0);
}

struct VolumeCase {
    const char* name;
    RoofModel model;
    double volume;
    bool empty_plane;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class RoofVolumeOfTables : public testing::TestWithParam<VolumeCase> {};

// An empty plane adds nothing and brings the warning; the other planes still
// count.
TEST_P(RoofVolumeOfTables, GivesTheVolumeAndWhetherAPlaneWasEmpty) {
    const OwnedRoof image = roof_image(GetParam().model);
    const RoofVolume volume = roof_volume(image.roof);
    EXPECT_NEAR(volume.volume, GetParam().volume, 1e-12);
    EXPECT_EQ(volume.empty_plane, GetParam().empty_plane);
}

RoofModel with_empty_plane(RoofModel model) {
    model.planes.insert(model.planes.begin() + 1, PlaneList{});
    return model;
}

INSTANTIATE_TEST_SUITE_P(
    Roofs, RoofVolumeOfTables,
    testing::Values(VolumeCase{"cube", box(2, 2, 2), 8.0, false},
                    VolumeCase{"cube_clockwise", reversed(box(2, 2, 2)), -8.0, false},
                    VolumeCase{"cube_with_an_empty_plane", with_empty_plane(box(2, 2, 2)), 8.0, true},
                    VolumeCase{"no_planes", RoofModel{{{1, 2, 3}}, {}}, 0.0, false},
                    VolumeCase{"only_an_empty_plane", RoofModel{{{1, 2, 3}}, {{}}}, 0.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
