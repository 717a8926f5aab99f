// The built program's command line through pipes: the roof check of data
// files, the usage text and the version, without a terminal anywhere.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

// Runs the built program once per argument list and compares exit status, standard output and
// standard error. Results go to standard output and reasons for a refusal to standard error. The
// status speaks for the whole run: 0 when all files pass, 1 when a roof has findings, 2 when a
// file cannot be used or the arguments are wrong.
const std::string SOURCE_DIR = TIRK_SOURCE_DIR;

ProcessResult tirk(const std::vector<std::string>& arguments) { return run_tirk_command(arguments); }

TEST(CheckCommand, TheShippedSamplesPassWithStatusZero) {
    const ProcessResult r = tirk({"--check", "data/EINFACH.DAT", "data/BEISPIEL.DAT"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out,
              "data/EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n"
              "data/BEISPIEL.DAT: DACH-VOLUMEN      88.00 m3\n");
    EXPECT_EQ(r.err, "");
}

TEST(CheckCommand, ASpoiledFileGivesOneAndItsFindings) {
    ScratchDir dir("check");
    // EINFACH with its south slope left out. That slope runs through the
    // origin and adds nothing to the sum, so the volume still reads 72.00:
    // only the check tells that the roof is open.
    std::ofstream(dir.path + "/OFFEN.DAT", std::ios::binary) << sample_with_plane("EINFACH", 2, "");
    // The sound file comes first, so status 1 shows that one spoiled file decides the result. Its
    // volume line is still printed, with the findings indented below. Each open edge gets its own
    // line here, while the screen's message line names one edge and counts them.
    const ProcessResult r = tirk({"--check", "data/EINFACH.DAT", dir.path + "/OFFEN.DAT"});
    EXPECT_EQ(r.exit_status, 1) << r.err;
    EXPECT_EQ(r.out, "data/EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n" + dir.path +
                         "/OFFEN.DAT: DACH-VOLUMEN      72.00 m3\n"
                         "  Dach offen: Kante P2-P1 nur in Ebene 1.\n"
                         "  Dach offen: Kante P5-P6 nur in Ebene 2.\n"
                         "  Dach offen: Kante P1-P5 nur in Ebene 3.\n"
                         "  Dach offen: Kante P6-P2 nur in Ebene 4.\n");
    EXPECT_EQ(r.err, "");
}

TEST(CheckCommand, AMissingFileOrAWrongHeaderGivesTwoAndTheReason) {
    ScratchDir dir("check");
    std::ofstream(dir.path + "/ALT.DAT", std::ios::binary) << "tirk datensatz version 1.0\r\nPOINT\r\n";
    // The two unusable files stand before the good one: the run must go on to check EINFACH and
    // still end with 2.
    const ProcessResult r = tirk({"--check", "data/FEHLT.DAT", dir.path + "/ALT.DAT", "data/EINFACH.DAT"});
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_EQ(r.err, "TIRK: data/FEHLT.DAT: Datei nicht vorhanden oder nicht lesbar.\n"
                     "TIRK: " + dir.path + "/ALT.DAT: keine TIRK-Datendatei (die erste Zeile ist falsch).\n");
    EXPECT_EQ(r.out, "data/EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n");
}

TEST(CheckCommand, HelpVersionAndAWrongOption) {
    const ProcessResult help = tirk({"--help"});
    EXPECT_EQ(help.exit_status, 0);
    // rfind with position 0 can match only at the very start, so this tests that the text begins
    // with the usage line.
    EXPECT_EQ(help.out.rfind("Aufruf: tirk ", 0), 0u) << help.out;
    for (const char* part : {"tirk --check DATEI ...", "tirk --version", "TIRK_TEXT", "Hilfeseiten", "größer"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.err, "");

    const ProcessResult version = tirk({"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, "TIRK Version 1.0 Dach (c) 1991 Hartl Software\n");

    // An unknown option, a check without a file and a file without an option are all refused
    // alike: the argument is quoted, and the full help text follows on standard error instead of
    // standard output.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"-c"}, {"--check"}, {"DACH.DAT"}}) {
        const ProcessResult r = tirk(wrong);
        EXPECT_EQ(r.exit_status, 2) << wrong[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("\"" + wrong[0] + "\""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(help.out), std::string::npos) << r.err;
    }
}

}  // namespace
