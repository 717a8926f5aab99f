// The built program's command line through pipes: the roof check of data
// files, the usage text and the version, without a terminal anywhere.
#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(help.out.rfind("Aufruf: tirk ", 0), 0u) << help.out;
    for (const char* part : {"tirk --check DATEI ...", "tirk --version", "TIRK_TEXT", "Hilfeseiten", "größer"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.err, "");

    const ProcessResult version = tirk({"--version"});
    EXPECT_EQ(version.exit_status, 0);
    EXPECT_EQ(version.out, "TIRK Version 1.0 Dach (c) 1991 Hartl Software\n");

    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"-c"}, {"--check"}, {"DACH.DAT"}}) {
        const ProcessResult r = tirk(wrong);
        EXPECT_EQ(r.exit_status, 2) << wrong[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("\"" + wrong[0] + "\""), std::string::npos) << r.err;
    }
}

// A usage error fits on the screen under the command that caused it: the
// reason, then the usage line of the form that was meant (as the usage
// text has it), or the pointer to --help; a data file named alone, how to
// check it and how to load it.
TEST(CheckCommand, AUsageErrorTakesTwoLines) {
    const std::string help = tirk({"--help"}).out;
    const struct {
        std::vector<std::string> words;
        std::string second_line;
    } cases[] = {
        {{"--foo"}, "Aufruf: tirk --help"},
        {{"--help", "mehr"}, "Aufruf: tirk --help"},
        {{"--check", "A.DAT", "-o", "B"}, "Aufruf: tirk --help"},
        {{"--check", "A.DAT", "--sheet"}, "Aufruf: tirk --help"},
        {{"--check"}, "Aufruf: tirk --check DATEI ..."},
        {{"--export", "X.DAT"}, "Aufruf: tirk --export DATEI -o AUS.dxf|AUS.obj"},
        {{"--export", "A.DAT", "-o", "B.dxf", "C.DAT"}, "Aufruf: tirk --export DATEI -o AUS.dxf|AUS.obj"},
        {{"--quantities", "A.DAT", "-x"}, "Aufruf: tirk --quantities [--csv] [--ueberstand T[,O]] [-o AUS] DATEI ..."},
        {{"--check", "A.DAT", "--csv"}, "Aufruf: tirk --quantities [--csv] [--ueberstand T[,O]] [-o AUS] DATEI ..."},
        {{"--sheet"}, "Aufruf: tirk --sheet DATEI [-o AUS] [--projekt TEXT] [--bauherr TEXT] ..."},
        {{"--check", "A.DAT", "--datum", "1.1.2027"},
         "Aufruf: tirk --sheet DATEI [-o AUS] [--projekt TEXT] [--bauherr TEXT] ..."},
        {{"EINFACH.DAT"}, "Prüfen: tirk --check EINFACH.DAT; laden: tirk starten, dann F6 F2 und den Namen."},
    };
    for (const auto& c : cases) {
        const std::string call = testing::PrintToString(c.words);
        const ProcessResult r = tirk(c.words);
        EXPECT_EQ(r.exit_status, 2) << call;
        EXPECT_EQ(r.out, "") << call;
        ASSERT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << call << "\n" << r.err;
        EXPECT_EQ(r.err.rfind("TIRK: ", 0), 0u) << r.err;
        const std::string second = r.err.substr(r.err.find('\n') + 1);
        EXPECT_EQ(second, c.second_line + "\n") << call;
        const std::string form = c.second_line.substr(std::string("Aufruf: ").size());
        if (c.second_line.starts_with("Aufruf: tirk --") && !c.second_line.ends_with("[--bauherr TEXT] ...")) {
            EXPECT_NE(help.find(form), std::string::npos) << form << " is not in the usage text";
        }
    }
}

}  // namespace
