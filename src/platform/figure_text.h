// The one number format of the figures TIRK prints on the command line, in
// the take-off and its CSV and on the drawing sheet: a fixed number of
// decimals, a full stop, rounded half up as roofers and DIN 1333 round.
//
// A figure is rounded half away from zero (0.125 gives 0.13, -0.125 gives
// -0.13) after noise of the floating point well below the last printed
// digit is removed: a value within a billionth of its size (and never more
// than a thousandth of the last digit) of a half counts as the half, so
// 2.525, stored as 2.52499999999999991, gives 2.53 as the decimal it was
// typed as. The volume panel of the full screen keeps the C library's
// rounding of the binary value, as the original did.
#pragma once

#include <cstdint>
#include <string>

// The value in units of the last printed decimal, rounded: 2.525 with 2
// decimals gives 253. Sums of printed figures add these units, so that a
// sum is the sum of the lines printed above it.
int64_t figure_units(double value, int decimals);

// Units of the last decimal as a value, the nearest double to the figure.
double units_value(int64_t units, int decimals);

// The value as printed, for sums and comparisons of printed figures.
inline double rounded_figure(double value, int decimals) {
    return units_value(figure_units(value, decimals), decimals);
}

// The figure with `decimals` decimals (0 to 6) and a full stop; never
// "-0.00". A value that is not finite is "-".
std::string figure_text(double value, int decimals);

// Units of the last decimal as text, as figure_text writes them.
std::string units_text(int64_t units, int decimals);

// The figure right-aligned in `width` characters.
std::string figure_column(double value, int decimals, int width);

// A direction in degrees, 0 up to under 360, as a figure: what rounds to
// 360 is 0 (359.6 with no decimals gives 0, not 360).
std::string bearing_text(double degrees, int decimals);
