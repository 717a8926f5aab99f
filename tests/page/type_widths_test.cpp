// The widths a text is fitted by: the wider of the PDF's Helvetica and the
// DejaVu Sans an SVG viewer on Linux sets it in.
#include <gtest/gtest.h>

#include <string>

#include "page/pdf_file.h"
#include "page/type_widths.h"

namespace {

TEST(WidestTextWidth, TakesTheWiderTypeOfTheTwo) {
    const struct {
        bool bold;
        const char* text;
        double width;  // at a type of 10 mm
    } cases[] = {
        {false, "t", 3.92},     // DejaVu Sans's t is two fifths wider than Helvetica's
        {false, "@", 10.15},    // Helvetica's @ is the wider
        {false, "Müller", 8.63 + 6.34 + 2.78 + 2.78 + 6.15 + 4.11},  // DejaVu Sans, letter by letter
        {true, "W", 11.03},
        {true, "€", 6.96},
        {false, "Ω", 10.0},     // neither type's first 256: as wide as the type size
        {false, "\xff", 10.0},  // a byte that is no UTF-8
        {false, "", 0.0},
        {false, "u\u0308", 6.34},  // a combining mark stands over its letter
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(widest_text_width(c.bold, 10.0, c.text), c.width, 1e-9) << c.text;
        EXPECT_GE(widest_text_width(c.bold, 10.0, c.text) + 1e-9,
                  pdf_text_width(c.bold ? PdfFont::SANS_BOLD : PdfFont::SANS, 10.0, c.text))
            << c.text;
    }
    EXPECT_NEAR(widest_text_width(false, 2.5, "Müller"), widest_text_width(false, 10.0, "Müller") / 4, 1e-9);
}

}  // namespace
