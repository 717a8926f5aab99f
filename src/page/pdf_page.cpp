#include "page/pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "page/page_style.h"
#include "page/pdf_file.h"

namespace {

// OWN_FILL strokes in the element's own fill, as the SVG's currentColor,
// which the SVG writer sets to that fill.
enum class Paint { UNSET, NONE, COLOUR, HATCH, OWN_FILL };

// What a class sets of the look; UNSET leaves what an earlier class set.
struct ClassLook {
    const char* name;
    Paint stroke;
    const char* stroke_colour;
    double stroke_width;  // millimetres; 0 leaves it
    int dash;             // -1 leaves it, else a Dash
    Paint fill;
    const char* fill_colour;
    double font_size;     // millimetres; 0 leaves it
    int font;             // -1 leaves it, else a PdfFont
};

constexpr int SANS = static_cast<int>(PdfFont::SANS);
constexpr int BOLD = static_cast<int>(PdfFont::SANS_BOLD);
constexpr int MONO = static_cast<int>(PdfFont::MONO);
constexpr int MONO_BOLD = static_cast<int>(PdfFont::MONO_BOLD);
constexpr Paint U = Paint::UNSET, N = Paint::NONE, C = Paint::COLOUR;

// The dash patterns of the style sheet, on and off lengths in millimetres.
enum Dash { SOLID, BENT, HIDDEN, RIDGE, MONO_RIDGE, FOLD, ABUTMENT, CROWDED };
// Made on first use: the terminal program, which links this code, builds
// nothing of it at start.
const std::vector<double>& dashes_of(int dash) {
    static const std::vector<double> DASHES[] = {
        {}, {1.2, 0.8}, {0.8, 0.6}, {4.0, 0.8, 0.6, 0.8}, {4.0, 0.8, 0.6, 0.8, 0.6, 0.8}, {2.0, 0.8}, {3.0, 0.6}, {2.0, 1.0},
    };
    return DASHES[dash];
}
constexpr int L = -1;  // leaves the dashes

// The style sheet of page_style.h, class by class.
const ClassLook LOOKS[] = {
    {CLASS_OUTLINE, C, "#000", 0.18, L, N, "", 0, -1},
    {CLASS_SHADED, Paint::OWN_FILL, "", 0.12, L, U, "", 0, -1},
    {CLASS_SHADED_SIDE, C, "#333", 0.12, L, U, "", 0, -1},
    {CLASS_HATCHED, U, "", 0, L, Paint::HATCH, HATCH_COLOUR, 0, -1},
    {CLASS_BENT, U, "", 0, BENT, U, "", 0, -1},
    {CLASS_MARKED, C, "#f08080", 0.6, L, N, "", 0, -1},
    {CLASS_HIDDEN, C, "#666", 0.13, HIDDEN, U, "", 0, -1},
    {CLASS_OPEN, C, "#d00000", 0.7, L, U, "", 0, -1},
    {CLASS_CROWDED, C, "#8000c0", 0.7, CROWDED, U, "", 0, -1},
    {CLASS_EAVES, C, "#000", 0.5, SOLID, U, "", 0, -1},
    {CLASS_RIDGE, C, "#000", 0.5, RIDGE, U, "", 0, -1},
    {CLASS_MONO_RIDGE, C, "#000", 0.5, MONO_RIDGE, U, "", 0, -1},
    {CLASS_HIP, C, "#0057b8", 0.35, SOLID, U, "", 0, -1},
    {CLASS_VALLEY, C, "#e07000", 0.35, SOLID, U, "", 0, -1},
    {CLASS_VERGE, C, "#2e8b57", 0.35, SOLID, U, "", 0, -1},
    {CLASS_FOLD, C, "#000", 0.25, FOLD, U, "", 0, -1},
    {CLASS_ABUTMENT, C, "#666", 0.35, ABUTMENT, U, "", 0, -1},
    {CLASS_DIMENSION, C, "#000", 0.13, SOLID, U, "", 0, -1},
    {CLASS_TICK, C, "#000", 0.35, SOLID, U, "", 0, -1},
    {CLASS_GROUND, C, "#000", 0.5, SOLID, U, "", 0, -1},
    {CLASS_LEVEL, C, "#000", 0.18, SOLID, N, "", 0, -1},
    {CLASS_MEASURE, U, "", 0, L, U, "", 2.55, -1},
    {CLASS_FRAME, C, "#000", 0.3, L, N, "", 0, -1},
    {CLASS_BAR, N, "", 0, L, C, "#000", 0, -1},
    {CLASS_AXIS, C, "#0050a0", 0.3, L, U, "", 0, -1},
    {CLASS_NORTH, C, "#000", 0.25, SOLID, C, "#000", 0, -1},
    {CLASS_LABEL, U, "", 0, L, C, "#0050a0", 2.55, -1},
    {CLASS_NUMBER, U, "", 0, L, U, "", 2.55, BOLD},
    {CLASS_PLANE_NUMBER, U, "", 0, L, U, "", 2.8, BOLD},
    {CLASS_FIGURE, U, "", 0, L, C, "#404040", 2.55, -1},
    {CLASS_CAPTION, U, "", 0, L, U, "", 2.6, -1},
    {CLASS_TITLE, U, "", 0, L, U, "", 5.0, BOLD},
    {CLASS_FIELD, C, "#000", 0.18, L, N, "", 0, -1},
    {CLASS_FIELD_LABEL, U, "", 0, L, C, "#444", 2.55, -1},
    {CLASS_TABLE, U, "", 0, L, U, "", 0, MONO},
    {CLASS_HEADING, U, "", 0, L, U, "", 0, BOLD},
    {CLASS_COLUMNS, U, "", 0, L, C, "#444", 0, -1},
    {CLASS_CHECK, U, "", 0, L, U, "", 2.8, BOLD},
    {CLASS_SOUND, U, "", 0, L, C, "#006000", 2.55, -1},
    {CLASS_FINDING, U, "", 0, L, C, "#b00000", 2.55, -1},
};

// The look of an element: SVG's own defaults (black fill, no outline, a
// type of 4.2 mm), then each of its classes in turn.
struct Look {
    Paint stroke = Paint::NONE;
    std::string stroke_colour = "#000";
    double stroke_width = 0.26;
    int dash = SOLID;
    Paint fill = Paint::COLOUR;
    std::string fill_colour = "#000";
    double font_size = 4.2;
    int font = SANS;
};

// A class's type joins the one set before it: bold on a monospaced type, or
// monospaced on a bold one, makes Courier-Bold (a table's heading).
int joined_font(int before, int added) {
    if ((before == MONO && added == BOLD) || (before == BOLD && added == MONO) || before == MONO_BOLD) return MONO_BOLD;
    return added;
}

void apply(Look& look, const ClassLook& c) {
    if (c.stroke != Paint::UNSET) look.stroke = c.stroke;
    if (c.stroke == Paint::COLOUR) look.stroke_colour = c.stroke_colour;
    if (c.stroke_width > 0) look.stroke_width = c.stroke_width;
    if (c.dash >= 0) look.dash = c.dash;
    if (c.fill != Paint::UNSET) look.fill = c.fill;
    if (c.fill == Paint::COLOUR || c.fill == Paint::HATCH) look.fill_colour = c.fill_colour;
    if (c.font_size > 0) look.font_size = c.font_size;
    if (c.font >= 0) look.font = joined_font(look.font, c.font);
}

Look look_of(const PageElement& element) {
    Look look;
    std::istringstream names(element.classes);
    std::string name;
    while (names >> name)
        for (const ClassLook& c : LOOKS)
            if (name == c.name) apply(look, c);
    if (!element.fill.empty()) {
        look.fill = Paint::COLOUR;
        look.fill_colour = element.fill;
    }
    if (look.stroke == Paint::OWN_FILL) {
        look.stroke = Paint::COLOUR;
        look.stroke_colour = look.fill_colour;
    }
    if (element.font_size > 0) look.font_size = element.font_size;
    return look;
}

// "#rgb" or "#rrggbb".
PdfColour colour_of(const std::string& hex) {
    // Drops the leading '#' unseen; an empty string would make substr throw.
    std::string digits = hex.substr(1);
    // Each digit of the short form is doubled: "#333" becomes "333333", which is 51 of 255 or 0.2
    // in each channel.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    const long value = std::strtol(digits.c_str(), nullptr, 16);
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

std::vector<Paper> corners_of(const PageElement& element) {
    if (element.shape != PageShape::RECT) return element.points;
    const Paper a = element.points[0], b = element.points[1];
    return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
}

// The hatching of page_style.h across the polygon, cut to it: the lines
// x + y = step * (k + 1/2) that cross its bounding box, as the SVG's pattern
// lays them.
void hatch(PdfPage& out, const std::vector<Paper>& corners, const std::string& colour) {
    if (corners.size() < 3) return;
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Paper& p : corners) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    pdf_begin_clip(out, corners);
    pdf_stroke_style(out, colour_of(colour), HATCH_WIDTH);
    const double step = std::sqrt(2.0) * HATCH_SPACING;
    for (double k = std::floor((left + top) / step - 0.5); step * (k + 0.5) <= right + bottom; ++k) {
        const double sum = step * (k + 0.5);
        pdf_line(out, {sum - bottom, bottom}, {sum - top, top});
    }
    pdf_end_clip(out);
}

void set_stroke(PdfPage& out, const Look& look) {
    pdf_stroke_style(out, colour_of(look.stroke_colour), look.stroke_width, dashes_of(look.dash));
}

PdfAnchor anchor_of(PageAnchor anchor) {
    switch (anchor) {
        case PageAnchor::START: return PdfAnchor::START;
        case PageAnchor::MIDDLE: return PdfAnchor::MIDDLE;
        case PageAnchor::END: return PdfAnchor::END;
    }
    return PdfAnchor::START;
}

void draw_element(PdfPage& out, const PageElement& element) {
    const Look look = look_of(element);
    if (element.shape == PageShape::TEXT) {
        pdf_fill_colour(out, colour_of(look.fill == Paint::COLOUR ? look.fill_colour : "#000"));
        pdf_text(out, element.points[0], static_cast<PdfFont>(look.font), look.font_size,
                 anchor_of(element.anchor), element.text);
        return;
    }
    const bool outline = look.stroke == Paint::COLOUR;
    if (element.shape == PageShape::LINE) {
        if (!outline) return;
        set_stroke(out, look);
        pdf_line(out, element.points[0], element.points[1]);
        return;
    }
    const std::vector<Paper> corners = corners_of(element);
    // The hatching first: it cuts to the polygon and sets a look of its own.
    if (look.fill == Paint::HATCH) hatch(out, corners, look.fill_colour);
    const bool fill = look.fill == Paint::COLOUR;
    if (fill) pdf_fill_colour(out, colour_of(look.fill_colour));
    if (outline) set_stroke(out, look);
    pdf_polygon(out, corners, fill, outline);
}

PdfPage pdf_page_of(const Page& page) {
    PdfPage out;
    int clip = -1;
    for (const PageElement& element : page.elements) {
        // Neighbouring elements with the same clip share one clip region. Clips 0, 0, 1 open
        // region 0 once, close it, then open region 1, so regions never nest here. A negative
        // index means unclipped; any other must be a valid index into page.clips.
        if (element.clip != clip) {
            if (clip >= 0) pdf_end_clip(out);
            clip = element.clip;
            if (clip >= 0) {
                const Rect& r = page.clips[clip];
                pdf_begin_clip(out, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
            }
        }
        draw_element(out, element);
    }
    // The region still open after the last element must be closed, or the page would end with a
    // saved graphics state that is not restored.
    if (clip >= 0) pdf_end_clip(out);
    return out;
}

}  // namespace

// In millimetres, by the same steps as drawing: the element's own size if above 0, else that of
// the last class to set one, else 4.2.
double pdf_text_size(const PageElement& element) { return look_of(element).font_size; }

PdfFont pdf_text_font(const PageElement& element) { return static_cast<PdfFont>(look_of(element).font); }

std::string pdf_of_pages(const std::vector<Page>& pages, const std::string& title) {
    std::vector<PdfPage> out;
    for (const Page& page : pages) out.push_back(pdf_page_of(page));
    return pdf_document(out, title);
}

// Compares one whole name; a list such as "outline bent" is not found.
bool pdf_has_look(const std::string& class_name) {
    for (const ClassLook& c : LOOKS)
        if (class_name == c.name) return true;
    return false;
}
