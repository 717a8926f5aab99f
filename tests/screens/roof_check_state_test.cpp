// The roof check over the edited tables leaves the state record alone.
#include <gtest/gtest.h>

#include "support/roof_model.h"
#include "roof/roof_check.h"

namespace {

TEST(RoofCheck, ReadsTheTablesWithoutChangingThem) {
    load_model(reversed(box(2, 3, 4)));
    state.roof_volume = 5.5;
    const std::vector<RoofFinding> findings = check_roof(state.roof);
    EXPECT_EQ(state.roof_volume, 5.5);
    EXPECT_EQ(state.message_text[0], '\0');
    EXPECT_EQ(findings.size(), 1u);
}

}  // namespace
