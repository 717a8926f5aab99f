#include "platform/figure_text.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int MOST_DECIMALS = 6;
// Units beyond this are no longer whole numbers in a double: figures that
// large (none of a roof) are written as the C library writes them.
constexpr double EXACT_UNITS = 9007199254740992.0;  // 2 to the 53rd
constexpr double POWERS_OF_TEN[MOST_DECIMALS + 1] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
// Noise below this share of a value is floating-point rounding, not data.
constexpr double RELATIVE_NOISE = 1e-9;
// And never more than this share of the last printed digit.
constexpr double MOST_NOISE = 1e-3;

int clamped(int decimals) { return decimals < 0 ? 0 : decimals > MOST_DECIMALS ? MOST_DECIMALS : decimals; }

}  // namespace

int64_t figure_units(double value, int decimals) {
    if (!std::isfinite(value)) return 0;
    const double scaled = std::fabs(value) * POWERS_OF_TEN[clamped(decimals)];
    if (scaled >= EXACT_UNITS) return value < 0.0 ? -static_cast<int64_t>(EXACT_UNITS) : static_cast<int64_t>(EXACT_UNITS);
    // Only the functions the program's math stand-ins have (round, not
    // floor or fmin), so that the terminal program does not map the math
    // library at start for what only the command-line forms compute.
    const double relative = RELATIVE_NOISE * (scaled > 1.0 ? scaled : 1.0);
    const double noise = relative < MOST_NOISE ? relative : MOST_NOISE;
    const auto units = static_cast<int64_t>(std::round(scaled + noise));
    return value < 0.0 ? -units : units;
}

double units_value(int64_t units, int decimals) {
    return static_cast<double>(units) / POWERS_OF_TEN[clamped(decimals)];
}

std::string units_text(int64_t units, int decimals) {
    decimals = clamped(decimals);
    const bool negative = units < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    const auto unit = static_cast<uint64_t>(POWERS_OF_TEN[decimals]);
    char text[48];
    if (decimals == 0)
        std::snprintf(text, sizeof text, "%s%llu", negative ? "-" : "", static_cast<unsigned long long>(magnitude));
    else
        std::snprintf(text, sizeof text, "%s%llu.%0*llu", negative ? "-" : "",
                      static_cast<unsigned long long>(magnitude / unit), decimals,
                      static_cast<unsigned long long>(magnitude % unit));
    return text;
}

std::string figure_text(double value, int decimals) {
    if (!std::isfinite(value)) return "-";
    if (std::fabs(value) * POWERS_OF_TEN[clamped(decimals)] >= EXACT_UNITS) {
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", clamped(decimals), value);
        return text;
    }
    return units_text(figure_units(value, decimals), decimals);
}

std::string figure_column(double value, int decimals, int width) {
    const std::string figure = figure_text(value, decimals);
    const int length = static_cast<int>(figure.size());
    return length >= width ? figure : std::string(static_cast<std::size_t>(width - length), ' ') + figure;
}

std::string bearing_text(double degrees, int decimals) {
    if (!std::isfinite(degrees)) return "-";
    const auto full_turn = static_cast<int64_t>(360.0 * POWERS_OF_TEN[clamped(decimals)]);
    int64_t units = figure_units(degrees, decimals) % full_turn;
    if (units < 0) units += full_turn;
    return units_text(units, decimals);
}
