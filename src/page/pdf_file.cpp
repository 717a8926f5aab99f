#include "page/pdf_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/cp437.h"

namespace {

constexpr double POINTS_PER_MM = 72.0 / 25.4;
constexpr double PAGE_WIDTH_PT = A4_WIDTH_MM * POINTS_PER_MM;    // 841.89
constexpr double PAGE_HEIGHT_PT = A4_HEIGHT_MM * POINTS_PER_MM;  // 595.28

const char* const FONT_NAMES[] = {"Helvetica", "Helvetica-Bold", "Courier", "Courier-Bold"};
const char* const FONT_RESOURCES[] = {"/F1", "/F2", "/F3", "/F4"};
constexpr std::size_t FONT_COUNT = std::size(FONT_NAMES);
static_assert(std::size(FONT_RESOURCES) == FONT_COUNT && FONT_COUNT == static_cast<std::size_t>(PdfFont::MONO_BOLD) + 1,
              "a name and a resource for every font");

// Widths of the printable ASCII characters 32 to 126 in thousandths of the
// type size, from the metrics of the standard fonts.
const int16_t HELVETICA_WIDTHS[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
    722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
    278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
const int16_t HELVETICA_BOLD_WIDTHS[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667, 611, 778,
    722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333,
    278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

std::string number(double value) {
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string written(text, result.ptr);
    if (written == "-0.00") written = "0.00";
    return written;
}

std::string point_text(Paper at) {
    return number(at.x * POINTS_PER_MM) + " " + number(PAGE_HEIGHT_PT - at.y * POINTS_PER_MM);
}

// The characters WinAnsi (Windows-1252) holds at 128 to 159, where Latin-1
// has its controls; 0 where it holds none.
const char16_t WIN_ANSI_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Widths of the WinAnsi characters 128 to 255 in thousandths of the type
// size, from the metrics of the standard fonts; 0 where WinAnsi has none.
const int16_t HELVETICA_HIGH_WIDTHS[128] = {
    556, 0,   222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 0,   611, 0,
    0,   222, 222, 333, 333, 350,  556, 1000, 333, 1000, 500, 333, 944, 0,   500, 667,
    278, 333, 556, 556, 556, 556,  260, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 578,  537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667,  1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778,  778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556,  889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556, 556, 556, 556, 556,  556, 584, 611, 556, 556, 556, 556, 500, 556, 500};
const int16_t HELVETICA_BOLD_HIGH_WIDTHS[128] = {
    556, 0,   278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 0,   611, 0,
    0,   278, 278, 500, 500, 350,  556, 1000, 333, 1000, 556, 333, 944, 0,   500, 667,
    278, 333, 556, 556, 556, 556,  280, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 611,  556, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    722, 722, 722, 722, 722, 722,  1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778,  778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556,  889, 556, 556, 556, 556, 556, 278, 278, 278, 278,
    611, 611, 611, 611, 611, 611,  611, 584, 611, 611, 611, 611, 611, 556, 611, 556};

constexpr char NOT_IN_WIN_ANSI = '?';

// The letters of Latin Extended-A (U+0100 to U+017F: Polish, Czech,
// Turkish, Hungarian names) without their marks, as WinAnsi has them: a name
// such as "Łódź" stays readable as "Lodz". '?' for the two ligatures.
constexpr char LATIN_EXTENDED_A_BASE[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof LATIN_EXTENDED_A_BASE - 1 == 0x80);

// One character in WinAnsi: ASCII and Latin-1 as they are, the others of
// WinAnsi by their places, a letter of Latin Extended-A as its base letter,
// hyphens and the minus sign as '-', narrow blanks as a blank, and '?' for
// everything else the encoding has not.
char win_ansi_byte(char32_t code) {
    if (const int byte = win_ansi_code(code); byte >= 0) return static_cast<char>(byte);
    if (code >= 0x100 && code < 0x180) return LATIN_EXTENDED_A_BASE[code - 0x100];
    if (code == 0x2010 || code == 0x2011 || code == 0x2212) return '-';
    if (code == 0x2009 || code == 0x202F) return ' ';
    return NOT_IN_WIN_ANSI;
}

// The letters of WinAnsi that a letter and a combining mark make, by mark:
// a text typed or pasted in decomposed form ("a" and U+0308 for "ä").
struct Composition {
    char32_t mark;
    const char* bases;        // ASCII letters
    const char32_t* letters;  // the composed letter of each
};
const Composition COMPOSITIONS[] = {
    {0x0300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},     {0x0301, "AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, "AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},     {0x0303, "ANOano", U"ÃÑÕãñõ"},
    {0x0308, "AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"}, {0x030A, "Aa", U"Åå"},
    {0x030C, "SZsz", U"ŠŽšž"},                 {0x0327, "Cc", U"Çç"},
};

bool is_combining_mark(char32_t code) { return code >= 0x0300 && code <= 0x036F; }

// A combining mark after the letter written last: the composed letter in
// its place where WinAnsi has it; else the mark is left out and the letter
// stands without it.
void apply_mark(std::string& out, char32_t mark) {
    if (out.empty()) return;
    for (const Composition& c : COMPOSITIONS) {
        if (c.mark != mark) continue;
        for (int k = 0; c.bases[k] != '\0'; ++k)
            if (c.bases[k] == out.back()) out.back() = static_cast<char>(win_ansi_code(c.letters[k]));
    }
}

// The characters of a UTF-8 text in WinAnsi; a byte that is no UTF-8 is
// one '?' too.
std::string win_ansi(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const std::size_t size = decode_utf8(utf8.data() + i, utf8.size() - i, &code);
        i += size == 0 ? 1 : size;
        if (size != 0 && is_combining_mark(code)) {
            apply_mark(out, code);
            continue;
        }
        out += size == 0 ? NOT_IN_WIN_ANSI : win_ansi_byte(code);
    }
    return out;
}

// A byte of WinAnsi in thousandths of the type size.
int character_width(PdfFont font, unsigned char c) {
    if (font == PdfFont::MONO || font == PdfFont::MONO_BOLD) return 600;  // Courier, regular and bold
    const bool bold = font == PdfFont::SANS_BOLD;
    if (c >= 0x80) return (bold ? HELVETICA_BOLD_HIGH_WIDTHS : HELVETICA_HIGH_WIDTHS)[c - 0x80];
    if (c >= 32 && c <= 126) return (bold ? HELVETICA_BOLD_WIDTHS : HELVETICA_WIDTHS)[c - 32];
    return 0;
}

// A PDF string literal: the bytes with the three that would end or escape it
// escaped.
std::string string_literal(const std::string& bytes) {
    std::string out = "(";
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out + ")";
}

// A text string of the document's information: UTF-16 (big-endian, with
// its byte-order mark) in hexadecimal, which holds every character, where
// the fonts' WinAnsi would not and PDFDocEncoding places € and the dashes
// elsewhere. A byte that is no UTF-8 is U+FFFD.
std::string utf16_string(const std::string& utf8) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    const auto unit = [&out](unsigned value) {
        for (int shift = 12; shift >= 0; shift -= 4) out += HEX[(value >> shift) & 0xF];
    };
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0xFFFD;
        const std::size_t size = decode_utf8(utf8.data() + i, utf8.size() - i, &code);
        if (size == 0) code = 0xFFFD;
        i += size == 0 ? 1 : size;
        if (code < 0x10000) {
            unit(code);
        } else {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out + ">";
}

}  // namespace

int win_ansi_code(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int i = 0; i < 32; ++i)
        if (WIN_ANSI_HIGH[i] != 0 && WIN_ANSI_HIGH[i] == code) return 0x80 + i;
    return -1;
}

void pdf_stroke_style(PdfPage& page, PdfColour colour, double width, const std::vector<double>& dashes) {
    page.content += number(colour.red) + " " + number(colour.green) + " " + number(colour.blue) + " RG ";
    page.content += number(width * POINTS_PER_MM) + " w [";
    for (double dash : dashes) page.content += number(dash * POINTS_PER_MM) + " ";
    page.content += "] 0 d\n";
}

void pdf_fill_colour(PdfPage& page, PdfColour colour) {
    page.content += number(colour.red) + " " + number(colour.green) + " " + number(colour.blue) + " rg\n";
}

void pdf_line(PdfPage& page, Paper from, Paper to) {
    page.content += point_text(from) + " m " + point_text(to) + " l S\n";
}

void pdf_polygon(PdfPage& page, const std::vector<Paper>& corners, bool fill, bool outline) {
    if (corners.size() < 2 || (!fill && !outline)) return;
    page.content += point_text(corners[0]) + " m";
    for (std::size_t i = 1; i < corners.size(); ++i) page.content += " " + point_text(corners[i]) + " l";
    page.content += fill && outline ? " b\n" : fill ? " h f\n" : " s\n";
}

void pdf_begin_clip(PdfPage& page, const std::vector<Paper>& corners) {
    // No corners: an empty path, which cuts everything away.
    page.content += corners.empty() ? "q 0 0 m" : "q";
    for (std::size_t i = 0; i < corners.size(); ++i) page.content += " " + point_text(corners[i]) + (i == 0 ? " m" : " l");
    page.content += " h W n\n";
}

void pdf_end_clip(PdfPage& page) { page.content += "Q\n"; }

double pdf_text_width(PdfFont font, double size, const std::string& utf8) {
    long thousandths = 0;
    for (char c : win_ansi(utf8)) thousandths += character_width(font, static_cast<unsigned char>(c));
    return static_cast<double>(thousandths) * size / 1000.0;
}

void pdf_text(PdfPage& page, Paper at, PdfFont font, double size, PdfAnchor anchor, const std::string& utf8) {
    const double width = pdf_text_width(font, size, utf8);
    if (anchor == PdfAnchor::MIDDLE) at.x -= width / 2;
    if (anchor == PdfAnchor::END) at.x -= width;
    page.content += "BT " + std::string(FONT_RESOURCES[static_cast<int>(font)]) + " " +
                    number(size * POINTS_PER_MM) + " Tf " + point_text(at) + " Td " +
                    string_literal(win_ansi(utf8)) + " Tj ET\n";
}

std::string pdf_document(const std::vector<PdfPage>& pages, const std::string& title) {
    // Objects: 1 catalogue, 2 page tree, then the fonts, the information,
    // and a page and its content for each page.
    const std::size_t info = 3 + FONT_COUNT, first_page = info + 1;
    std::string fonts;
    for (std::size_t f = 0; f < FONT_COUNT; ++f) fonts += std::string(FONT_RESOURCES[f]) + " " + std::to_string(3 + f) + " 0 R ";
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i) kids += std::to_string(first_page + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    for (const char* name : FONT_NAMES)
        objects.push_back(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
                          " /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Title " + utf16_string(title) + " /Producer (TIRK) >>");
    for (std::size_t i = 0; i < pages.size(); ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(PAGE_WIDTH_PT) + " " +
                          number(PAGE_HEIGHT_PT) + "] /Resources << /Font << " + fonts + ">> >> /Contents " +
                          std::to_string(first_page + 1 + 2 * i) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(pages[i].content.size()) + " >>\nstream\n" +
                          pages[i].content + "endstream");
    }
    // A binary comment line tells transfer programs that the file is binary.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t table = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return out;
}
