// The take-off of data files from the command line, in-process: the text
// for the terminal, the CSV for a spreadsheet, the findings before the
// figures and the exit status over all files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "commands/batch_check.h"
#include "commands/quantities_command.h"
#include "support/roof_model.h"
#include "support/storage_test_support.h"
#include "support/console_locale.h"

namespace {

const std::string SAMPLES = std::string(TIRK_SOURCE_DIR) + "/data/";

struct TakeoffRun {
    int status;
    std::string out;
    std::string err;
};

// The take-off of the files, written with -o into a fresh directory, in the
// locale named (a UTF-8 one unless said otherwise).
TakeoffRun take_off_files(const std::vector<std::string>& paths, bool csv, const char* locale = "C.UTF-8") {
    std::vector<const char*> names;
    for (const std::string& path : paths) names.push_back(path.c_str());
    const std::string out = make_temp_dir() + "AUFMASS.TXT";
    std::FILE* err = std::tmpfile();
    ConsoleLocale console(locale);
    const int status = write_quantities_of_files(names, csv, out.c_str(), err);
    return TakeoffRun{status, std::filesystem::exists(out) ? read_file(out) : "", stream_contents(err)};
}

std::string data_file(const std::string& name, const std::string& bytes) {
    const std::string path = make_temp_dir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Every line the program writes within 80 columns; the data file's path,
// which heads the file's part and is as long as the checkout's, is not
// counted.
void expect_within_80_columns(const std::string& text, const std::string& path) {
    for (const std::string& line : lines_of(text))
        EXPECT_LE(characters(line.starts_with(path) ? line.substr(path.size()) : line), 80u) << line;
}

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text))
        if (l == line) return true;
    return false;
}

// EINFACH as the terminal shows it: the roof planes with pitch, fall and
// rafter, the sums per kind and the areas, every line within 80 columns.
TEST(QuantitiesCommand, TheGableOfEinfachAsText) {
    const TakeoffRun r = take_off_files({SAMPLES + "EINFACH.DAT"}, false);
    EXPECT_EQ(r.status, CHECK_ALL_SOUND) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string expected[] = {
        SAMPLES + "EINFACH.DAT: Aufmaß",
        "  Befunde der Dachprüfung: keine",
        "  Ebene Art         Fläche m2 Grundriss m2 Neigung ° Neigung % Fall ° Sparren m",
        "      1 Boden          48.00        48.00       0.0       0.0      -         -",
        "      2 Dachfläche     33.94        24.00      45.0     100.0    180      4.24",
        "      4 Wand            9.00         0.00      90.0         -      -         -",
        "  P6-P5     First       2, 3                8.00",
        "    Traufe          16.00 lfm",
        "    First            8.00 lfm",
        "    Ortgang         16.96 lfm",
        "    Wand/Boden      12.00 m (keine Dachkante)",
        "  Dachfläche        67.88 m2 (geneigt 67.88 m2, flach 0.00 m2)",
        "  DACH-VOLUMEN      72.00 m3",
    };
    for (const std::string& line : expected) EXPECT_TRUE(has_line(r.out, line)) << line << "\nin\n" << r.out;
    EXPECT_NE(r.out.find("+Y = Norden"), std::string::npos);
    expect_within_80_columns(r.out, SAMPLES + "EINFACH.DAT");
}

// A roof with a finding: the findings stand first, with the warning that
// the figures below may be wrong; an unreadable file is named and gives 2,
// and the others are still taken off.
TEST(QuantitiesCommand, FindingsComeFirstAndTheStatusIsTheWorst) {
    RoofModel open_box = box(4, 3, 2);
    open_box.planes.pop_back();
    const std::string spoiled = data_file("OFFEN.DAT", data_file_text(open_box));
    TakeoffRun r = take_off_files({spoiled}, false);
    EXPECT_EQ(r.status, CHECK_FOUND);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_GE(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[1], "  Befunde der Dachprüfung (die Zahlen unten können deshalb falsch sein):");
    EXPECT_EQ(lines[2].substr(0, 16), "    Dach offen: ");

    r = take_off_files({SAMPLES + "EINFACH.DAT", "/nicht/da.DAT", SAMPLES + "BEISPIEL.DAT"}, false);
    EXPECT_EQ(r.status, CHECK_FILE_UNREADABLE);
    EXPECT_EQ(r.err, "TIRK: /nicht/da.DAT: Datei nicht vorhanden oder nicht lesbar.\n");
    EXPECT_TRUE(has_line(r.out, "  DACH-VOLUMEN      72.00 m3"));
    EXPECT_TRUE(has_line(r.out, "  DACH-VOLUMEN      88.00 m3"));
}

// Header alone and an empty file: no planes, which is a finding.
TEST(QuantitiesCommand, NoPlanesIsAFinding) {
    for (const std::string& text : {std::string("TIRK Datensatz Version 1.0\r\n"), std::string()}) {
        const TakeoffRun r = take_off_files({data_file("LEER.DAT", text)}, false);
        EXPECT_EQ(r.status, CHECK_FOUND);
        EXPECT_TRUE(has_line(r.out, "    Keine Dachebenen vorhanden.")) << r.out;
    }
}

// The CSV: a byte-order mark, one header row, semicolons, decimal commas,
// CR LF, and every row naming its file; a finding's text is quoted where
// it holds a semicolon.
TEST(QuantitiesCommand, TheCsvIsOneTableForASpreadsheet) {
    const TakeoffRun r = take_off_files({SAMPLES + "BEISPIEL.DAT"}, true);
    EXPECT_EQ(r.status, CHECK_ALL_SOUND);
    ASSERT_EQ(r.out.substr(0, 3), "\xEF\xBB\xBF");
    const std::string header = "Datei;Zeile;Nummer;Dachfläche;Art;Kante;Ebenen;Länge m;Fläche m2;Grundriss m2;"
                               "Neigung Grad;Neigung %;Fall Grad;Sparren m;Volumen m3;Text\r";
    const std::vector<std::string> rows = lines_of(r.out.substr(3));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], header);
    const std::string file = SAMPLES + "BEISPIEL.DAT";
    EXPECT_TRUE(has_line(r.out, file + ";Ebene;2;F1;Dachfläche;;;;30,00;24,00;36,9;75,0;180;5,00;;\r")) << r.out;
    EXPECT_TRUE(has_line(r.out, file + ";Dachfläche;1;F1;Dachfläche;;E2;;30,00;24,00;36,9;75,0;180;5,00;;\r")) << r.out;
    EXPECT_TRUE(has_line(r.out, file + ";Summe Dachfläche;;F1;Grat;;;12,80;;;;;;;;\r")) << r.out;
    // Plane lists are texts even of one plane; four hips of 6.40 m add up.
    EXPECT_TRUE(has_line(r.out, file + ";Kante;;F1, F4;Grat;P5-P1;E2, E5;6,40;;;;;;;;\r")) << r.out;
    EXPECT_TRUE(has_line(r.out, file + ";Summe;;;Grat;;;25,60;;;;;;;;\r")) << r.out;
    EXPECT_TRUE(has_line(r.out, file + ";Fläche;;;Dachfläche;;;;100,00;;;;;;;\r")) << r.out;
    EXPECT_TRUE(has_line(r.out, file + ";Volumen;;;;;;;;;;;;;88,00;\r")) << r.out;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), ';'), 15) << rows[i];
        ASSERT_EQ(rows[i].substr(0, file.size() + 1), file + ";");
        EXPECT_EQ(rows[i].find('.', file.size()), std::string::npos) << "a decimal point in " << rows[i];
    }
    const std::string semicolon_name = data_file("A;B.DAT", read_file(SAMPLES + "EINFACH.DAT"));
    const TakeoffRun named = take_off_files({semicolon_name}, true);
    EXPECT_NE(named.out.find("\r\n\"" + semicolon_name + "\";Ebene;1;"), std::string::npos) << named.out;
}

// The text follows the locale as every command-line text does: in the C
// locale the umlauts become plain letters and a control character in a
// name shows as its octal digits; the CSV is a file for a spreadsheet and
// stays UTF-8 whatever the locale.
TEST(QuantitiesCommand, TheTextFollowsTheLocaleAndTheCsvStaysUtf8) {
    const std::string odd_name = data_file("A\033B.DAT", read_file(SAMPLES + "EINFACH.DAT"));
    const TakeoffRun text = take_off_files({odd_name}, false, "C");
    const std::string shown = odd_name.substr(0, odd_name.rfind('/') + 1) + "A\\033B.DAT";
    EXPECT_EQ(lines_of(text.out).front(), shown + ": Aufmas") << text.out;
    EXPECT_TRUE(has_line(text.out, "  Befunde der Dachprufung: keine")) << text.out;
    const TakeoffRun csv = take_off_files({SAMPLES + "EINFACH.DAT"}, true, "C");
    EXPECT_TRUE(has_line(csv.out, SAMPLES + "EINFACH.DAT;Ebene;2;F1;Dachfläche;;;;33,94;24,00;45,0;100,0;180;4,24;;\r"))
        << csv.out;
}

// EINFACH with 0.50 m of overhang all round, the figures worked out by hand
// in the roof core's test: each face and the roof with the overhang, the
// body's figures and the volume beside them as they were; in the CSV the
// same figures in rows of their own.
TEST(QuantitiesCommand, TheOverhangStandsBesideTheBody) {
    const std::string path = SAMPLES + "EINFACH.DAT";
    const std::vector<const char*> names = {path.c_str()};
    const Overhang overhang{0.5, 0.5};
    const std::string out = make_temp_dir() + "AUFMASS.TXT";
    std::FILE* err = std::tmpfile();
    ConsoleLocale console("C.UTF-8");
    EXPECT_EQ(write_quantities_of_files(names, false, out.c_str(), err, &overhang), CHECK_ALL_SOUND);
    const std::string text = read_file(out);
    const std::string expected[] = {
        "          mit Überstand: gedeckt 44.55 m2, Traufe 9.00 m, First 9.00 m,",
        "                         Ortgang 9.90 m",
        "  Summen je Kantenart mit Überstand (Traufe 0.50 m, Ortgang 0.50 m waagrecht)",
        "    Traufe          18.00 lfm",
        "    Ortgang         19.80 lfm",
        "    Traufe          16.00 lfm",
        "  Dachfläche        67.88 m2 (geneigt 67.88 m2, flach 0.00 m2)",
        "  gedeckt           89.10 m2 (mit Überstand; über den Körper hinaus 21.22 m2)",
        "  DACH-VOLUMEN      72.00 m3",
    };
    for (const std::string& line : expected) EXPECT_TRUE(has_line(text, line)) << line << "\nin\n" << text;
    expect_within_80_columns(text, path);
    const std::string csv_path = make_temp_dir() + "AUFMASS.csv";
    EXPECT_EQ(write_quantities_of_files(names, true, csv_path.c_str(), err, &overhang), CHECK_ALL_SOUND);
    const std::string csv = read_file(csv_path);
    EXPECT_TRUE(has_line(csv, path + ";Dachfläche gedeckt;1;F1;;;;;44,55;;;;;;;\r")) << csv;
    EXPECT_TRUE(has_line(csv, path + ";Summe Dachfläche gedeckt;;F1;Ortgang;;;9,90;;;;;;;;\r")) << csv;
    EXPECT_TRUE(has_line(csv, path + ";Summe gedeckt;;;Traufe;;;18,00;;;;;;;;\r")) << csv;
    EXPECT_TRUE(has_line(csv, path + ";Fläche;;;Dachfläche gedeckt;;;;89,10;;;;;;;\r")) << csv;
    EXPECT_TRUE(has_line(csv, path + ";Volumen;;;;;;;;;;;;;72,00;\r")) << csv;
    std::fclose(err);
}

// A flat roof of 2 % over a box: "Flachdach", no rafter, its rim in
// Dachrand; and a roof whose south face comes in pieces lists the face once
// with its pieces under it, the faces adding up to the roof surface.
TEST(QuantitiesCommand, FlatRoofsAndFacesOfPieces) {
    RoofModel flat = box(6, 4, 3);
    flat.points[6].z = 3.08;
    flat.points[7].z = 3.08;
    TakeoffRun r = take_off_files({data_file("FLACH.DAT", data_file_text(flat))}, false);
    EXPECT_EQ(r.status, CHECK_ALL_SOUND) << r.out;
    EXPECT_TRUE(has_line(r.out, "      6 Flachdach      24.00        24.00       1.1       2.0    180         -")) << r.out;
    EXPECT_TRUE(has_line(r.out, "    Dachrand        20.00 lfm")) << r.out;
    EXPECT_TRUE(has_line(r.out, "  Dachfläche        24.00 m2 (geneigt 0.00 m2, flach 24.00 m2)")) << r.out;

    RoofModel pieces;
    pieces.points = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}, {0, 4, 3},
                     {10, 4, 3}, {4, 0, 0}, {4, 4, 3}, {10, 2, 1.5}, {4, 2, 1.5}};
    pieces.planes = {{1, 4, 3, 2}, {1, 7, 8, 5}, {7, 2, 9, 10}, {10, 9, 6, 8}, {3, 4, 5, 6}, {4, 1, 5}, {2, 3, 6}};
    r = take_off_files({data_file("STUECKE.DAT", data_file_text(pieces))}, false);
    EXPECT_EQ(r.status, CHECK_ALL_SOUND) << r.out;
    const std::string expected[] = {
        "     F1 Dachfläche     50.00        40.00      36.9      75.0    180      5.00",
        "          Ebenen 2, 3, 4",
        "          Traufe 10.00 m, First 10.00 m, Ortgang 10.00 m",
        "     F2 Dachfläche     50.00        40.00      36.9      75.0      0      5.00",
        "  Dachfläche       100.00 m2 (geneigt 100.00 m2, flach 0.00 m2)",
    };
    for (const std::string& line : expected) EXPECT_TRUE(has_line(r.out, line)) << line << "\nin\n" << r.out;
}

// Two boxes standing corner to corner share the upright edge P3-P7 of four
// planes: the text and the CSV list all four, the CSV as text.
TEST(QuantitiesCommand, AnEdgeOfMorePlanesListsThemAll) {
    const std::string path = data_file("ECKE.DAT", data_file_text(boxes_corner_to_corner(2, 2, 2)));
    const TakeoffRun text = take_off_files({path}, false);
    EXPECT_EQ(text.status, CHECK_FOUND);
    EXPECT_NE(text.out.find("  P3-P7     unklar      2, 3, 7, 10  "), std::string::npos) << text.out;
    const TakeoffRun csv = take_off_files({path}, true);
    EXPECT_NE(csv.out.find(";unklar;P3-P7;E2, E3, E7, E10;2,00;"), std::string::npos) << csv.out;
}

// -o names one of the data files: nothing is written, and the file stays.
TEST(QuantitiesCommand, TheOutputNeverReplacesADataFile) {
    const std::string path = data_file("EINFACH.DAT", read_file(SAMPLES + "EINFACH.DAT"));
    std::FILE* err = std::tmpfile();
    const std::vector<const char*> names = {path.c_str()};
    EXPECT_EQ(write_quantities_of_files(names, false, path.c_str(), err), CHECK_FILE_UNREADABLE);
    EXPECT_EQ(read_file(path), read_file(SAMPLES + "EINFACH.DAT"));
    EXPECT_NE(stream_contents(err).find("ersetzte eine Datendatei"), std::string::npos);
}

}  // namespace
