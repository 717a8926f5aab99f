// The built program's take-off through pipes and into a file: the text on
// standard output, and the CSV read back by Python's CSV reader as a
// spreadsheet set to German reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "e2e/support/tirk_steps.h"

namespace {

const std::string SOURCE_DIR = TIRK_SOURCE_DIR;

ProcessResult tirk(const std::vector<std::string>& arguments) { return run_tirk_command(arguments); }

// Builds a line in the form the CSV reader script prints, such as
// data/EINFACH.DAT|Summe|First|Länge m|8.00. Rounding to two decimals lets results with square
// roots be compared as plain text.
std::string figure(const std::string& file, const char* row, const char* name, const char* column, double value) {
    char text[256];
    std::snprintf(text, sizeof text, "%s|%s|%s|%s|%.2f", file.c_str(), row, name, column, value);
    return text;
}

// Only lines ended by a newline are kept, so "a\nb" gives just "a"; equal lines fall together into
// one.
std::set<std::string> lines_of(const std::string& text) {
    std::set<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.insert(text.substr(start, end - start));
    return lines;
}

TEST(QuantitiesCommand, TextOnStandardOutputWithStatusZero) {
    const ProcessResult r = tirk({"--quantities", "data/EINFACH.DAT"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // Cutting at the first newline compares the heading exactly, so extra text in that line fails
    // too.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "data/EINFACH.DAT: Aufmaß");
    EXPECT_NE(r.out.find("\n    First            8.00 lfm\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(QuantitiesCommand, AWrongCommandLineGivesTwo) {
    // The first element names its type so that the compiler can deduce the list's type; the bare
    // braces after it then convert. The cases are no file, an option but no file, and -o without
    // its file name.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--quantities"}, {"--quantities", "--csv"}, {"--quantities", "A.DAT", "-o"}}) {
        const ProcessResult r = tirk(words);
        EXPECT_EQ(r.exit_status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Aufruf:"), std::string::npos);
    }
}

// Both samples into one CSV file with -o, read back: the sums per kind and
// the volume of each, and the rafter of every roof plane, from the closed
// forms of the shapes.
TEST(QuantitiesCommand, TheCsvReadsBackInAGermanSpreadsheet) {
    SKIP_WITHOUT_TOOLS(PYTHON);
    ScratchDir dir("quantities");
    const std::string out = dir.path + "/AUFMASS.csv";
    const ProcessResult r = tirk({"--quantities", "data/EINFACH.DAT", "--csv", "data/BEISPIEL.DAT", "-o", out});
    ASSERT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const ProcessResult read =
        run_process({PYTHON.program, SOURCE_DIR + "/tests/e2e/read_takeoff_csv.py", out}, {"PATH=/usr/bin:/bin"});
    ASSERT_EQ(read.exit_status, 0) << read.err;
    const std::set<std::string> figures = lines_of(read.out);
    for (const std::string& line : figures) EXPECT_NE(line.substr(0, 5), "ERROR") << line;
    const std::string einfach = "data/EINFACH.DAT", beispiel = "data/BEISPIEL.DAT";
    const double gable_rafter = std::hypot(3.0, 3.0);
    const std::string expected[] = {
        figure(einfach, "Summe", "Traufe", "Länge m", 16.0),
        figure(einfach, "Summe", "First", "Länge m", 8.0),
        // A sum is the sum of its printed lines: four verges of 4.24 m,
        // four hips of 6.40 m.
        figure(einfach, "Summe", "Ortgang", "Länge m", 4 * 4.24),
        figure(einfach, "Ebene", "2", "Sparren m", gable_rafter),
        figure(einfach, "Fläche", "Dachfläche geneigt", "Fläche m2", 2 * 33.94),
        figure(einfach, "Volumen", "", "Volumen m3", 72.0),
        figure(beispiel, "Summe", "Traufe", "Länge m", 36.0),
        figure(beispiel, "Summe", "First", "Länge m", 2.0),
        figure(beispiel, "Summe", "Grat", "Länge m", 4 * 6.40),
        figure(beispiel, "Ebene", "3", "Sparren m", 5.0),
        figure(beispiel, "Volumen", "", "Volumen m3", 88.0),
    };
    for (const std::string& line : expected) EXPECT_EQ(figures.count(line), 1u) << line << "\nin\n" << read.out;
}

}  // namespace
