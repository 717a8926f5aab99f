// The outline file read into an Outline: the statements, the character sets
// of its keywords, the rounding to the centimetre, and each refusal with the
// line it names.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "roof/outline_file.h"

namespace {

// The sample EINFACH: a gable roof over 8 x 6 m with its gables at x = 0 and 8.
constexpr char EINFACH[] =
    "# EINFACH\n"
    "Neigung 45\n"
    "0 0\n"
    "8 0 Giebel\n"
    "8 6\n"
    "0 6 Giebel\n";

// Puts all sides into one string, so that a single comparison checks their number, order and kind.
// A gable gives a bare "G" and its pitch stays unseen; a half hip of 1.2 m at 40 degrees gives
// "K1.200000/40.000000", for std::to_string writes six decimals. No sides give an empty string.
std::string sides_of(const Outline& outline) {
    std::string text;
    for (const OutlineSide& side : outline.sides) {
        if (!text.empty()) text += ' ';
        if (side.kind == SIDE_GABLE) text += "G";
        else text += (side.kind == SIDE_HALF_HIP ? "K" + std::to_string(side.half_hip_height) + "/" : std::string()) +
                     std::to_string(side.pitch_degrees);
    }
    return text;
}

// Two decimals show a coordinate to the centimetre; a smaller error would not be seen here. A
// negative zero would print as "-0.00" and fail the comparison.
std::string corners_of(const Outline& outline) {
    std::string text;
    // Within the ±327.67 m the reader accepts, the longest text is 3 + 7 + 1 + 7 characters and
    // the terminator, 19 bytes. A longer one would be cut by snprintf, not written past the end.
    char corner[64];
    for (const OutlineCorner& c : outline.corners) {
        std::snprintf(corner, sizeof corner, "%s%.2f %.2f", text.empty() ? "" : " / ", c.x, c.y);
        text += corner;
    }
    return text;
}

// A side belongs to the corner that starts it: "8 0 Giebel" makes the second side, from (8, 0) to
// (8, 6), a gable. The sides without a word of their own take the 45 degrees of `Neigung`.
TEST(OutlineFile, ReadsCornersSidesAndTheHeightOfTheEaves) {
    const OutlineRead read = read_outline_text(EINFACH);
    ASSERT_TRUE(read.read) << outline_problem_text(read.problem);
    EXPECT_EQ(corners_of(read.outline), "0.00 0.00 / 8.00 0.00 / 8.00 6.00 / 0.00 6.00");
    EXPECT_EQ(sides_of(read.outline), "45.000000 G 45.000000 G");
    EXPECT_EQ(read.outline.eave_height, 0.0);
    EXPECT_EQ(read.corner_lines, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(read.rounded_lines.empty());
}

// Every way of writing the same outline gives the same record: keywords in
// any case, umlauts as letters in UTF-8, Latin-1 and code page 437 or as
// "oe"/"ue", decimal commas, blanks and tabs, comments, CR LF, a byte-order
// mark, `Neigung` after the corners it serves.
TEST(OutlineFile, TheSameOutlineWrittenInEveryAcceptedWay) {
    // The fourth text mixes Latin-1 (\xD6) with code page 437 (\x81, \x9A), so one character set
    // chosen for the whole file would not do. The last has no line end after `Neigung 40`. In
    // "S\xFC" "d" the literal is split because d is a hex digit and would otherwise join the
    // escape.
    const char* const texts[] = {
        "Traufhöhe 2.5\n0 0 30\n10 0 Krüppelwalm 1.2\n10 8 30\n0 8 Krüppelwalm 1,2 50\nNeigung 40\n",
        "TRAUFHÖHE 2,50\n0 0 30\n10 0 KRÜPPELWALM 1.20\n10 8 30\n0 8 krüppelwalm 1.2 50\nneigung 40\n",
        "Traufh\xF6he 2.5\n0 0 30\n10 0 Kr\xFCppelwalm 1.2\n10 8 30\n0 8 KR\xDC" "PPELWALM 1.2 50\nNeigung 40\n",
        "TRAUFH\xD6HE 2.5\n0 0 30\n10 0 Kr\x81ppelwalm 1.2\n10 8 30\n0 8 Kr\x9Appelwalm 1.2 50\nNeigung 40\n",
        "Traufh\x94he 2.5\n0 0 30\n10 0 Krueppelwalm 1.2\n10 8 30\n0 8 KRUEPPELWALM 1.2 50\nNeigung 40\n",
        "\xEF\xBB\xBFtraufhoehe +2.5 # Traufe\r\n\r\n  0\t0 30.0\r\n10,0 0 Kr\xC3\xBC" "ppelwalm 1.2\r\n"
        "10 8,0 30 # S\xFC" "d\r\n0 8 Krüppelwalm 1,2 50\r\nNeigung 40",
    };
    for (const char* text : texts) {
        const OutlineRead read = read_outline_text(text);
        ASSERT_TRUE(read.read) << text << ": " << outline_problem_text(read.problem);
        EXPECT_EQ(corners_of(read.outline), "0.00 0.00 / 10.00 0.00 / 10.00 8.00 / 0.00 8.00") << text;
        // The second side has no pitch of its own and gets the 40 only from the last line; the 50
        // typed on the fourth side outranks it.
        EXPECT_EQ(sides_of(read.outline), "30.000000 K1.200000/40.000000 30.000000 K1.200000/50.000000") << text;
        EXPECT_EQ(read.outline.eave_height, 2.5) << text;
    }
}

// Coordinates and heights are rounded on their decimal digits, half a
// centimetre away from zero; a line whose value changed is noted.
TEST(OutlineFile, RoundsToTheCentimetreAndNotesTheLines) {
    const OutlineRead read = read_outline_text(
        "Traufhöhe 2.505\n"
        "Neigung 33.333333\n"
        "0.004 -0.005\n"
        "8.1250 0.0149 Krüppelwalm 0.994\n"
        "8.10 6.000\n"
        "-0,015 6,2999999\n");
    ASSERT_TRUE(read.read) << outline_problem_text(read.problem);
    EXPECT_EQ(corners_of(read.outline), "0.00 -0.01 / 8.13 0.01 / 8.10 6.00 / -0.02 6.30");
    // EXPECT_EQ compares doubles exactly: the rounded height must be the very double that the
    // literal 2.51 gives, not merely close to it.
    EXPECT_EQ(read.outline.eave_height, 2.51);
    EXPECT_EQ(read.outline.sides[1].half_hip_height, 0.99);
    EXPECT_EQ(read.outline.sides[0].pitch_degrees, 33.333333);
    EXPECT_EQ(read.rounded_lines, (std::vector<int>{1, 3, 4, 6}));
}

// The corners may run either way round; the reader keeps their order.
TEST(OutlineFile, KeepsTheCornersInTheOrderTyped) {
    // These corners run the opposite way round from EINFACH, and the first one typed must stay
    // first.
    const OutlineRead read = read_outline_text("0 6 Giebel\n8 6 45\n8 0 Giebel\n0 0 45\n");
    ASSERT_TRUE(read.read) << outline_problem_text(read.problem);
    EXPECT_EQ(corners_of(read.outline), "0.00 6.00 / 8.00 6.00 / 8.00 0.00 / 0.00 0.00");
}

// One refused text and all that is expected of its problem. `other_line` is 0 where no second line
// is involved, and `word` is empty where no single word is at fault; `message` is the whole text
// and does not contain the word.
struct Refusal {
    const char* text;
    OutlineProblemKind kind;
    int line;
    int other_line;
    const char* word;
    const char* message;
};

// Each refusal once: the line it names, the second line, the word at fault
// and its German text.
TEST(OutlineFile, EachRefusalNamesItsLine) {
    const Refusal refusals[] = {
        {"Neigung 45\n0 0\n8 0 Gibel\n8 6\n", OUTLINE_FILE_NOT_A_WORD, 3, 0, "Gibel", "weder Zahl noch Schlüsselwort:"},
        {"Neigung 45\nHaus\n", OUTLINE_FILE_NOT_A_WORD, 2, 0, "Haus", "weder Zahl noch Schlüsselwort:"},
        {"Neigung 45\n0 0 1.2.3\n", OUTLINE_FILE_NOT_A_WORD, 2, 0, "1.2.3", "weder Zahl noch Schlüsselwort:"},
        {"0 0 1e3\n", OUTLINE_FILE_NOT_A_WORD, 1, 0, "1e3", "weder Zahl noch Schlüsselwort:"},
        {"Neigung 45\n\n0 0x\n", OUTLINE_FILE_NOT_A_WORD, 3, 0, "0x", "weder Zahl noch Schlüsselwort:"},
        {"Neigung 45\nGiebel\n", OUTLINE_FILE_MISPLACED_WORD, 2, 0, "Giebel", "hier nicht erwartet:"},
        {"0 0 Giebel 45\n", OUTLINE_FILE_MISPLACED_WORD, 1, 0, "45", "hier nicht erwartet:"},
        {"0 0 Neigung\n", OUTLINE_FILE_MISPLACED_WORD, 1, 0, "Neigung", "hier nicht erwartet:"},
        {"Traufhöhe 2 3\n", OUTLINE_FILE_MISPLACED_WORD, 1, 0, "3", "hier nicht erwartet:"},
        {"Traufhöhe\n", OUTLINE_FILE_MISSING_NUMBER, 1, 0, "Traufhöhe", "Zahl fehlt nach"},
        {"Neigung 45\n0\n", OUTLINE_FILE_MISSING_NUMBER, 2, 0, "0", "Zahl fehlt nach"},
        {"0 0 Krüppelwalm\n", OUTLINE_FILE_MISSING_NUMBER, 1, 0, "Krüppelwalm", "Zahl fehlt nach"},
        {"Traufhöhe 2\n# \nTraufhoehe 3\n", OUTLINE_FILE_TWO_EAVE_HEIGHTS, 3, 1, "", "Traufhöhe doppelt (Zeile 1)"},
        {"Neigung 45\nneigung 30\n", OUTLINE_FILE_TWO_PITCHES, 2, 1, "", "Neigung doppelt (Zeile 1)"},
        {"Neigung 45\n0 327.675\n", OUTLINE_FILE_OUT_OF_RANGE, 2, 0, "327.675",
         "außerhalb der ±327,67 m einer Datendatei:"},
        {"Neigung 45\n-327.685 0\n", OUTLINE_FILE_OUT_OF_RANGE, 2, 0, "-327.685",
         "außerhalb der ±327,67 m einer Datendatei:"},
        {"Traufhöhe 123456789012345678901234567890\n", OUTLINE_FILE_OUT_OF_RANGE, 1, 0,
         "123456789012345678901234567890", "außerhalb der ±327,67 m einer Datendatei:"},
        {"0 0 90\n", OUTLINE_FILE_PITCH_RANGE, 1, 0, "90", "Neigung nicht über 0 und unter 90 Grad:"},
        {"Neigung 0\n", OUTLINE_FILE_PITCH_RANGE, 1, 0, "0", "Neigung nicht über 0 und unter 90 Grad:"},
        {"Neigung -30\n", OUTLINE_FILE_PITCH_RANGE, 1, 0, "-30", "Neigung nicht über 0 und unter 90 Grad:"},
        {"0 0 Krüppelwalm 1 95\n", OUTLINE_FILE_PITCH_RANGE, 1, 0, "95", "Neigung nicht über 0 und unter 90 Grad:"},
        {"0 0 Krüppelwalm 0.004\n", OUTLINE_FILE_HALF_HIP_HEIGHT, 1, 0, "0.004", "Höhe des Krüppelwalms unter 1 cm:"},
        {"Neigung 45\n0 0\n8 0\n0 0\n", OUTLINE_FILE_DOUBLED_CORNER, 4, 2, "", "Ecke doppelt (Zeile 2)"},
        {"Neigung 45\n0 0\n8 0\n8 6\n0.004 -0.003\n", OUTLINE_FILE_DOUBLED_CORNER, 5, 2, "", "Ecke doppelt (Zeile 2)"},
        {"Neigung 45\n0 0\n8 0\n8 0\n", OUTLINE_FILE_DOUBLED_CORNER, 4, 3, "", "Ecke doppelt (Zeile 3)"},
        {"Neigung 45\n0 0\n8 0\n8.006 0.006\n", OUTLINE_FILE_SHORT_SIDE, 3, 4, "", "Seite kürzer als 1 cm (bis Zeile 4)"},
        {"Neigung 45\n0 0\n8 0\n8 6\n0.005 0.008\n", OUTLINE_FILE_SHORT_SIDE, 5, 2, "",
         "Seite kürzer als 1 cm (bis Zeile 2)"},
        {"", OUTLINE_FILE_TOO_FEW_CORNERS, 1, 0, "", "weniger als 3 Ecken"},
        {"Neigung 45\n0 0\n8 0\n# zwei Ecken\n", OUTLINE_FILE_TOO_FEW_CORNERS, 4, 0, "", "weniger als 3 Ecken"},
        {"Neigung 45\n0 0\n8 6\n8 0\n0 6\n", OUTLINE_FILE_SIDES_TOUCH, 4, 2, "", "Seiten kreuzen oder berühren sich (Zeile 2)"},
        {"Neigung 45\n0 0\n8 0\n4 0\n4 6\n", OUTLINE_FILE_SIDES_TOUCH, 3, 2, "", "Seiten kreuzen oder berühren sich (Zeile 2)"},
        {"Neigung 45\n0 0\n8 0\n8 6\n4 0\n", OUTLINE_FILE_SIDES_TOUCH, 4, 2, "", "Seiten kreuzen oder berühren sich (Zeile 2)"},
        {"Neigung 45\n0 0\n8 0\n8 6\n1 6\n1 3\n3 3\n3 8\n0 8\n", OUTLINE_FILE_SIDES_TOUCH, 7, 4, "",
         "Seiten kreuzen oder berühren sich (Zeile 4)"},
        {"Neigung 45\n0 0\n4 0\n8 0\n", OUTLINE_FILE_SIDES_TOUCH, 4, 2, "", "Seiten kreuzen oder berühren sich (Zeile 2)"},
        {"0 0 45\n8 0\n8 6 45\n0 6 Giebel\n", OUTLINE_FILE_NO_PITCH, 2, 0, "",
         "Seite ohne Neigung, und keine Zeile \"Neigung W\""},
        {"0 0 Krüppelwalm 1\n8 0 45\n8 6 45\n", OUTLINE_FILE_NO_PITCH, 1, 0, "",
         "Seite ohne Neigung, und keine Zeile \"Neigung W\""},
        {"Neigung 45\n0 0 Giebel\n8 0 Giebel\n8 6 Giebel\n", OUTLINE_FILE_ONLY_GABLES, 4, 0, "",
         "jede Seite ein Giebel: kein Dach"},
    };
    for (const Refusal& r : refusals) {
        const OutlineRead read = read_outline_text(r.text);
        // An accepted text ends the whole test here, since its problem would say nothing; the
        // later checks let the loop go on to the next refusal.
        ASSERT_FALSE(read.read) << r.text;
        EXPECT_EQ(read.problem.kind, r.kind) << r.text;
        EXPECT_EQ(read.problem.line, r.line) << r.text;
        EXPECT_EQ(read.problem.other_line, r.other_line) << r.text;
        EXPECT_EQ(read.problem.word, r.word) << r.text;
        EXPECT_EQ(outline_problem_text(read.problem), r.message) << r.text;
        // A refusal hands out no half-read outline, even when valid corners came before the fault.
        EXPECT_TRUE(read.outline.corners.empty()) << r.text;
    }
}

TEST(OutlineFile, MoreCornersThanADataFileHasPointsAreRefusedAtTheHundredth) {
    std::string text = "Neigung 30\n";
    for (int i = 0; i < 100; ++i) text += std::to_string(i) + " " + std::to_string(i * i % 7) + "\n";
    const OutlineRead read = read_outline_text(text);
    ASSERT_FALSE(read.read);
    EXPECT_EQ(read.problem.kind, OUTLINE_FILE_TOO_MANY_CORNERS);
    EXPECT_EQ(read.problem.line, 101);
}

// The file as a whole: missing, a directory, larger than the limit.
TEST(OutlineFile, AFileThatCannotBeAnOutline) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir_template[] = "/tmp/tirk-outline-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    EXPECT_EQ(read_outline_file((dir + "/FEHLT.txt").c_str()).problem.kind, OUTLINE_FILE_NOT_OPENED);
    // On Linux a directory can be opened for reading and fails only when read, so the reader has
    // to report it as not opened all the same.
    EXPECT_EQ(read_outline_file(dir.c_str()).problem.kind, OUTLINE_FILE_NOT_OPENED);
    const std::string large = dir + "/GROSS.txt";
    // One byte over the limit. The content is a single comment, so without the size check the
    // answer would be too few corners. The unnamed stream closes at the end of the statement, so
    // the file is complete before it is read.
    std::ofstream(large) << std::string(OUTLINE_FILE_LIMIT + 1, '#');
    const OutlineRead too_large = read_outline_file(large.c_str());
    EXPECT_FALSE(too_large.read);
    EXPECT_EQ(too_large.problem.kind, OUTLINE_FILE_TOO_LARGE);
    // The size concerns the file as a whole, so no line is named.
    EXPECT_EQ(too_large.problem.line, 0);
    const std::string einfach = dir + "/EINFACH.txt";
    std::ofstream(einfach) << EINFACH;
    EXPECT_TRUE(read_outline_file(einfach.c_str()).read);
    std::filesystem::remove_all(dir);
}

}  // namespace
