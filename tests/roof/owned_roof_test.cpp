// The owner of a roof's tables: a move hands the records on and leaves the
// source empty, a move onto tables gives theirs back first. The sanitized
// build of the tests finds a record given back twice or never.
#include <gtest/gtest.h>

#include <utility>

#include "roof/owned_roof.h"
#include "roof/roof_shapes.h"
#include "roof/roof_volume.h"

namespace {

bool is_empty(const RoofTables& roof) {
    for (const Point* point : roof.points)
        if (point != nullptr) return false;
    for (const Plane* plane : roof.planes)
        if (plane != nullptr) return false;
    return roof.point_count == 0 && roof.plane_count == 0;
}

TEST(OwnedRoof, AMoveHandsTheRecordsOnAndLeavesTheSourceEmpty) {
    OwnedRoof source = roof_image(box(2, 3, 4));
    const Point* first = source.roof.points[1];
    OwnedRoof moved(std::move(source));
    EXPECT_TRUE(is_empty(source.roof));
    EXPECT_EQ(moved.roof.points[1], first);
    EXPECT_EQ(moved.roof.point_count, 8);
    EXPECT_NEAR(roof_volume(moved.roof).volume, 24.0, 1e-9);
}

TEST(OwnedRoof, AMoveOntoTablesGivesTheirRecordsBackFirst) {
    OwnedRoof target = roof_image(box(1, 1, 1));
    target = roof_image(box(2, 3, 4));
    EXPECT_NEAR(roof_volume(target.roof).volume, 24.0, 1e-9);

    OwnedRoof& same = target;
    target = std::move(same);  // onto itself: the records stay
    EXPECT_EQ(target.roof.plane_count, 6);
    EXPECT_NEAR(roof_volume(target.roof).volume, 24.0, 1e-9);
}

}  // namespace
