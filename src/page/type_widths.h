// How wide a text is set on the page, whichever writer sets it: the PDF in
// Helvetica, the SVG in the sans-serif type of its viewer, which on Linux is
// DejaVu Sans, a good deal wider (a 't' by two fifths). A text fitted to the
// wider of the two fits in both, and in Arial and Liberation Sans, which
// have Helvetica's widths.
#pragma once

#include <string>

// The width in millimetres of a UTF-8 text of `size` millimetres, in the
// regular or the bold type: the wider of Helvetica and DejaVu Sans. A
// character that neither holds in its first 256 (Greek, Cyrillic, ...) is
// taken as wide as the type size.
double widest_text_width(bool bold, double size, const std::string& utf8);

// The advance of one character of the monospaced types by type size, regular
// and bold alike: Courier and Courier-Bold 0.600 in the PDF, DejaVu Sans Mono
// and its bold 0.602 in the SVG on Linux; this is the wider.
inline constexpr double WIDEST_MONOSPACE_ADVANCE = 0.602;
