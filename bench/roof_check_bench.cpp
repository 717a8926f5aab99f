// Measures the roof check and the take-off in-process over the largest data
// set the tables hold: 99 points and 299 planes, each of as many different
// points as a plane text of 48 characters can name (19: nine of one digit
// and ten of two, with commas between). Such a data set closes no body, so
// the check finds much and every part of it runs, its texts included. Then
// the same over a large sound data set (a row of 16 gable-roofed houses, 96
// points and 80 planes, every edge shared), and the take-off of 1,000 such
// data files in one call, as tirk --quantities makes it.
//
//     roof_check_bench [batches, at least 7]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/command_support.h"
#include "commands/quantities_command.h"
#include "roof/quantities.h"
#include "roof/roof_check.h"
#include "roof/roof_check_text.h"
#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/plane_display.h"
#include "screens/edited_tables.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int CALLS_PER_BATCH = 1000;

// Points spread over a sphere of 10 m, so that the planes are far from flat.
void fill_points() {
    const double golden_angle = M_PI * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < MAX_POINTS; ++i) {
        next_point();
        const double z = 1.0 - 2.0 * (i + 0.5) / MAX_POINTS;
        const double r = std::sqrt(1.0 - z * z);
        *state.roof.points[state.current_point] =
            Point{10.0 * r * std::cos(golden_angle * i), 10.0 * r * std::sin(golden_angle * i), 10.0 * z};
    }
}

// Plane i: the nine points of one digit in an order turned by i, then ten
// of two digits chosen by i; 47 characters.
std::string plane_text(int i) {
    std::string text;
    for (int k = 0; k < 9; ++k) text += (k > 0 ? "," : "") + std::to_string((k + i) % 9 + 1);
    for (int k = 0; k < 10; ++k) text += "," + std::to_string(10 + (i * 7 + k * 9) % 90);
    return text;
}

void fill_planes() {
    for (int i = 0; i < MAX_PLANES; ++i) {
        next_plane();
        Plane* plane = state.roof.planes[state.current_plane];
        copy_text(plane->plane_text, plane_text(i).c_str());
        parse_plane_text(plane);
    }
}

// Microseconds per check and message line, over one batch.
double batch_microseconds(const RoofTables& roof, std::vector<RoofFinding>* findings) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < CALLS_PER_BATCH; ++i) {
        const std::vector<RoofFinding> found = check_roof(roof);
        char text[FINDING_TEXT_SIZE];
        roof_check_message(found, text);
        if (i == 0) *findings = found;
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / CALLS_PER_BATCH;
}

// Microseconds per take-off, over one batch; `edges` keeps the count.
double takeoff_microseconds(const RoofTables& roof, std::size_t* edges) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < CALLS_PER_BATCH; ++i) {
        const Takeoff takeoff = take_off(roof);
        if (i == 0) *edges = takeoff.edges.size();
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / CALLS_PER_BATCH;
}

// The median and the minimum of several batches, after one to warm up.
template <typename Batch>
std::pair<double, double> median_and_minimum(int batches, Batch batch) {
    batch();
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) times.push_back(batch());
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

// Sixteen gable-roofed houses of 8 x 6 m in a row, 2 m apart, ridges 3 m
// high: six points and five planes each, every plane counter-clockwise seen
// from outside.
std::string row_of_houses() {
    std::string text = "TIRK Datensatz Version 1.0\r\nPOINT\r\n";
    char line[64];
    for (int h = 0; h < 16; ++h) {
        const int x = h * 1000;
        const int corners[6][3] = {{x, 0, 0}, {x + 800, 0, 0}, {x + 800, 600, 0},
                                   {x, 600, 0}, {x, 300, 300}, {x + 800, 300, 300}};
        for (const auto& c : corners) {
            std::snprintf(line, sizeof line, "%-7d%-7d%-7d\r\n", c[0], c[1], c[2]);
            text += line;
        }
    }
    text += "exit\r\nPLANE\r\n";
    const int planes[5][4] = {{1, 4, 3, 2}, {1, 2, 6, 5}, {3, 4, 5, 6}, {1, 5, 4, 0}, {2, 3, 6, 0}};
    for (int h = 0; h < 16; ++h)
        for (const auto& p : planes) {
            std::string plane;
            for (int n : p)
                if (n != 0) plane += (plane.empty() ? "" : ",") + std::to_string(n + 6 * h);
            text += plane + "\r\n";
        }
    return text + "exit\r\n";
}

void fill_row_of_houses(const std::string& path, OwnedRoof& houses) {
    std::ofstream(path, std::ios::binary) << row_of_houses();
    std::vector<std::string> notes;
    read_roof_of_file(path.c_str(), houses, stderr, &notes);
}

}  // namespace

int main(int argc, char** argv) {
    const int batches = argc > 1 ? std::max(7, std::atoi(argv[1])) : 9;
    fill_points();
    fill_planes();
    int longest = 0;
    for (int16_t i = 1; i <= state.roof.plane_count; ++i) {
        int n = 0;
        while (state.roof.planes[i]->point_list[n] != 0) ++n;
        longest = std::max(longest, n);
    }
    std::vector<RoofFinding> findings;
    const auto [check_median, check_minimum] = median_and_minimum(batches, [&] { return batch_microseconds(state.roof, &findings); });
    int of_kind[FINDING_NEGATIVE_VOLUME + 1] = {};
    for (const RoofFinding& f : findings) ++of_kind[f.kind];
    std::printf("Roof check benchmark: %d points, %d planes of up to %d points, %zu findings\n",
                state.roof.point_count, state.roof.plane_count, longest, findings.size());
    std::printf("  by kind (missing, too few, doubled, crossing, open, crowded, reversed, not flat,"
                " no volume, negative):");
    for (int n : of_kind) std::printf(" %d", n);
    std::printf("\n");
    std::printf("  check and message line   median %.1f us, minimum %.1f us per call"
                "   (%d batches of %d calls; target: well under 1 ms)\n",
                check_median, check_minimum, batches, CALLS_PER_BATCH);
    std::size_t edges = 0;
    const auto [takeoff_median, takeoff_minimum] = median_and_minimum(batches, [&] { return takeoff_microseconds(state.roof, &edges); });
    std::printf("  take-off                 median %.1f us, minimum %.1f us per call (%zu edges)\n", takeoff_median,
                takeoff_minimum, edges);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tirk_takeoff_bench";
    std::filesystem::create_directories(dir);
    const std::string houses = (dir / "HAEUSER.DAT").string();
    OwnedRoof row;
    fill_row_of_houses(houses, row);
    const auto [sound_check, sound_check_minimum] =
        median_and_minimum(batches, [&] { return batch_microseconds(row.roof, &findings); });
    const auto [sound_takeoff, sound_takeoff_minimum] =
        median_and_minimum(batches, [&] { return takeoff_microseconds(row.roof, &edges); });
    std::printf("Sound data set: %d points, %d planes, %zu findings, %zu edges\n", row.roof.point_count,
                row.roof.plane_count, findings.size(), edges);
    std::printf("  check and message line   median %.1f us, minimum %.1f us per call\n", sound_check, sound_check_minimum);
    std::printf("  take-off                 median %.1f us, minimum %.1f us per call\n", sound_takeoff,
                sound_takeoff_minimum);

    constexpr int FILES = 1000;
    std::vector<std::string> paths(FILES, houses);
    std::vector<const char*> names;
    for (const std::string& path : paths) names.push_back(path.c_str());
    std::vector<double> calls;
    for (int b = 0; b < 3; ++b) {
        for (bool csv : {false, true}) {
            const Clock::time_point start = Clock::now();
            const int status = write_quantities_of_files(names, csv, "/dev/null", stderr);
            calls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (status != 0) std::printf("  (status %d)\n", status);
        }
    }
    std::sort(calls.begin(), calls.end());
    std::printf("  take-off of %d such files in one call, text and CSV to /dev/null: median %.1f ms, minimum %.1f ms"
                "   (target: well under 1 s)\n",
                FILES, calls[calls.size() / 2], calls.front());
    std::filesystem::remove_all(dir);
    release_all_records();
    return 0;
}
