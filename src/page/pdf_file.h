// A PDF document of A4 landscape pages, drawn in millimetres from the top
// left as the sheet's page is, with lines, filled shapes and texts in the
// standard fonts every PDF viewer has (Helvetica, Helvetica-Bold, Courier,
// Courier-Bold),
// which hold the German letters and ², ³ and ° in their WinAnsi encoding.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"

inline constexpr double A4_WIDTH_MM = 297.0;
inline constexpr double A4_HEIGHT_MM = 210.0;

enum class PdfFont { SANS, SANS_BOLD, MONO, MONO_BOLD };
enum class PdfAnchor { START, MIDDLE, END };

struct PdfColour {
    double red, green, blue;  // 0 to 1
};

// One page's drawing, as PDF drawing operators.
struct PdfPage {
    std::string content;
};

// The look of the next outlines: colour, width in millimetres, dashes (on
// and off lengths in millimetres; none for a solid line).
void pdf_stroke_style(PdfPage& page, PdfColour colour, double width, const std::vector<double>& dashes = {});
void pdf_fill_colour(PdfPage& page, PdfColour colour);

// A line, or a closed polygon, outlined and/or filled.
void pdf_line(PdfPage& page, Paper from, Paper to);
void pdf_polygon(PdfPage& page, const std::vector<Paper>& corners, bool fill, bool outline);

// Drawing from now on is cut to the polygon, until pdf_end_clip; the look
// set before pdf_end_clip is forgotten with it. Clips may nest.
void pdf_begin_clip(PdfPage& page, const std::vector<Paper>& corners);
void pdf_end_clip(PdfPage& page);

// A UTF-8 text of `size` millimetres (the height of the type) with its
// anchor on the baseline at `at`, in the fill colour.
void pdf_text(PdfPage& page, Paper at, PdfFont font, double size, PdfAnchor anchor, const std::string& utf8);

// The byte of a character in WinAnsi (Windows-1252), the encoding of the
// fonts, or -1 where WinAnsi has none. pdf_text writes such a character as
// its base letter where it is a letter of Latin Extended-A ("Łódź" becomes
// "Lódz"), a hyphen or the minus sign as '-', and anything else as '?'; a
// letter with a combining mark as the composed letter where WinAnsi has it,
// else without the mark.
int win_ansi_code(char32_t code);

// The width of a text in millimetres, from the fonts' own metrics.
double pdf_text_width(PdfFont font, double size, const std::string& utf8);

// The pages as one PDF file.
std::string pdf_document(const std::vector<PdfPage>& pages, const std::string& title);
