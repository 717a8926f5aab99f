// The style sheet of the SVG and the PDF writer's table of looks name the
// same classes, so that no class falls back to the defaults in the PDF.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "page/page_style.h"
#include "page/pdf_page.h"

namespace {

TEST(PageStyle, EveryClassOfTheStyleSheetHasALookInThePdf) {
    std::istringstream rules(SHEET_STYLES);
    std::string rule;
    int classes = 0;
    while (std::getline(rules, rule)) {
        ASSERT_EQ(rule.front(), '.') << rule;
        const std::string name = rule.substr(1, rule.find('{') - 1);
        EXPECT_TRUE(pdf_has_look(name)) << name;
        ++classes;
    }
    EXPECT_GE(classes, 30);
    EXPECT_FALSE(pdf_has_look("no-such-class"));
}

}  // namespace
