// The line reader under both rules for long lines: the data files cut a long
// line off, the help file splits it into pieces of 299 characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_lines.h"

namespace {

// Writes raw bytes to a temporary file, reads them back through read_text_line until it reports no
// more, and returns the lines for comparison. A table row holds one input with its expected lines
// under both rules, and the parameterised fixture runs each row once per rule, so a new case needs
// both expectations.
std::vector<std::string> lines_of(const std::string& bytes, LongLine rule) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return {};
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Going back to the start is also what C requires between writing to a stream and reading from
    // it.
    std::rewind(file);
    std::vector<std::string> lines;
    char line[TEXT_LINE_SIZE];
    while (read_text_line(file, line, rule)) lines.push_back(line);
    std::fclose(file);
    return lines;
}

// The lengths lie around the limit of 299. With 298 characters and CR LF, the CR is the 299th:
// SPLIT returns a full piece ending in CR, and the LF left over reads as an empty line.
const std::string X298(298, 'x');
const std::string X299(299, 'x');
const std::string X301(301, 'x');

struct LineCase {
    const char* title;
    std::string bytes;
    std::vector<std::string> cut_off;  // the lines under LongLine::CUT_OFF
    std::vector<std::string> split;    // ... under LongLine::SPLIT
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.title; }

const LineCase LINE_CASES[] = {
    {"empty file", "", {}, {}},
    {"LF and CR LF ends", "ab\r\ncd\n", {"ab", "cd"}, {"ab", "cd"}},
    {"empty lines", "\n\r\n", {"", ""}, {"", ""}},
    {"last line without LF", "ab\ncd", {"ab", "cd"}, {"ab", "cd"}},
    {"CR at the end of the file", "ab\r", {"ab"}, {"ab\r"}},
    {"CR inside a line", "a\rb\n", {"a\rb"}, {"a\rb"}},
    {"NUL byte", std::string("a\0b\n", 4), {"a b"}, {"a"}},
    {"298 characters and CR LF", X298 + "\r\n", {X298}, {X298 + "\r", ""}},
    {"298 characters and LF", X298 + "\n", {X298}, {X298}},
    {"299 characters and LF", X299 + "\nz", {X299, "z"}, {X299, "", "z"}},
    {"301 characters and CR LF", X301 + "\r\nz", {X299, "z"}, {X299, "xx", "z"}},
};

class TextLines : public testing::TestWithParam<LineCase> {};

TEST_P(TextLines, CutOffKeepsTheFirst299Characters) {
    EXPECT_EQ(lines_of(GetParam().bytes, LongLine::CUT_OFF), GetParam().cut_off);
}

TEST_P(TextLines, SplitReadsPiecesOf299Characters) {
    EXPECT_EQ(lines_of(GetParam().bytes, LongLine::SPLIT), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(Files, TextLines, testing::ValuesIn(LINE_CASES));

}  // namespace
