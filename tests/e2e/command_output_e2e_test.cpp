// What the command-line forms write, as a user's shell sees it: options in
// any order, every form failing with 2 when its output does not arrive
// (a full disk, a closed standard output), names that cannot steer the
// terminal, and the usage text in the locale's character set.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/tirk_steps.h"

namespace {

const std::string WRITE_ERROR = "TIRK: Die Standardausgabe konnte nicht geschrieben werden.\n";

// The shell runs TIRK with its standard output redirected as `redirection` says.
std::vector<std::string> with_output(const std::string& redirection) {
    return {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirection};
}

TEST(CommandOutput, EveryFormFailsWithTwoWhenItsOutputDoesNotArrive) {
    const std::vector<std::vector<std::string>> forms = {
        {"--help"},
        {"-h"},
        {"--version"},
        {"--check", "data/EINFACH.DAT"},
        {"--sheet", "data/EINFACH.DAT", "-o", "-"},
        {"--export", "data/EINFACH.DAT", "-o", "-"},
        {"--quantities", "data/EINFACH.DAT"},
        {"--quantities", "--csv", "data/EINFACH.DAT"},
    };
    for (const char* redirection : {">/dev/full", ">&-"}) {
        for (const std::vector<std::string>& form : forms) {
            SCOPED_TRACE(testing::PrintToString(form) + " " + redirection);
            const ProcessResult r = run_tirk_command(form, with_output(redirection));
            EXPECT_EQ(r.exit_status, 2) << r.err;
            EXPECT_NE(r.err.find(WRITE_ERROR), std::string::npos) << r.err;
        }
    }
    const ProcessResult fine = run_tirk_command({"--version"}, with_output(">/dev/null"));
    EXPECT_EQ(fine.exit_status, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
}

// With standard output closed, the sheet's own file never becomes standard
// output by chance: it is written whole, and the run still reports nothing
// wrong, for it wrote nothing to standard output.
TEST(CommandOutput, AClosedStandardOutputTakesNoFileOpenedLater) {
    ScratchDir dir("closed-out");
    const ProcessResult r =
        run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", dir.path + "/E.svg"}, with_output(">&-"));
    EXPECT_EQ(r.exit_status, 0) << r.err;
    const std::string sheet = read_whole_file(dir.path + "/E.svg");
    EXPECT_EQ(sheet.rfind("<?xml", 0), 0u) << sheet.substr(0, 80);
    EXPECT_NE(sheet.find("</svg>"), std::string::npos);
}

// A file named with an escape sequence that sets the title and a line end
// that would forge a clean result line is printed escaped, on one line.
TEST(CommandOutput, NamesWithControlCharactersArePrintedEscaped) {
    ScratchDir dir("escaped");
    const std::string name = "a\033]0;Titel\007\nB.DAT: DACH-VOLUMEN 1.00 m3";
    std::ofstream(dir.path + "/" + name, std::ios::binary) << read_whole_file(TIRK_SOURCE_DIR "/data/EINFACH.DAT");
    const std::string shown = dir.path + "/a\\033]0;Titel\\007\\012B.DAT: DACH-VOLUMEN 1.00 m3";

    const ProcessResult check = run_tirk_command({"--check", dir.path + "/" + name});
    EXPECT_EQ(check.exit_status, 0) << check.err;
    EXPECT_EQ(check.out, shown + ": DACH-VOLUMEN      72.00 m3\n");

    const ProcessResult missing = run_tirk_command({"--check", dir.path + "/" + name + "\033[2J"});
    EXPECT_EQ(missing.exit_status, 2);
    EXPECT_EQ(missing.err, "TIRK: " + shown + "\\033[2J: Datei nicht vorhanden oder nicht lesbar.\n");

    const ProcessResult sheet = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", dir.path + "/\033[2J/x.svg"});
    EXPECT_EQ(sheet.exit_status, 2);
    EXPECT_EQ(sheet.err.find('\033'), std::string::npos) << sheet.err;
    EXPECT_NE(sheet.err.find(dir.path + "/\\033[2J/x.svg: "), std::string::npos) << sheet.err;

    const ProcessResult option = run_tirk_command({"--check", "A.DAT", "-\033[31m"});
    EXPECT_EQ(option.exit_status, 2);
    EXPECT_EQ(option.err.rfind("TIRK: unbekannte Option \"-\\033[31m\".\n", 0), 0u) << option.err;
}

TEST(CommandOutput, OptionsStandBeforeAndAfterFileNames) {
    const ProcessResult help = run_tirk_command({"--help"});
    ASSERT_EQ(help.exit_status, 0);
    for (const char* part : {"NO_COLOR", "ESCDELAY", "NOTFALL.DAT", "DIR.FIL", "HSCRN.TXT", "Rückgabewert", " 2 ",
                             "man tirk", "-h", "--", "--roof UMRISS [-o AUS.DAT]", "Krüppelwalm H [W]"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(run_tirk_command({"-h"}).out, help.out);
    EXPECT_EQ(run_tirk_command({"--check", "data/EINFACH.DAT", "--help"}).out, help.out);

    const ProcessResult after = run_tirk_command({"data/EINFACH.DAT", "--check"});
    EXPECT_EQ(after.exit_status, 0) << after.err;
    EXPECT_EQ(after.out, "data/EINFACH.DAT: DACH-VOLUMEN      72.00 m3\n");

    ScratchDir dir("dash");
    std::ofstream(dir.path + "/-x.DAT", std::ios::binary) << read_whole_file(TIRK_SOURCE_DIR "/data/BEISPIEL.DAT");
    const std::vector<std::string> runner = {"/bin/sh", "-c", "cd \"$1\" && shift && exec \"$@\"", "sh", dir.path};
    const ProcessResult dash = run_tirk_command({"--check", "--", "-x.DAT"}, runner);
    EXPECT_EQ(dash.exit_status, 0) << dash.err;
    EXPECT_EQ(dash.out, "-x.DAT: DACH-VOLUMEN      88.00 m3\n");
    const ProcessResult unknown = run_tirk_command({"--check", "-x.DAT"}, runner);
    EXPECT_EQ(unknown.exit_status, 2);
    EXPECT_EQ(unknown.err.rfind("TIRK: unbekannte Option \"-x.DAT\".\n", 0), 0u) << unknown.err;
}

TEST(CommandOutput, ADirectorySaysItIsADirectory) {
    ScratchDir dir("directory");
    const ProcessResult check = run_tirk_command({"--check", dir.path});
    EXPECT_EQ(check.exit_status, 2);
    EXPECT_EQ(check.err, "TIRK: " + dir.path + ": ist ein Verzeichnis, keine Datendatei.\n");
    const ProcessResult sheet = run_tirk_command({"--sheet", dir.path});
    EXPECT_EQ(sheet.err, "TIRK: " + dir.path + ": ist ein Verzeichnis, keine Datendatei.\n");
    const ProcessResult output = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", dir.path});
    EXPECT_EQ(output.exit_status, 2);
    EXPECT_EQ(output.err, "TIRK: " + dir.path + ": ist ein Verzeichnis; die Zeichnung braucht einen Dateinamen.\n");
}

// In a Latin-1 locale the usage text comes in Latin-1, as the screen shows
// umlauts there. The locale is compiled into the scratch directory, so the
// system's locales stay as they are.
TEST(CommandOutput, TheUsageTextFollowsALatin1Locale) {
    ScratchDir dir("latin1");
    std::string why;
    const std::vector<std::string> env = latin1_environment(dir.path, why);
    if (env.empty()) GTEST_SKIP() << why;
    const ProcessResult help = run_process({TIRK_BINARY, "--help"}, env);
    ASSERT_EQ(help.exit_status, 0) << help.err;
    EXPECT_NE(help.out.find("gr\xf6\xdf" "er"), std::string::npos) << "größer in Latin-1";
    EXPECT_NE(help.out.find("R\xfc" "ckgabewert"), std::string::npos);
    EXPECT_EQ(help.out.find("\xc3"), std::string::npos) << "no UTF-8 left";
    EXPECT_NE(help.out.find("80x25"), std::string::npos);
}

// The refusals at start come in the locale's character set too, and name
// the data directory in its visible form.
TEST(CommandOutput, RefusalsAtStartFollowTheLocaleAndShowNamesVisibly) {
    ScratchDir dir("refusal");
    const std::string missing = dir.path + "/fehlt\033]0;T\007";
    std::vector<std::string> env = inherited_environment({"ASAN_", "UBSAN_"});
    env.push_back("TIRK_TEXT=" + missing);
    const ProcessResult refused = run_process({TIRK_BINARY}, env);
    EXPECT_EQ(refused.exit_status, 1);
    EXPECT_EQ(refused.err, "TIRK: Das Datenverzeichnis " + dir.path + "/fehlt\\033]0;T\\007/ gibt es nicht.\n");

    std::vector<std::string> plain = inherited_environment({"ASAN_", "UBSAN_"});
    plain.push_back("TIRK_TEXT=" + dir.path);
    const ProcessResult no_terminal = run_process({TIRK_BINARY}, plain);
    EXPECT_EQ(no_terminal.exit_status, 1);
    EXPECT_EQ(no_terminal.err,
              "TIRK: die Standardeingabe ist kein Terminal. TIRK lauft nur in einem Terminal mit mindestens "
              "80 x 25 Zeichen.\n")
        << "the C locale: plain letters";
    plain.push_back("LANG=C.UTF-8");
    EXPECT_NE(run_process({TIRK_BINARY}, plain).err.find("läuft nur in einem Terminal mit mindestens 80 × 25"),
              std::string::npos);
}

}  // namespace
