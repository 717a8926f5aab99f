// tirk --sheet in-process: the sheet of a data file written beside it or
// where -o says, the roof check's findings marked and listed, and the exit
// status and a German reason when the file cannot be read or the sheet not
// written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>

#include "commands/sheet_command.h"
#include "support/roof_model.h"
#include "page/page_style.h"
#include "sheet/geometry.h"
#include "sheet/sheet.h"
#include "sheet/sheet_file.h"
#include "sheet/title_block.h"
#include "sheet/sheet_fixtures.h"
#include "support/storage_test_support.h"
#include "support/ordinary_user.h"

namespace {

const std::string SAMPLES = std::string(TIRK_SOURCE_DIR) + "/data/";

struct SheetRun {
    int status;
    std::string err;
};

SheetRun sheet(const std::string& data_path, const char* out_path = nullptr) {
    std::FILE* err = std::tmpfile();
    const int status = write_sheet_of_file(data_path.c_str(), out_path, err);
    return {status, stream_contents(err)};
}

// The SVG documents of all the pages of a sheet written as NAME.svg,
// NAME-2.svg and so on, one after the other.
std::string all_pages(const std::string& dir, const std::string& name) {
    std::string svg = read_file(dir + name + ".svg");
    for (int page = 2; std::filesystem::exists(dir + name + "-" + std::to_string(page) + ".svg"); ++page)
        svg += read_file(dir + name + "-" + std::to_string(page) + ".svg");
    return svg;
}

TEST(SheetCommand, SampleSheetGoesBesideTheDataFile) {
    const std::string dir = make_temp_dir();
    write_file(dir + "BEISPIEL.DAT", read_file(SAMPLES + "BEISPIEL.DAT"));
    const SheetRun r = sheet(dir + "BEISPIEL.DAT");
    EXPECT_EQ(r.status, SHEET_DONE);
    EXPECT_EQ(r.err, "");
    // Its tables in type of capitals 1.8 mm high leave the side elevation
    // and the last table row a second page, beside the first.
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"BEISPIEL.DAT", "BEISPIEL.svg", "BEISPIEL-2.svg"}));
    const std::string svg = all_pages(dir, "BEISPIEL");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    for (const char* text : {">Datensatz: BEISPIEL · Datei vom ", ">TIRK Version 1.0 Dach (c) 1991 Hartl Software<",
                             ">Keine Beanstandung<", ">88.00 m³<", ">180.00 m²<", ">3,4,5,6<"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_OPEN)), 0);
}

// The largest data set needs more than one page, for its tables and its
// hundreds of findings: an SVG file for each, beside the first, written the
// same safe way; the PDF holds them all.
TEST(SheetCommand, ALongSheetWritesAnSvgFileForEachPage) {
    const std::string dir = make_temp_dir();
    write_file(dir + "GROSS.DAT", largest_data_file());
    const SheetRun r = sheet(dir + "GROSS.DAT");
    EXPECT_EQ(r.status, SHEET_DONE) << r.err;
    EXPECT_EQ(r.err, "");
    const int pages = sheet_layout(checked_largest_sheet()).pages;
    ASSERT_GT(pages, sheet_layout(largest_sheet()).pages) << "the findings go on past the tables' pages";
    std::set<std::string> expected{"GROSS.DAT", "GROSS.svg"};
    for (int page = 2; page <= pages; ++page) expected.insert("GROSS-" + std::to_string(page) + ".svg");
    EXPECT_EQ(directory_names(dir), expected);
    EXPECT_NE(read_file(dir + "GROSS.svg").find(">Grundriss"), std::string::npos);
    for (int page = 2; page <= pages; ++page) {
        const std::string svg = read_file(dir + "GROSS-" + std::to_string(page) + ".svg");
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << page;
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n") << page;
        // A page of views, or one where tables or findings go on.
        EXPECT_TRUE(svg.find(" (Fortsetzung)<") != std::string::npos || svg.find(">Ansicht") != std::string::npos) << page;
        EXPECT_NE(svg.find("<title>Dachvolumen-Berechnung GROSS · Blatt " + std::to_string(page) + " von " +
                           std::to_string(pages) + "</title>"),
                  std::string::npos)
            << page;
        EXPECT_EQ(svg.find(">Grundriss"), std::string::npos) << page;
    }
}

// A device takes one document: the first page, and the note of the rest.
TEST(SheetCommand, ADeviceTakesTheFirstPageAndTheOthersAreNamed) {
    const std::string dir = make_temp_dir();
    write_file(dir + "GROSS.DAT", largest_data_file());
    const SheetRun r = sheet(dir + "GROSS.DAT", "/dev/null");
    EXPECT_EQ(r.status, SHEET_DONE) << r.err;
    const int pages = sheet_layout(checked_largest_sheet()).pages;
    EXPECT_NE(r.err.find("TIRK: /dev/null: die Zeichnung hat " + std::to_string(pages) + " Bl"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Blatt 1. Alle Bl"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("-o DATEI.svg (dazu DATEI-2.svg, ...) oder -o DATEI.pdf."), std::string::npos) << r.err;
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"GROSS.DAT"}));
    EXPECT_FALSE(std::filesystem::exists("/dev/null-2"));
}

TEST(SheetCommand, OutputGoesWhereMinusOSays) {
    const std::string dir = make_temp_dir();
    const SheetRun r = sheet(SAMPLES + "EINFACH.DAT", (dir + "giebel.svg").c_str());
    EXPECT_EQ(r.status, SHEET_DONE) << r.err;
    EXPECT_NE(read_file(dir + "giebel.svg").find(">33.94<"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(SAMPLES + "EINFACH.svg"));
}

TEST(SheetCommand, TitleNamesTheDataSetAsTheProgramShowsIt) {
    const std::string dir = make_temp_dir();
    const struct {
        const char* file;
        const char* shown;
    } cases[] = {{"HÜTTE.DAT", ">Datensatz: HÜTTE · "}, {"\xFFX.dat", ">Datensatz: ?X · "}, {"DACH", ">Datensatz: DACH · "}};
    for (const auto& c : cases) {
        write_file(dir + c.file, read_file(SAMPLES + "EINFACH.DAT"));
        ASSERT_EQ(sheet(dir + c.file, (dir + "blatt.svg").c_str()).status, SHEET_DONE) << c.file;
        EXPECT_NE(read_file(dir + "blatt.svg").find(c.shown), std::string::npos) << c.file;
    }
}

// BEISPIEL with its +X end (2,3,6) left out and its back listed the other
// way round; the back is then plane 3.
const char* const SPOILED_HIP_ROOF =
    "TIRK Datensatz Version 1.0\r\n"
    "POINT\r\n"
    "0      0      250    \r\n"
    "1000   0      250    \r\n"
    "1000   800    250    \r\n"
    "0      800    250    \r\n"
    "400    400    550    \r\n"
    "600    400    550    \r\n"
    "exit\r\n"
    "PLANE\r\n"
    "1,4,3,2\r\n"
    "1,2,6,5\r\n"
    "6,5,4,3\r\n"
    "4,1,5\r\n"
    "exit\r\n";

TEST(SheetCommand, SpoiledRoofIsMarkedAndItsFindingsListed) {
    const std::string dir = make_temp_dir();
    write_file(dir + "KAPUTT.DAT", SPOILED_HIP_ROOF);
    const SheetRun r = sheet(dir + "KAPUTT.DAT");
    EXPECT_EQ(r.status, SHEET_DONE) << r.err;
    // Its long findings take the box across the page, and the elevations go
    // on to the second page.
    const std::string svg = all_pages(dir, "KAPUTT");
    // The three edges of the missing end, each in one plane only, red in every view.
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_OPEN)), 3 * VIEW_COUNT + 1);  // and the legend's sample
    // The back hatched over the edges in the plan, under them in the two
    // elevations, and over its shade in the axonometry.
    EXPECT_EQ(occurrences(svg, class_attribute(CLASS_HATCHED)), VIEW_COUNT + 1);  // and the legend's sample
    EXPECT_EQ(svg.find("Keine Beanstandung"), std::string::npos);
    for (const char* finding : {">Dach offen: Kante P3-P2 nur in Ebene 1.<", ">Dach offen: Kante P2-P6 nur in Ebene 2.<",
                                ">Dach offen: Kante P3-P6 nur in Ebene 3.<", ">Ebene 3 verkehrt herum (gegen Ebene 1 an Kante P4-P3).<"})
        EXPECT_NE(svg.find(finding), std::string::npos) << finding;
}

// An open roof has no meaningful volume: the sheet says "ungültig" in its
// place and why, first among the findings; a sound roof keeps its number.
TEST(SheetCommand, TheVolumeOfAnOpenRoofIsMarkedVoid) {
    const std::string dir = make_temp_dir();
    write_file(dir + "KAPUTT.DAT", SPOILED_HIP_ROOF);
    ASSERT_EQ(sheet(dir + "KAPUTT.DAT").status, SHEET_DONE);
    const std::string svg = read_file(dir + "KAPUTT.svg");
    EXPECT_NE(svg.find(">ungültig<"), std::string::npos);
    EXPECT_EQ(svg.find(" m³<"), std::string::npos);
    const std::size_t note = svg.find(">Dachvolumen ungültig: der Dachkörper ist nicht fehlerfrei geschlossen.<");
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(note, svg.find(">Dach offen: Kante P3-P2 nur in Ebene 1.<"));
    ASSERT_EQ(sheet(SAMPLES + "BEISPIEL.DAT", (dir + "b.svg").c_str()).status, SHEET_DONE);
    EXPECT_EQ(read_file(dir + "b.svg").find("ungültig"), std::string::npos);
}

TEST(SheetCommand, EmptyPlaneWarningIsTheFirstFinding) {
    const std::string dir = make_temp_dir();
    std::string text = read_file(SAMPLES + "EINFACH.DAT");
    text.insert(text.find("1,4,3,2"), "\r\n");  // an empty line, an empty plane, before the floor
    write_file(dir + "LEER.DAT", text);
    ASSERT_EQ(sheet(dir + "LEER.DAT").status, SHEET_DONE);
    const std::string svg = read_file(dir + "LEER.svg");
    const std::size_t warning = svg.find(">Es sind keine Punkte vorhanden!<");
    ASSERT_NE(warning, std::string::npos);
    EXPECT_EQ(svg.find("Keine Beanstandung"), std::string::npos);
}

TEST(SheetCommand, APlaneLineCutAtAMissingPointIsTheFirstFinding) {
    const std::string dir = make_temp_dir();
    std::string text = read_file(SAMPLES + "EINFACH.DAT");
    text.replace(text.find("1,5,4"), 5, "7,5,4");
    write_file(dir + "FALSCH.DAT", text);
    ASSERT_EQ(sheet(dir + "FALSCH.DAT").status, SHEET_DONE);
    const std::string svg = read_file(dir + "FALSCH.svg");
    const std::size_t note = svg.find(">Ebene 4: P7 : Punkt existiert nicht!<");
    ASSERT_NE(note, std::string::npos);
    EXPECT_LT(note, svg.find(">Es sind keine Punkte vorhanden!<")) << "before the empty plane's warning";
}

// A header alone: the sheet is drawn, and says that there are no planes.
TEST(SheetCommand, ADataSetWithoutPlanesIsAFindingOnTheSheet) {
    const std::string dir = make_temp_dir();
    write_file(dir + "LEER.DAT", "TIRK Datensatz Version 1.0\r\n");
    ASSERT_EQ(sheet(dir + "LEER.DAT").status, SHEET_DONE);
    const std::string svg = read_file(dir + "LEER.svg");
    EXPECT_NE(svg.find(">Keine Dachebenen vorhanden.<"), std::string::npos);
    EXPECT_EQ(svg.find("Keine Beanstandung"), std::string::npos);
}

TEST(SheetCommand, UnreadableDataFileGivesTwoAndNoSheet) {
    const std::string dir = make_temp_dir();
    write_file(dir + "FREMD.DAT", "Kein Datensatz\r\nPOINT\r\nexit\r\n");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir + "FEHLT.DAT", "Datei nicht vorhanden oder nicht lesbar."},
        {dir + "FREMD.DAT", "keine TIRK-Datendatei (die erste Zeile ist falsch)."},
        {dir, "ist ein Verzeichnis, keine Datendatei."},
    };
    for (const auto& c : cases) {
        const SheetRun r = sheet(c.path);
        EXPECT_EQ(r.status, SHEET_FAILED) << c.path;
        EXPECT_EQ(r.err, "TIRK: " + c.path + ": " + c.reason + "\n");
    }
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"FREMD.DAT"}));
}

TEST(SheetCommand, SheetNeverReplacesTheDataFileItself) {
    const std::string dir = make_temp_dir();
    const std::string data = read_file(SAMPLES + "EINFACH.DAT");
    write_file(dir + "DACH", data);
    ASSERT_EQ(symlink((dir + "DACH").c_str(), (dir + "LINK.svg").c_str()), 0);
    for (const std::string& out : {dir + "DACH", dir + "LINK.svg", dir + "./DACH"}) {
        const SheetRun r = sheet(dir + "DACH", out.c_str());
        EXPECT_EQ(r.status, SHEET_FAILED) << out;
        EXPECT_EQ(r.err, "TIRK: " + out + ": die Zeichnung ersetzte die Datendatei selbst.\n");
    }
    EXPECT_EQ(read_file(dir + "DACH"), data);
}

// As root every directory is writable: the sheet is made in a child process
// as the unprivileged user "nobody"; its exit status and what it wrote.
SheetRun sheet_as_ordinary_user(const std::string& data_path, const std::string& out_path) {
    std::FILE* err = std::tmpfile();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!become_ordinary_user()) _exit(99);
        const int status = write_sheet_of_file(data_path.c_str(), out_path.c_str(), err);
        std::fflush(err);
        _exit(status);
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
    return {ended ? WEXITSTATUS(status) : -1, stream_contents(err)};
}

TEST(SheetCommand, OutputDirectoryNotWritableGivesTwoAndKeepsTheOldSheet) {
    const std::string dir = make_temp_dir();
    chmod(dir.c_str(), 0755);
    // The user nobody reads the data file from the same open directory.
    const std::string data = dir + "EINFACH.DAT";
    write_file(data, read_file(SAMPLES + "EINFACH.DAT"));
    chmod(data.c_str(), 0644);
    const std::string reason = ordinary_user_unavailable([&] { return access(data.c_str(), R_OK) == 0; });
    if (!reason.empty()) GTEST_SKIP() << "needs an ordinary user: " << reason;
    write_file(dir + "ALT.svg", "<svg>alt</svg>");
    chmod((dir + "ALT.svg").c_str(), 0666);
    chmod(dir.c_str(), 0555);
    for (const char* name : {"ALT.svg", "NEU.svg"}) {
        const SheetRun r = sheet_as_ordinary_user(data, dir + name);
        EXPECT_EQ(r.status, SHEET_FAILED) << name;
        EXPECT_EQ(r.err, "TIRK: " + dir + name + ": Die Zeichnung kann dort nicht angelegt werden.\n");
    }
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(read_file(dir + "ALT.svg"), "<svg>alt</svg>");
    EXPECT_EQ(directory_names(dir), (std::set<std::string>{"ALT.svg", "EINFACH.DAT"}));
}

// The sheet reads its file into tables of its own: the tables being edited
// stay as they were.
TEST(SheetCommand, LeavesTheEditedTablesAlone) {
    load_model(box(2, 2, 2));
    const Point* first = state.roof.points[1];
    const std::string out_path = make_temp_dir() + "B.svg";
    EXPECT_EQ(sheet(SAMPLES + "BEISPIEL.DAT", out_path.c_str()).status, SHEET_DONE);
    EXPECT_EQ(state.roof.point_count, 8);
    EXPECT_EQ(state.roof.plane_count, 6);
    EXPECT_EQ(state.roof.points[1], first);
    EXPECT_EQ(state.roof.points[8]->z, 2.0);
}

// The entries of the title block stand on the sheet; without them their
// fields are empty boxes, and the date is the data file's.
TEST(SheetCommand, TitleBlockCarriesTheEntriesOrLeavesTheirFieldsEmpty) {
    const std::string dir = make_temp_dir();
    const TitleEntries entries = {"Neubau Müller & Söhne – Ärztehaus", "Bäckerei <Groß> Überlingen", "René Weiß",
                                  "1. Advent 2026, 500 €", "Zimmerei <Kühn>", "Z-12/3", "A & B"};
    ASSERT_EQ(write_sheet_of_file((SAMPLES + "BEISPIEL.DAT").c_str(), (dir + "mit.svg").c_str(), entries, stderr),
              SHEET_DONE);
    ASSERT_EQ(sheet(SAMPLES + "BEISPIEL.DAT", (dir + "ohne.svg").c_str()).status, SHEET_DONE);
    const std::string with = read_file(dir + "mit.svg"), without = read_file(dir + "ohne.svg");
    for (const char* text : {">Neubau Müller &amp; Söhne – Ärztehaus<", ">Bäckerei &lt;Groß&gt; Überlingen<",
                             ">René Weiß<", ">1. Advent 2026, 500 €<", ">Zimmerei &lt;Kühn&gt;<", ">Z-12/3<", ">A &amp; B<"}) {
        EXPECT_NE(with.find(text), std::string::npos) << text;
        EXPECT_EQ(without.find(text), std::string::npos) << text;
    }
    const std::string file_date = ">" + file_date_text((SAMPLES + "BEISPIEL.DAT").c_str()) + "<";
    EXPECT_NE(without.find(file_date), std::string::npos) << "Datum: the file's date";
    for (const std::string* svg : {&with, &without}) {
        for (const char* label :
             {">Bauvorhaben<", ">Bauherr<", ">Gezeichnet<", ">Datum<", ">Maßstab<", ">Blatt<", ">1 von 2<"})
            EXPECT_NE(svg->find(label), std::string::npos) << label;
        // The block's scale is the views' scale.
        std::smatch caption;
        ASSERT_TRUE(std::regex_search(*svg, caption, std::regex("Grundriss · M (1:[0-9]+)<")));
        EXPECT_NE(svg->find(">" + caption[1].str() + "<"), std::string::npos) << caption[1];
    }
    // Every box of the block, with its entries or without.
    EXPECT_EQ(occurrences(without, class_attribute(CLASS_FIELD)), TITLE_FIELD_COUNT);
    EXPECT_EQ(occurrences(with, class_attribute(CLASS_FIELD)), TITLE_FIELD_COUNT);
}

}  // namespace
