// The texts of the roof check's findings: one of each kind on its own, the
// message line's count of the kind, and the 70 characters of the field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "platform/cp437.h"

namespace {

// Findings are built by hand, with no roof or check behind them, and their German texts are
// compared with literal strings. Two paths lead to a text: text_of takes one finding, message_of a
// whole list whose order matters, and both print into a local array of FINDING_TEXT_SIZE. The
// parameterised table puts each finding through both paths, then gives message_of three copies of
// it. The plain tests after it cover what equal copies cannot show: differing findings in one
// list, an empty list and texts near the size limit.
RoofFinding finding(RoofFindingKind kind, int16_t plane, int16_t a = 0, int16_t b = 0, int16_t neighbour = 0,
                    std::vector<int16_t> others = {}, double distance = 0.0) {
    // The braces fill RoofFinding by position, so this order has to follow the order of its
    // members.
    return RoofFinding{kind, plane, a, b, neighbour, std::move(others), distance};
}

// A negative body that holds every plane with points: the whole roof.
RoofFinding of_the_whole_roof(RoofFinding f) {
    // finding() leaves this member at its default. With it set the expected text speaks of "Alle
    // Ebenen", without it of "Körper ab Ebene 4".
    f.whole_roof = true;
    return f;
}

std::string text_of(const RoofFinding& f) {
    char text[FINDING_TEXT_SIZE];
    finding_text(f, text);
    // The characters up to the terminating zero are copied into the returned string before the
    // local array goes.
    return text;
}

std::string message_of(const std::vector<RoofFinding>& findings) {
    char text[FINDING_TEXT_SIZE];
    roof_check_message(findings, text);
    return text;
}

struct TextCase {
    const char* name;
    RoofFinding finding;
    // Also expected from message_of for a list of one, which gets no count.
    const char* alone;       // as the batch check prints it
    const char* with_three;  // on the message line, with two more of the kind
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FindingText : public testing::TestWithParam<TextCase> {};

TEST_P(FindingText, AloneAndWithTheCountOfItsKind) {
    const TextCase& c = GetParam();
    EXPECT_EQ(text_of(c.finding), c.alone);
    EXPECT_EQ(message_of({c.finding}), c.alone);
    // The copies name the same plane, hence "Ebenen 5, 5 und 1 weitere" in the reversed cases: two
    // are named and the third is counted.
    EXPECT_EQ(message_of({c.finding, c.finding, c.finding}), c.with_three);
}

// Expected texts with an umlaut carry the _cp suffix, the plain ASCII ones do not. The name in
// each case becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FindingText,
    testing::Values(
        TextCase{"missing", finding(FINDING_MISSING_POINT, 5, 12), "Ebene 5: Punkt P12 existiert nicht.",
                 "Ebene 5: Punkt P12 existiert nicht (3 fehlende Punkte)."},
        TextCase{"too_few", finding(FINDING_TOO_FEW_POINTS, 5), "Ebene 5 hat weniger als 3 Punkte.",
                 "Ebene 5 hat weniger als 3 Punkte (3 Ebenen)."},
        TextCase{"open", finding(FINDING_OPEN_EDGE, 5, 3, 7), "Dach offen: Kante P3-P7 nur in Ebene 5.",
                 "Dach offen: Kante P3-P7 nur in Ebene 5 (3 offene Kanten)."},
        TextCase{"crowded", finding(FINDING_CROWDED_EDGE, 2, 3, 7, 0, {2, 5, 9}),
                 "Kante P3-P7 gehört zu 3 Ebenen (2, 5, 9)."_cp,
                 "Kante P3-P7 gehört zu 3 Ebenen (2, 5, 9) (3 solche Kanten)."_cp},
        TextCase{"reversed", finding(FINDING_REVERSED_PLANE, 5, 3, 7, 2, {5}),
                 "Ebene 5 verkehrt herum (gegen Ebene 2 an Kante P3-P7).",
                 "Ebenen 5, 5 und 1 weitere verkehrt herum (Kante P3-P7)."},
        TextCase{"reversed_inside_its_group", finding(FINDING_REVERSED_PLANE, 5, 0, 0, 0, {5}),
                 "Ebene 5 verkehrt herum.", "Ebenen 5, 5 und 1 weitere verkehrt herum."},
        TextCase{"not_flat", finding(FINDING_NOT_FLAT, 6, 9, 0, 0, {}, 0.1249),
                 "Ebene 6 ist nicht eben: P9 liegt 0.12 m daneben.",
                 "Ebene 6 ist nicht eben: P9 liegt 0.12 m daneben (3 Ebenen)."},
        TextCase{"negative_whole_roof",
                 of_the_whole_roof(finding(FINDING_NEGATIVE_VOLUME, 1, 0, 0, 0, {1, 2, 3, 4, 5, 6}, -1.0)),
                 "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ.",
                 "Alle Ebenen im Uhrzeigersinn angegeben: Volumen negativ (3 Körper)."_cp},
        TextCase{"negative_one_body", finding(FINDING_NEGATIVE_VOLUME, 4, 0, 0, 0, {4, 5, 6}, -1.0),
                 "Körper ab Ebene 4 im Uhrzeigersinn: Volumen negativ."_cp,
                 "Körper ab Ebene 4 im Uhrzeigersinn: Volumen negativ (3 Körper)."_cp}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindingText, TwoPlanesToReverseAreNamedBothAndTheEdgeIsTakenWhereThereIsOne) {
    // The first finding has 0 for both edge points, so P3-P7 can only come from the second.
    const std::vector<RoofFinding> two = {finding(FINDING_REVERSED_PLANE, 5, 0, 0, 0, {5, 8}),
                                          finding(FINDING_REVERSED_PLANE, 8, 3, 7, 2, {5, 8})};
    EXPECT_EQ(message_of(two), "Ebenen 5 und 8 verkehrt herum (Kante P3-P7).");
}

TEST(FindingText, OnlyTheFirstKindIsCounted) {
    // Three findings go in but the count is 2, as the one that is not flat is of another kind.
    EXPECT_EQ(message_of({finding(FINDING_OPEN_EDGE, 2, 1, 2), finding(FINDING_OPEN_EDGE, 3, 2, 3),
                          finding(FINDING_NOT_FLAT, 1, 4, 0, 0, {}, 0.5)}),
              "Dach offen: Kante P1-P2 nur in Ebene 2 (2 offene Kanten).");
    EXPECT_EQ(message_of({}), "");
}

// The largest numbers the tables allow, and far larger counts and distances
// than any roof has: every text stays within the field whole. A text that
// could not would keep its start and end in "...".
TEST(FindingText, StaysWithinTheSeventyCharactersOfTheField) {
    const std::vector<int16_t> many = {297, 298, 299, 300};
    // -32768 is the lowest int16_t and its longest in print, six characters with the sign.
    const RoofFinding largest[] = {
        finding(FINDING_MISSING_POINT, 299, -32768),
        finding(FINDING_TOO_FEW_POINTS, 299),
        finding(FINDING_OPEN_EDGE, 299, 98, 99),
        finding(FINDING_CROWDED_EDGE, 297, 98, 99, 0, many),
        finding(FINDING_REVERSED_PLANE, 298, 98, 99, 299, many),
        finding(FINDING_NOT_FLAT, 299, 99, 0, 0, {}, 1134.5),
        finding(FINDING_NEGATIVE_VOLUME, 299, 0, 0, 0, {299}, -1.0),
    };
    for (const RoofFinding& f : largest) {
        // 9999 copies give the count four digits.
        std::vector<RoofFinding> crowd(9999, f);
        for (const std::string& text : {text_of(f), message_of(crowd)}) {
            EXPECT_LE(text.size(), 70u) << text;
            EXPECT_EQ(text.back(), '.') << text;
        }
    }
    // 1e40 has 41 digits before the decimal point; after the 36 characters leading up to it that
    // makes at least 77, so this text has to be cut.
    const std::string cut = text_of(finding(FINDING_NOT_FLAT, 299, 99, 0, 0, {}, 1e40));
    EXPECT_EQ(cut.size(), 70u);
    EXPECT_EQ(cut.substr(0, 36), "Ebene 299 ist nicht eben: P99 liegt ");
    // Positions 67 to 69 are the last three of the 70.
    EXPECT_EQ(cut.substr(67), "...");
}

}  // namespace
