// tirk --roof in-process: the data file beside the outline or where -o
// names it, the shipped samples worked out from their outlines and read
// back as the program loads them, and every refusal with its line, exit
// status 2 and the file under the name left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "commands/batch_check.h"
#include "commands/command_support.h"
#include "commands/quantities_command.h"
#include "commands/roof_command.h"
#include "roof/outline_file.h"
#include "roof/outline_roof.h"
#include "roof/roof_check.h"
#include "roof/roof_file.h"
#include "roof/roof_volume.h"
#include "support/storage_test_support.h"
#include "support/console_locale.h"

namespace {

// The sample EINFACH: 8 x 6 m, gables at x = 0 and x = 8, 45 degrees.
constexpr char EINFACH_OUTLINE[] = "Neigung 45\n0 0\n8 0 Giebel\n8 6\n0 6 Giebel\n";
// The sample BEISPIEL: a hip roof over 10 x 8 m at atan(3/4), eaves at 2.50 m.
constexpr char BEISPIEL_OUTLINE[] = "Traufhöhe 2,50\nNeigung 36.86989764584402\n0 0\n10 0\n10 8\n0 8\n";

struct RoofRun {
    int status;
    std::string err;
};

RoofRun roof_of(const std::string& outline_path, const char* out_path = nullptr) {
    std::FILE* err = std::tmpfile();
    ConsoleLocale utf8;
    const int status = write_roof_of_outline(outline_path.c_str(), out_path, err);
    return {status, stream_contents(err)};
}

struct Scratch {
    std::string dir = make_temp_dir();
    ~Scratch() { std::filesystem::remove_all(dir); }
};

TEST(RoofCommand, TheDataFileGoesBesideTheOutlineWithDatForItsExtension) {
    const struct {
        const char* outline;
        const char* data;
    } cases[] = {
        {"HAUS.txt", "HAUS.DAT"},        {"HAUS", "HAUS.DAT"},
        {"umriss/haus.txt", "umriss/haus.DAT"}, {"a.b/HAUS", "a.b/HAUS.DAT"},
        {"haus.neu.txt", "haus.neu.DAT"}, {"dach/.umriss", "dach/.umriss.DAT"},
        {"HAUS.", "HAUS.DAT"},           {"/tmp/HAUS.DAT", "/tmp/HAUS.DAT"},
    };
    for (const auto& c : cases) {
        char path[FILE_PATH_SIZE];
        ASSERT_TRUE(default_roof_path(c.outline, path)) << c.outline;
        EXPECT_STREQ(path, c.data) << c.outline;
    }
    char path[FILE_PATH_SIZE];
    EXPECT_FALSE(default_roof_path(std::string(FILE_PATH_SIZE - 3, 'a').c_str(), path));
}

// The roof read back as the program loads it: its volume, and the check
// and the take-off as the command-line forms run them.
struct ReadBack {
    double volume;
    std::vector<RoofFinding> findings;
    std::vector<std::string> tables;  // every point and every point list, as text
};

// The tables as text: points to the centimetre, point lists as numbers.
std::vector<std::string> tables_text(const RoofTables& roof) {
    std::vector<std::string> lines;
    char line[96];
    for (int i = 1; i <= roof.point_count; ++i) {
        const Point& p = *roof.points[i];
        std::snprintf(line, sizeof line, "P%d %.2f %.2f %.2f", i, p.x, p.y, p.z);
        lines.push_back(line);
    }
    for (int i = 1; i <= roof.plane_count; ++i) {
        std::string list = "E" + std::to_string(i);
        for (int k = 0; k < point_list_length(*roof.planes[i]); ++k)
            list += " " + std::to_string(roof.planes[i]->point_list[k]);
        lines.push_back(list);
    }
    return lines;
}

ReadBack read_back(const std::string& path) {
    OwnedRoof file_roof;
    int16_t point = 0, plane = 0;
    const RoofFileRead read = read_roof_file(path.c_str(), file_roof.roof, point, plane);
    EXPECT_EQ(read.result, DATA_FILE_READ);
    EXPECT_TRUE(read.as_in_file);
    EXPECT_TRUE(read.cut_planes.empty());
    return {roof_volume(file_roof.roof).volume, check_roof(file_roof.roof), tables_text(file_roof.roof)};
}

// The tables the generator makes of the outline, without a file between.
std::vector<std::string> generated_tables(const char* outline_text) {
    OwnedRoof generated;
    EXPECT_EQ(build_outline_roof(read_outline_text(outline_text).outline, generated.roof).problem, OUTLINE_ROOF_BUILT);
    return tables_text(generated.roof);
}

TEST(RoofCommand, TheSamplesFromTheirOutlines) {
    const struct {
        const char* name;
        const char* outline;
        const char* volume_line;
    } samples[] = {
        {"EINFACH", EINFACH_OUTLINE, "DACH-VOLUMEN      72.00 m3"},
        {"BEISPIEL", BEISPIEL_OUTLINE, "DACH-VOLUMEN      88.00 m3"},
    };
    for (const auto& sample : samples) {
        Scratch scratch;
        const std::string outline = scratch.dir + sample.name + ".txt";
        const std::string data = scratch.dir + sample.name + ".DAT";
        write_file(outline, sample.outline);
        const RoofRun run = roof_of(outline);
        ASSERT_EQ(run.status, ROOF_WRITTEN) << sample.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << sample.name;
        const ReadBack back = read_back(data);
        EXPECT_TRUE(back.findings.empty()) << sample.name;
        EXPECT_EQ(back.tables, generated_tables(sample.outline)) << sample.name;

        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(check_data_files({data.c_str()}, out, err), CHECK_ALL_SOUND) << sample.name;
        EXPECT_EQ(stream_contents(out), data + ": " + sample.volume_line + "\n") << sample.name;
        EXPECT_EQ(stream_contents(err), "");
        const std::string takeoff = scratch.dir + "aufmass.txt";
        std::FILE* takeoff_err = std::tmpfile();
        EXPECT_EQ(write_quantities_of_files({data.c_str()}, false, takeoff.c_str(), takeoff_err), CHECK_ALL_SOUND);
        EXPECT_NE(read_file(takeoff).find(sample.volume_line), std::string::npos) << read_file(takeoff);
    }
}

TEST(RoofCommand, MinusONamesTheDataFileAndRoundingIsNoted) {
    Scratch scratch;
    const std::string outline = scratch.dir + "haus umriss.txt";
    write_file(outline, "Neigung 45\n0 0\n8.004 0 Giebel\n8 6\n-0.0049 5.996 Giebel\n");
    const std::string data = scratch.dir + "DACH.DAT";
    const RoofRun run = roof_of(outline, data.c_str());
    ASSERT_EQ(run.status, ROOF_WRITTEN) << run.err;
    EXPECT_EQ(run.err, "TIRK: " + outline + ", Zeile 3: auf den Zentimeter gerundet.\nTIRK: " + outline +
                           ", Zeile 5: auf den Zentimeter gerundet.\n");
    EXPECT_NEAR(read_back(data).volume, 72.0, 0.005);
    EXPECT_FALSE(std::filesystem::exists(scratch.dir + "haus umriss.DAT"));
}

struct Refusal {
    const char* outline;  // nullptr: the outline is a directory
    const char* message;  // after "TIRK: PATH"
};

// Every refusal once, through the command: the message names the line, the
// status is 2 and the data file under the name keeps its bytes.
TEST(RoofCommand, EachRefusalNamesItsLineAndLeavesTheFileAsItWas) {
    std::string many_corners = "Neigung 30\n";
    for (int i = 0; i < 100; ++i) many_corners += std::to_string(i) + " " + std::to_string(i % 2) + "\n";
    const std::string large(OUTLINE_FILE_LIMIT + 1, '#');
    // A star of 90 corners: their points and those of the roof above them
    // are more than a data file's 99.
    std::string star = "Neigung 40\n";
    for (int i = 0; i < 90; ++i) {
        char corner[48];
        const double angle = 2 * M_PI * i / 90, radius = i % 2 == 0 ? 10.0 : 9.0;
        std::snprintf(corner, sizeof corner, "%.2f %.2f\n", radius * std::cos(angle), radius * std::sin(angle));
        star += corner;
    }
    const Refusal refusals[] = {
        {nullptr, ": ist ein Verzeichnis, keine Umrissdatei."},
        {large.c_str(), ": keine Umrissdatei (größer als 1 MiB)."},
        {"Neigung 45\n0 0\n8 0 Gibel\n", ", Zeile 3: weder Zahl noch Schlüsselwort: \"Gibel\"."},
        {"Neigung 45\n0 0 \x1b[2J\n", ", Zeile 2: weder Zahl noch Schlüsselwort: \"\\033[2J\"."},
        {"Neigung 45\n0 0 Giebel 3\n", ", Zeile 2: hier nicht erwartet: \"3\"."},
        {"Traufhöhe\n", ", Zeile 1: Zahl fehlt nach \"Traufhöhe\"."},
        {"Traufhöhe 1\nTraufhoehe 2\n", ", Zeile 2: Traufhöhe doppelt (Zeile 1)."},
        {"Neigung 45\nNEIGUNG 30\n", ", Zeile 2: Neigung doppelt (Zeile 1)."},
        {"Neigung 45\n\n0 400\n", ", Zeile 3: außerhalb der ±327,67 m einer Datendatei: \"400\"."},
        {"Neigung 90\n", ", Zeile 1: Neigung nicht über 0 und unter 90 Grad: \"90\"."},
        {"0 0 Krüppelwalm 0\n", ", Zeile 1: Höhe des Krüppelwalms unter 1 cm: \"0\"."},
        {many_corners.c_str(), ", Zeile 101: mehr als 99 Ecken, mehr als eine Datendatei Punkte hat."},
        {"Neigung 45\n0 0\n8 0\n8 6\n8 0\n", ", Zeile 5: Ecke doppelt (Zeile 3)."},
        {"Neigung 45\n0 0\n8 0\n8 0.005\n", ", Zeile 3: Seite kürzer als 1 cm (bis Zeile 4)."},
        {"Neigung 45\n0 0\n8 0\n", ", Zeile 3: weniger als 3 Ecken."},
        {"Neigung 45\n0 0\n8 6\n8 0\n0 6\n", ", Zeile 4: Seiten kreuzen oder berühren sich (Zeile 2)."},
        {"Neigung 45\n0 0\n8 0\n8 6\n4 0\n", ", Zeile 4: Seiten kreuzen oder berühren sich (Zeile 2)."},
        {"0 0 45\n8 0\n8 6 45\n", ", Zeile 2: Seite ohne Neigung, und keine Zeile \"Neigung W\"."},
        {"0 0 Giebel\n8 0 Giebel\n8 6 Giebel\n", ", Zeile 3: jede Seite ein Giebel: kein Dach."},
        // What only the roof over the outline shows.
        {"Neigung 30\n0 0\n4 0 45\n8 0\n8 6\n0 6\n",
         ", Zeile 2: Seiten in einer Geraden, aber verschieden geneigt (Zeile 3)."},
        {"Neigung 80\n-300 -300\n300 -300\n300 300\n-300 300\n", ": Das Dach reicht über 327,67 m hinaus."},
        {star.c_str(), ": Das Dach braucht mehr als 99 Punkte."},
    };
    for (const Refusal& r : refusals) {
        Scratch scratch;
        const std::string outline = scratch.dir + "HAUS.txt";
        if (r.outline == nullptr) std::filesystem::create_directory(outline);
        else write_file(outline, r.outline);
        const std::string data = scratch.dir + "HAUS.DAT";
        write_file(data, "vorher\n");
        const RoofRun run = roof_of(outline);
        EXPECT_EQ(run.status, ROOF_REFUSED) << r.message;
        EXPECT_EQ(run.err, "TIRK: " + outline + r.message + "\n");
        EXPECT_EQ(read_file(data), "vorher\n") << r.message;
        EXPECT_EQ(directory_names(scratch.dir), (std::set<std::string>{"HAUS.DAT", "HAUS.txt"})) << r.message;
    }
}

// Where nothing can be written, or the data file would replace the outline.
TEST(RoofCommand, NothingIsWrittenWhereItCannotBe) {
    Scratch scratch;
    const std::string outline = scratch.dir + "HAUS.txt";
    write_file(outline, EINFACH_OUTLINE);
    const std::string same = scratch.dir + "./HAUS.txt";
    RoofRun run = roof_of(outline, same.c_str());
    EXPECT_EQ(run.status, ROOF_REFUSED);
    EXPECT_EQ(run.err, "TIRK: " + same + ": die Datendatei ersetzte den Umriss selbst.\n");
    EXPECT_EQ(read_file(outline), EINFACH_OUTLINE);

    std::filesystem::create_directory(scratch.dir + "HAUS.DAT");
    run = roof_of(outline);
    EXPECT_EQ(run.status, ROOF_REFUSED);
    EXPECT_EQ(run.err, "TIRK: " + scratch.dir + "HAUS.DAT: Dort steht keine gewöhnliche Datei; die Ausgabe ersetzt "
                                               "sie nicht.\n");
    const std::string missing = scratch.dir + "fehlt/DACH.DAT";
    run = roof_of(outline, missing.c_str());
    EXPECT_EQ(run.status, ROOF_REFUSED);
    EXPECT_EQ(run.err, "TIRK: " + missing + ": Die Ausgabe kann dort nicht angelegt werden.\n");
    EXPECT_EQ(directory_names(scratch.dir), (std::set<std::string>{"HAUS.DAT", "HAUS.txt"}));
}

}  // namespace
