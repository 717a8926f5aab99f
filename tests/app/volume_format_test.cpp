// The roof volume reads alike in --check, in the take-off, its CSV and on
// the sheet, rounded half up by the one number format; the volume panel of
// the full screen keeps the C library's rounding of the binary value, as
// the original had it. Boxes of 0.125 m3 and 1.125 m3, and the small box
// turned inside out (-0.125 m3), lie exactly half-way between two
// hundredths; boxes of 2.525 and 15.025 m3 lie there as decimals, which
// their binary values miss by a little.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "commands/batch_check.h"
#include "commands/quantities_command.h"
#include "roof/roof_volume.h"
#include "screens/data_file.h"
#include "screens/volume_panel.h"
#include "sheet/sheet.h"
#include "sheet/sheet_source.h"
#include "support/storage_test_support.h"
#include "support/tirk_harness.h"
#include "ui/program_state.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"

namespace {

struct VolumeCase {
    const char* name;
    int x, y, z;      // the box's edges in centimetres
    bool inside_out;  // every plane listed the other way round
    const char* panel;  // as the volume panel shows it; nullptr: not looked at
    const char* shown;  // as every command-line form and the sheet show it
    const char* csv;
};

const VolumeCase CASES[] = {
    {"KLEIN", 50, 50, 50, false, "0.12", "0.13", "0,13"},
    {"LANG", 150, 75, 100, false, "1.12", "1.13", "1,13"},
    {"VERKEHRT", 50, 50, 50, true, "-0.12", "-0.13", "-0,13"},
    {"BREIT", 101, 100, 250, false, nullptr, "2.53", "2,53"},
    {"HALLE", 601, 100, 250, false, nullptr, "15.03", "15,03"},
};

// A box with its corners at the origin and at (x, y, z), its planes listed
// counter-clockwise seen from outside, or all the other way round.
std::string box_file(const VolumeCase& c) {
    std::string file = "TIRK Datensatz Version 1.0\r\nPOINT\r\n";
    const int corners[8][3] = {{0, 0, 0}, {c.x, 0, 0}, {c.x, c.y, 0}, {0, c.y, 0},
                               {0, 0, c.z}, {c.x, 0, c.z}, {c.x, c.y, c.z}, {0, c.y, c.z}};
    for (const auto& p : corners) {
        char line[64];
        std::snprintf(line, sizeof line, "%-7d%-7d%-7d\r\n", p[0], p[1], p[2]);
        file += line;
    }
    file += "exit\r\nPLANE\r\n";
    const char* outward[6] = {"1,4,3,2", "5,6,7,8", "1,2,6,5", "3,4,8,7", "1,5,8,4", "2,3,7,6"};
    const char* inward[6] = {"2,3,4,1", "8,7,6,5", "5,6,2,1", "7,8,4,3", "4,8,5,1", "6,7,3,2"};
    for (int i = 0; i < 6; ++i) file += std::string(c.inside_out ? inward[i] : outward[i]) + "\r\n";
    return file + "exit\r\n";
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(VolumeFormat, HalfwayValuesRoundHalfUpInEveryFormButThePanel) {
    const std::string dir = make_temp_dir();
    for (const VolumeCase& c : CASES) {
        const std::string path = dir + c.name + ".DAT";
        write_file(path, box_file(c));
        const std::string expected = std::string(c.shown) + " m3";
        // As the panel's field of ten characters has it.
        const std::string padded = std::string(10 - std::string(c.shown).size(), ' ') + expected;

        start_fresh(dir);
        draw_main_screen();
        load_data_file(c.name);
        compute_roof_volume();
        write_volume_panel();
        if (c.panel != nullptr) {
            EXPECT_EQ(trimmed(screen_text(layout.roof_volume_pos.row, layout.roof_volume_pos.column,
                                          layout.volume_width + 3)),
                      std::string(c.panel) + " m3") << c.name << " panel";
        }

        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        check_data_files({path.c_str()}, out, err);
        EXPECT_NE(stream_contents(out).find("DACH-VOLUMEN " + padded + "\n"), std::string::npos) << c.name << " check";
        std::fclose(err);

        const std::string takeoff = dir + c.name + ".txt";
        err = std::tmpfile();
        write_quantities_of_files({path.c_str()}, false, takeoff.c_str(), err);
        std::fclose(err);
        EXPECT_NE(read_file(takeoff).find("DACH-VOLUMEN " + padded),
                  std::string::npos) << c.name << " take-off\n" << read_file(takeoff);

        const std::string csv = dir + c.name + ".csv";
        err = std::tmpfile();
        write_quantities_of_files({path.c_str()}, true, csv.c_str(), err);
        std::fclose(err);
        EXPECT_NE(read_file(csv).find(";Volumen;;;;;;;;;;;;;" + std::string(c.csv) + ";"), std::string::npos)
            << c.name << " CSV\n" << read_file(csv);

        SheetInput input = sheet_input_from_tables(state.roof);
        // The sheet is no screen: it has the cubed sign (and " *" behind it
        // where the check found anything, as for the roof listed clockwise).
        EXPECT_NE(sheet_svg(input).find(">" + std::string(c.shown) + " m³"), std::string::npos) << c.name << " sheet";
    }
    std::filesystem::remove_all(dir);
}

TEST(VolumeFormat, OneFunctionWidthAndSign) {
    const struct {
        double volume;
        int width;
        const char* text;
    } cases[] = {{0.125, 10, "      0.12"}, {1.125, 10, "      1.12"}, {-0.125, 10, "     -0.12"}, {0.125, 0, "0.12"},
                 {-0.125, 0, "-0.12"},      {88.0, 0, "88.00"},        {1234567.891, 10, " 1234567.89"}, {0.135, 0, "0.14"}};
    for (const auto& c : cases) EXPECT_EQ(volume_text(c.volume, c.width), c.text) << c.volume << " " << c.width;
}

}  // namespace
