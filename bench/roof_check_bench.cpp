// Measures the roof check in-process over the largest data set the tables
// hold: 99 points and 299 planes, each of as many different points as a
// plane text of 48 characters can name (19: nine of one digit and ten of
// two, with commas between). Such a data set closes no body, so the check
// finds much and every part of it runs, its texts included.
//
//     roof_check_bench [batches, at least 7]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
double batch_microseconds(std::vector<RoofFinding>* findings) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < CALLS_PER_BATCH; ++i) {
        const std::vector<RoofFinding> found = check_roof(state.roof);
        char text[FINDING_TEXT_SIZE];
        roof_check_message(found, text);
        if (i == 0) *findings = found;
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / CALLS_PER_BATCH;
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
    batch_microseconds(&findings);  // warm-up
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) times.push_back(batch_microseconds(&findings));
    std::sort(times.begin(), times.end());
    int of_kind[FINDING_NEGATIVE_VOLUME + 1] = {};
    for (const RoofFinding& f : findings) ++of_kind[f.kind];
    std::printf("Roof check benchmark: %d points, %d planes of up to %d points, %zu findings\n",
                state.roof.point_count, state.roof.plane_count, longest, findings.size());
    std::printf("  by kind (missing, too few, open, crowded, reversed, not flat, negative):");
    for (int n : of_kind) std::printf(" %d", n);
    std::printf("\n");
    std::printf("  check and message line   median %.1f us, minimum %.1f us per call"
                "   (%d batches of %d calls; target: well under 1 ms)\n",
                times[times.size() / 2], times.front(), batches, CALLS_PER_BATCH);
    release_all_records();
    return 0;
}
