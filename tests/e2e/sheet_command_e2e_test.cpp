// The built program's drawing sheet through pipes: to standard output and
// beside the data file, the reasons of a file it cannot read or a sheet it
// cannot write, and a spoiled roof's findings, without a terminal anywhere.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/test_tools.h"
#include "e2e/support/tirk_steps.h"

namespace {

const char* const SETPRIV = "/usr/bin/setpriv";  // util-linux: start a program as another user

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a program is started on it. Binary mode leaves the \r\n line ends as given.
void write_bytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(SheetCommandProgram, SheetToStandardOutputIsWellFormedSvg) {
    const ProcessResult r = run_tirk_command({"--sheet", "data/BEISPIEL.DAT", "-o", "-"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // Its side elevation and a table row stand on a second page, which one
    // SVG document cannot hold: the first page, and a line that says so.
    EXPECT_EQ(r.err.rfind("TIRK: -: die Zeichnung hat 2 Blätter; ein SVG-Dokument hält nur eines, hier steht Blatt 1.", 0), 0u)
        << r.err;
    EXPECT_EQ(r.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    EXPECT_NE(r.out.find(">Keine Beanstandung<"), std::string::npos);
    EXPECT_NE(r.out.find(">Datensatz: BEISPIEL · Datei vom "), std::string::npos);
    SKIP_WITHOUT_TOOLS(XMLLINT);
    const ProcessResult checked = run_process({XMLLINT.program, "--noout", "--nonet", "-"}, {}, r.out);
    EXPECT_EQ(checked.exit_status, 0) << checked.err;
}

// 99 points and 299 planes of as many point numbers as a plane line holds:
// more tables than one page has room for.
std::string long_data_file() {
    std::string text = "TIRK Datensatz Version 1.0\r\nPOINT\r\n";
    char line[32];
    for (int i = 0; i < 99; ++i) {
        // Three fields of 7 characters and \r\n make 23, which fits the 32 of the buffer. The
        // points form a grid of ten columns: i = 57 gives 57 % 10 * 300 = 2100, 57 / 10 * 250 =
        // 1250 and 57 % 7 * 50 = 50, so no two points share both x and y.
        std::snprintf(line, sizeof line, "%-7d%-7d%-7d\r\n", i % 10 * 300, i / 10 * 250, i % 7 * 50);
        text += line;
    }
    text += "exit\r\nPLANE\r\n";
    for (int plane = 1; plane <= 299; ++plane) {
        std::string numbers;
        // The numbers run upwards from plane % 99 + 1 and wrap from 99 to 1, which keeps them
        // within the 99 points. The + 1 counts the comma, so a line never exceeds 48 characters.
        // Plane 1 starts at 2: the numbers 2 to 9 take 15 characters, each of 10 to 20 adds 3, and
        // the line ends at exactly 48. Plane 98 starts with 99 and goes on with 1.
        for (int p = plane % 99 + 1; numbers.size() + std::to_string(p).size() + 1 <= 48; p = p % 99 + 1)
            numbers += (numbers.empty() ? "" : ",") + std::to_string(p);
        text += numbers + "\r\n";
    }
    return text + "exit\r\n";
}

// Standard output takes one SVG document: the first page, and on standard
// error how many there are and how to have them all.
TEST(SheetCommandProgram, ALongSheetOnStandardOutputIsItsFirstPageAndSaysSo) {
    ScratchDir dir("sheet");
    write_bytes(dir.path + "/GROSS.DAT", long_data_file());
    const ProcessResult r = run_tirk_command({"--sheet", dir.path + "/GROSS.DAT", "-o", "-"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("<?xml", 0), 0u);
    EXPECT_EQ(r.out.find("<?xml", 1), std::string::npos) << "one document";
    EXPECT_NE(r.out.find(">Grundriss"), std::string::npos);
    EXPECT_EQ(r.err.rfind("TIRK: -: die Zeichnung hat ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("-o DATEI.pdf."), std::string::npos) << r.err;
    SKIP_WITHOUT_TOOLS(XMLLINT);
    const ProcessResult checked = run_process({XMLLINT.program, "--noout", "--nonet", "-"}, {}, r.out);
    EXPECT_EQ(checked.exit_status, 0) << checked.err;
}

TEST(SheetCommandProgram, SheetGoesBesideTheDataFileAndWritesNothingElse) {
    ScratchDir dir("sheet");
    // The sheet lands in the directory of its data file, so the sample is copied first and the
    // source tree stays untouched.
    write_bytes(dir.path + "/EINFACH.DAT", read_whole_file(std::string(TIRK_SOURCE_DIR) + "/data/EINFACH.DAT"));
    const ProcessResult r = run_tirk_command({"--sheet", dir.path + "/EINFACH.DAT"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The brackets pin the whole text of an element: a longer number such as 133.94 would not
    // match.
    EXPECT_NE(read_whole_file(dir.path + "/EINFACH.svg").find(">33.94<"), std::string::npos);
}

TEST(SheetCommandProgram, UnreadableFileGivesTwoAndAGermanReason) {
    ScratchDir dir("sheet");
    // Only the version in the first line differs from the header that long_data_file writes, so
    // the refusal must come from that line. FEHLT.DAT below is deliberately never written.
    write_bytes(dir.path + "/ALT.DAT", "TIRK Datensatz Version 0.9\r\nPOINT\r\nexit\r\n");
    const struct {
        std::string path, reason;
    } cases[] = {
        {dir.path + "/FEHLT.DAT", "Datei nicht vorhanden oder nicht lesbar."},
        {dir.path + "/ALT.DAT", "keine TIRK-Datendatei (die erste Zeile ist falsch)."},
    };
    for (const auto& c : cases) {
        const ProcessResult r = run_tirk_command({"--sheet", c.path});
        EXPECT_EQ(r.exit_status, 2) << c.path;
        EXPECT_EQ(r.out, "");
        // The whole of standard error is compared, so an additional line fails the test as much as
        // a wrong reason does.
        EXPECT_EQ(r.err, "TIRK: " + c.path + ": " + c.reason + "\n");
    }
    EXPECT_FALSE(file_exists(dir.path + "/FEHLT.svg"));
    EXPECT_FALSE(file_exists(dir.path + "/ALT.svg"));
}

TEST(SheetCommandProgram, OutputDirectoryNotWritableGivesTwoAndLeavesNoFile) {
    // Root may write into any directory: the program runs as "nobody" then.
    std::vector<std::string> runner;
    if (geteuid() == 0) {
        if (access(SETPRIV, X_OK) != 0) GTEST_SKIP() << "running as root and " << SETPRIV << " is missing";
        // These words go in front of the command; for an ordinary user the list stays empty.
        // setpriv demands a decision on supplementary groups along with --regid, and clearing them
        // also drops the groups of root.
        runner = {SETPRIV, "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    ScratchDir dir("sheet");
    write_bytes(dir.path + "/ALT.svg", "<svg>alt</svg>");
    // Without write permission on the directory no entry can be created or renamed in it. An
    // ordinary user still owns a writable ALT.svg, so a program that overwrote the old sheet in
    // place would succeed here and fail the checks below.
    chmod(dir.path.c_str(), 0555);
    const ProcessResult r = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o", dir.path + "/ALT.svg"}, runner);
    // Restored before the checks, because the files in a directory can be removed only while it is
    // writable.
    chmod(dir.path.c_str(), 0755);
    EXPECT_EQ(r.exit_status, 2) << r.err;
    EXPECT_EQ(r.err, "TIRK: " + dir.path + "/ALT.svg: Die Zeichnung kann dort nicht angelegt werden.\n");
    EXPECT_EQ(read_whole_file(dir.path + "/ALT.svg"), "<svg>alt</svg>");
}

TEST(SheetCommandProgram, SpoiledRoofHasItsFindingsOnTheSheet) {
    ScratchDir dir("sheet");
    // BEISPIEL with its +X end left out: three open edges.
    write_bytes(dir.path + "/OFFEN.DAT", sample_with_plane("BEISPIEL", 3, ""));
    const ProcessResult r = run_tirk_command({"--sheet", dir.path + "/OFFEN.DAT", "-o", "-"});
    // Findings are content of the sheet and not a failure of the command, so the status stays 0.
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_NE(r.out.find(">Dach offen: Kante P3-P2 nur in Ebene 1.<"), std::string::npos);
    EXPECT_EQ(r.out.find("Keine Beanstandung"), std::string::npos);
}

TEST(SheetCommandProgram, HelpNamesTheSheet) {
    const ProcessResult help = run_tirk_command({"--help"});
    EXPECT_EQ(help.exit_status, 0);
    for (const char* part : {"tirk --sheet DATEI", "-o AUS", "SVG-Blatt"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const ProcessResult wrong = run_tirk_command({"--sheet", "data/EINFACH.DAT", "-o"});
    EXPECT_EQ(wrong.exit_status, 2);
    EXPECT_NE(wrong.err.find("\"-o\""), std::string::npos) << wrong.err;
}

// The options of the title block as a shell passes them: their texts on the
// sheet, and every wrong use a German reason, the usage text and 2, with
// no sheet written.
TEST(SheetCommandProgram, TitleBlockOptionsFillTheBlockOrAreRefusedWithTwo) {
    const ProcessResult r = run_tirk_command({"--sheet", "data/BEISPIEL.DAT", "-o", "-", "--projekt", "Anbau Süd – 2. BA",
                                              "--bauherr", "Groß & <Söhne>", "--bearbeiter", "A. Müller", "--datum",
                                              "24.12.2026"});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err.find("Steuerzeichen"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Text"), std::string::npos) << "no entry refused: " << r.err;
    for (const char* text : {">Anbau Süd – 2. BA<", ">Groß &amp; &lt;Söhne&gt;<", ">A. Müller<", ">24.12.2026<"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    const ProcessResult help = run_tirk_command({"--help"});
    for (const char* option : {"[--projekt TEXT]", "[--bauherr TEXT]", "[--bearbeiter TEXT]", "[--datum TEXT]",
                               "[--firma TEXT]", "[--zeichnung TEXT]", "[--index TEXT]"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    ScratchDir dir("sheet");
    const std::string out = dir.path + "/blatt.svg";
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"--projekt"}, "TIRK: kein Text angegeben bei \"--projekt\".\n"},
        {{"--bauherr", "A", "--bauherr", "B"}, "TIRK: doppelte Option \"--bauherr\".\n"},
        {{"--bearbeiter", "Max\033[2J"}, "TIRK: Steuerzeichen im Text bei --bearbeiter \"Max\\033[2J\".\n"},
        {{"--datum", std::string(25, '9')}, "TIRK: Text länger als 24 Zeichen bei \"--datum\".\n"},
        {{"--bauherr", "M\xfcller"},
         "TIRK: Text nicht lesbar im Zeichensatz der Umgebung (LANG) bei --bauherr \"M\\374ller\".\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"--sheet", "data/BEISPIEL.DAT", "-o", out};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const ProcessResult refused = run_tirk_command(words);
        EXPECT_EQ(refused.exit_status, 2) << c.message;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1), c.message);
        EXPECT_NE(refused.err.find("\nAufruf: tirk "), std::string::npos) << "the usage text follows";
        EXPECT_FALSE(file_exists(out)) << c.message;
    }
    const ProcessResult other_form = run_tirk_command({"--check", "data/BEISPIEL.DAT", "--projekt", "Anbau"});
    EXPECT_EQ(other_form.exit_status, 2);
    EXPECT_EQ(other_form.out, "");
    EXPECT_EQ(other_form.err.rfind("TIRK: --projekt gilt nur für --sheet.\n", 0), 0u) << other_form.err;
    SKIP_WITHOUT_TOOLS(XMLLINT);
    const ProcessResult checked = run_process({XMLLINT.program, "--noout", "--nonet", "-"}, {}, r.out);
    EXPECT_EQ(checked.exit_status, 0) << checked.err;
}

// In a Latin-1 locale a text is typed in Latin-1: the sheet carries it in
// UTF-8, and a refusal comes in Latin-1.
TEST(SheetCommandProgram, TitleBlockTextsOfALatin1LocaleComeOutInUtf8) {
    ScratchDir dir("latin1");
    std::string why;
    const std::vector<std::string> env = latin1_environment(dir.path, why);
    if (env.empty()) GTEST_SKIP() << why;
    const std::string data = std::string(TIRK_SOURCE_DIR) + "/data/BEISPIEL.DAT";
    const ProcessResult r =
        run_process({TIRK_BINARY, "--sheet", data, "-o", "-", "--bauherr", "Gro\xdf" "e M\xfchle Ren\xe9"}, env);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_NE(r.out.find(">Große Mühle René<"), std::string::npos);
    const ProcessResult refused = run_process({TIRK_BINARY, "--sheet", data, "--datum", std::string(25, 'x')}, env);
    EXPECT_EQ(refused.exit_status, 2);
    EXPECT_EQ(refused.err.rfind("TIRK: Text l\xe4nger als 24 Zeichen bei \"--datum\".\n", 0), 0u) << refused.err;
}

}  // namespace
