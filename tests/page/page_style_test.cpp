// The style sheet of the SVG and the PDF writer's table of looks name the
// same classes, so that no class falls back to the defaults in the PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "page/page.h"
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

// The value of one property in a rule of the style sheet, or "".
std::string property(const std::string& rule, const std::string& name) {
    const std::size_t at = rule.find(name + ":");
    if (at == std::string::npos || (at > 0 && rule[at - 1] != '{' && rule[at - 1] != ';')) return "";
    const std::size_t begin = at + name.size() + 1;
    return rule.substr(begin, rule.find_first_of(";}", begin) - begin);
}

std::vector<double> numbers_of(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream in(text);
    for (double value; in >> value;) numbers.push_back(value);
    return numbers;
}

double channel(const std::string& hex, int index) {
    std::string digits = hex.substr(1);
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    return std::strtol(digits.substr(2 * index, 2).c_str(), nullptr, 16) / 255.0;
}

// A line of each class that draws outlines, alone on a page: the PDF strokes
// it in the colour, width and dashes the SVG's rule gives it.
TEST(PageStyle, PdfStrokesEachClassAsTheStyleSheetDoes) {
    constexpr double POINTS_PER_MM = 72.0 / 25.4;
    constexpr double WRITTEN = 0.006;  // the PDF writes two decimals
    const std::regex stroke(R"(([0-9.]+) ([0-9.]+) ([0-9.]+) RG ([0-9.]+) w \[([0-9. ]*)\] 0 d)");
    std::istringstream rules(SHEET_STYLES);
    std::string rule;
    int checked = 0;
    while (std::getline(rules, rule)) {
        const std::string colour = property(rule, "stroke");
        if (colour.empty() || colour[0] != '#') continue;
        const std::string name = rule.substr(1, rule.find('{') - 1);
        Page page{297.0, 210.0, {}, -1, {}};
        page_line(page, {10.0, 10.0}, {50.0, 10.0}, name);
        const std::string pdf = pdf_of_pages({page}, "Stil");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(pdf, found, stroke)) << name;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(std::stod(found[c + 1]), channel(colour, c), WRITTEN) << name;
        const std::string width = property(rule, "stroke-width");
        EXPECT_NEAR(std::stod(found[4]), (width.empty() ? 0.26 : std::stod(width)) * POINTS_PER_MM, WRITTEN) << name;
        const std::vector<double> dashes = numbers_of(property(rule, "stroke-dasharray"));
        const std::vector<double> written = numbers_of(found[5]);
        ASSERT_EQ(written.size(), dashes.size()) << name;
        for (std::size_t d = 0; d < dashes.size(); ++d) EXPECT_NEAR(written[d], dashes[d] * POINTS_PER_MM, WRITTEN) << name;
        ++checked;
    }
    EXPECT_GE(checked, 15);
}

}  // namespace
