/*
 * Formats numbers and elements for SVG, each element appended to the caller's string as one line.
 * Coordinates go through fixed_text with two decimals, and a text's content through xml_text,
 * while attributes are copied unchanged.
 */
#include "page/svg_text.h"

#include <charconv>
#include <cmath>


namespace {

void append_point(std::string& out, Paper p) {
    out += fixed_text(p.x, 2);
    out += ',';
    out += fixed_text(p.y, 2);
}

}  // namespace

std::string fixed_text(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    // Rounded before formatting so that a tiny negative value becomes a zero the next line can
    // catch: -0.004 with 2 decimals gives -0. Halves go away from zero, 0.125 to 0.13.
    double rounded = std::round(value * unit) / unit;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    // Sign, digits, point and decimals must fit here together.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

std::string xml_text(const std::string& utf8) {
    std::string escaped;
    // Going byte by byte is enough, since the bytes of a longer UTF-8 character are all 0x80 or
    // above and match none of the cases.
    for (char c : utf8) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

void svg_line(std::string& out, Paper a, Paper b, const char* attributes) {
    out += "<line x1=\"" + fixed_text(a.x, 2) + "\" y1=\"" + fixed_text(a.y, 2) + "\" x2=\"" +
           fixed_text(b.x, 2) + "\" y2=\"" + fixed_text(b.y, 2) + "\" " + attributes + "/>\n";
}

void svg_rect(std::string& out, const Rect& rect, const char* attributes) {
    out += "<rect x=\"" + fixed_text(rect.x, 2) + "\" y=\"" + fixed_text(rect.y, 2) + "\" width=\"" +
           fixed_text(rect.width, 2) + "\" height=\"" + fixed_text(rect.height, 2) + "\" " + attributes + "/>\n";
}

void svg_polygon(std::string& out, const std::vector<Paper>& corners, const char* attributes) {
    out += "<polygon points=\"";
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) out += ' ';
        append_point(out, corners[i]);
    }
    out += "\" ";
    out += attributes;
    out += "/>\n";
}

void svg_text(std::string& out, Paper at, const char* attributes, const std::string& utf8) {
    // The text is escaped here, so callers pass it plain; an already escaped "&amp;" would show as
    // typed.
    out += "<text x=\"" + fixed_text(at.x, 2) + "\" y=\"" + fixed_text(at.y, 2) + "\" " + attributes + ">" +
           xml_text(utf8) + "</text>\n";
}
