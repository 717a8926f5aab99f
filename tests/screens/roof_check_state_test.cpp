// The roof check reads the tables the screens edit, as they were loaded.
#include <gtest/gtest.h>

#include "support/roof_model.h"
#include "roof/roof_check.h"

namespace {

TEST(RoofCheck, ReadsTheLoadedTables) {
    load_model(reversed(box(2, 3, 4)));
    const std::vector<RoofFinding> findings = check_roof(state.roof);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, FINDING_NEGATIVE_VOLUME);
}

}  // namespace
