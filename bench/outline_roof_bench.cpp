// Measures the roof worked out from an outline, in-process: outlines of 48
// corners (a comb of eleven wings, hipped and with gables; a walk of 48
// corners round a centre with mixed pitches), each built into the tables
// with everything the generator does (skeleton, rounding, pieces, the check
// and the take-off it holds the body to). Then 1,000 outlines of 48 corners
// in a row, as a batch of `tirk --roof` calls would build them.
//
//     outline_roof_bench [batches, at least 7]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "roof/outline_roof.h"
#include "roof/table_steps.h"

namespace {

using Clock = std::chrono::steady_clock;

// Eleven wings of 1.5 m by 6 m on a body of 33 m by 4 m, a corner in
// line on its long side: 48 corners.
Outline comb(bool gables) {
    Outline outline{{}, {}, 2.5};
    auto side = [&](bool gable) {
        outline.sides.push_back(gable && gables ? OutlineSide{SIDE_GABLE, 0.0, 0.0} : OutlineSide{SIDE_PITCHED, 40.0, 0.0});
    };
    outline.corners.push_back({0.0, 0.0});
    side(false);
    outline.corners.push_back({33.0, 0.0});
    side(false);
    for (int wing = 10; wing >= 0; --wing) {
        const double x = wing * 3.0;
        outline.corners.push_back({x + 3.0, 4.0});
        side(false);
        outline.corners.push_back({x + 3.0, 10.0});
        side(true);
        outline.corners.push_back({x + 1.5, 10.0});
        side(false);
        outline.corners.push_back({x + 1.5, 4.0});
        side(false);
    }
    outline.corners.push_back({0.0, 4.0});
    side(false);
    for (double x : {16.5}) {
        outline.corners.insert(outline.corners.begin() + 1, {x, 0.0});
        outline.sides.insert(outline.sides.begin() + 1, OutlineSide{SIDE_PITCHED, 40.0, 0.0});
    }
    return outline;
}

// 48 corners at rising angles round a centre, pitches from 25 to 60.
Outline walk(unsigned seed) {
    std::mt19937 random(seed);
    Outline outline{{}, {}, 3.0};
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * M_PI * (i + std::uniform_real_distribution<double>(0.2, 0.8)(random)) / 48;
        const double r = std::uniform_real_distribution<double>(10.0, 16.0)(random);
        outline.corners.push_back({std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100});
        outline.sides.push_back(OutlineSide{SIDE_PITCHED, 25.0 + 5.0 * std::uniform_int_distribution<int>(0, 7)(random), 0.0});
    }
    return outline;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The time of one build in milliseconds, the median over the batches.
double one_build(const Outline& outline, int batches, OutlineRoofProblem& problem) {
    std::vector<double> times;
    RoofTables roof{};
    for (int b = 0; b < batches; ++b) {
        const Clock::time_point start = Clock::now();
        problem = build_outline_roof(outline, roof).problem;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    release_roof(roof);
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    const int batches = std::max(7, argc > 1 ? std::atoi(argv[1]) : 21);
    struct Case {
        const char* name;
        Outline outline;
    };
    const Case cases[] = {{"comb of 11 hipped wings", comb(false)},
                          {"comb of 11 wings with gables", comb(true)},
                          {"walk of 48 corners", walk(1)}};
    for (const Case& c : cases) {
        OutlineRoofProblem problem;
        const double ms = one_build(c.outline, batches, problem);
        std::printf("%-30s %zu corners: %8.3f ms (%s)\n", c.name, c.outline.corners.size(), ms,
                    problem == OUTLINE_ROOF_BUILT ? "built" : "refused");
    }
    std::vector<Outline> thousand;
    for (unsigned i = 0; i < 1000; ++i) thousand.push_back(i % 3 == 0 ? comb(i % 2) : walk(i));
    std::vector<double> times;
    int built = 0;
    for (int b = 0; b < std::max(3, batches / 7); ++b) {
        RoofTables roof{};
        built = 0;
        const Clock::time_point start = Clock::now();
        for (const Outline& outline : thousand) built += build_outline_roof(outline, roof).problem == OUTLINE_ROOF_BUILT;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        release_roof(roof);
    }
    std::printf("1,000 outlines of 48 corners:  %8.1f ms (%d built)\n", median(times), built);
    return 0;
}
