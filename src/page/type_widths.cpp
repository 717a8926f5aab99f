/*
 * Measures a text in two typefaces and returns the larger width, so that a layout fitted to it
 * holds in either. The Helvetica width comes from the PDF code; the DejaVu width is added up here
 * from tables, one character at a time. Both tables are indexed by WinAnsi code less 32, and a
 * character without an entry counts as a full type size.
 */
#include "page/type_widths.h"

#include <algorithm>
#include <cstdint>

#include "page/pdf_file.h"
#include "platform/cp437.h"

namespace {

// Widths of DejaVu Sans and DejaVu Sans Bold in thousandths of the type
// size, for the characters of WinAnsi from 32 to 255 as pdf_file.h encodes
// them (the Unicode character WinAnsi holds at 128 to 159); 0 where
// WinAnsi holds none.
const int16_t DEJAVU_SANS_WIDTHS[224] = {
     318,  401,  460,  838,  636,  950,  780,  275,  390,  390,  500,  838,  318,  361,  318,  337,
     636,  636,  636,  636,  636,  636,  636,  636,  636,  636,  337,  337,  838,  838,  838,  531,
    1000,  684,  686,  698,  770,  632,  575,  775,  752,  295,  295,  656,  557,  863,  748,  787,
     603,  787,  695,  635,  611,  732,  684,  989,  685,  611,  685,  390,  337,  390,  838,  500,
     500,  613,  635,  550,  635,  615,  352,  635,  634,  278,  278,  579,  278,  974,  634,  612,
     635,  635,  411,  521,  392,  634,  592,  818,  592,  592,  525,  636,  337,  636,  838,    0,
     636,    0,  318,  352,  518, 1000,  500,  500,  500, 1342,  635,  400, 1070,    0,  685,    0,
       0,  318,  318,  518,  518,  590,  500, 1000,  500, 1000,  521,  400, 1023,    0,  525,  611,
     318,  401,  636,  636,  636,  636,  337,  500,  500, 1000,  471,  612,  838,  361, 1000,  500,
     500,  838,  401,  401,  500,  636,  636,  318,  500,  401,  471,  612,  969,  969,  969,  531,
     684,  684,  684,  684,  684,  684,  974,  698,  632,  632,  632,  632,  295,  295,  295,  295,
     775,  748,  787,  787,  787,  787,  787,  838,  787,  732,  732,  732,  732,  611,  605,  630,
     613,  613,  613,  613,  613,  613,  982,  550,  615,  615,  615,  615,  278,  278,  278,  278,
     612,  634,  612,  612,  612,  612,  612,  838,  612,  634,  634,  634,  634,  592,  635,  592,
};
// Same order as the regular table, so one place serves both; a change of order in one must be made
// in the other.
const int16_t DEJAVU_SANS_BOLD_WIDTHS[224] = {
     348,  456,  521,  838,  696, 1002,  872,  306,  457,  457,  523,  838,  380,  415,  380,  365,
     696,  696,  696,  696,  696,  696,  696,  696,  696,  696,  400,  400,  838,  838,  838,  580,
    1000,  774,  762,  734,  830,  683,  683,  821,  837,  372,  372,  775,  637,  995,  837,  850,
     733,  850,  770,  720,  682,  812,  774, 1103,  771,  724,  725,  457,  365,  457,  838,  500,
     500,  675,  716,  593,  716,  678,  435,  716,  712,  343,  343,  665,  343, 1042,  712,  687,
     716,  716,  493,  595,  478,  712,  652,  924,  645,  652,  582,  712,  365,  712,  838,    0,
     696,    0,  380,  435,  657, 1000,  500,  500,  500, 1440,  720,  412, 1167,    0,  725,    0,
       0,  380,  380,  657,  657,  639,  500, 1000,  500, 1000,  595,  412, 1094,    0,  582,  724,
     348,  456,  696,  696,  636,  696,  365,  500,  500, 1000,  564,  646,  838,  415, 1000,  500,
     500,  838,  438,  438,  500,  736,  636,  380,  500,  438,  564,  646, 1035, 1035, 1035,  580,
     774,  774,  774,  774,  774,  774, 1085,  734,  683,  683,  683,  683,  372,  372,  372,  372,
     838,  837,  850,  850,  850,  850,  850,  838,  850,  812,  812,  812,  812,  724,  738,  719,
     675,  675,  675,  675,  675,  675, 1048,  593,  678,  678,  678,  678,  343,  343,  343,  343,
     687,  712,  687,  687,  687,  687,  687,  838,  687,  712,  712,  712,  712,  652,  716,  652,
};

constexpr int UNKNOWN_WIDTH = 1000;  // thousandths of the type size

// A character's place in the tables, or -1.
int table_place(char32_t code) {
    // 'A' is 65 and gets place 33, where the regular table holds 684. Codes below 32, negative
    // ones included, and DEL have no place.
    const int byte = win_ansi_code(code);
    return byte >= 32 && byte != 0x7F ? byte - 32 : -1;
}

// Adds whole thousandths and scales once at the end, so no rounding builds up between characters.
// "At" in regular type of size 5 is 684 + 392 = 1076 thousandths, or 5.38; in bold 774 + 478 =
// 1252, or 6.26. Kerning is not counted.
double dejavu_width(bool bold, double size, const std::string& utf8) {
    const int16_t* widths = bold ? DEJAVU_SANS_BOLD_WIDTHS : DEJAVU_SANS_WIDTHS;
    long thousandths = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = 0;
        const std::size_t taken = decode_utf8(utf8.data() + i, utf8.size() - i, &code);
        // A byte that is no UTF-8 has no character to look up and counts as unknown.
        const int place = taken == 0 ? -1 : table_place(code);
        // Tested apart from the table, where a mark without a place would add a full type size:
        // 'e' followed by U+0301 stays at 615.
        const bool combining_mark = taken != 0 && code >= 0x0300 && code <= 0x036F;  // set over the letter before it
        if (!combining_mark) thousandths += place < 0 || widths[place] == 0 ? UNKNOWN_WIDTH : widths[place];
        // A bad byte is skipped alone, so the loop moves on and the next byte gets its own try.
        i += taken == 0 ? 1 : taken;
    }
    return static_cast<double>(thousandths) * size / 1000.0;
}

}  // namespace

// The whole sums are compared, not the characters one by one, because a text is set in one
// typeface throughout.
double widest_text_width(bool bold, double size, const std::string& utf8) {
    const double helvetica = pdf_text_width(bold ? PdfFont::SANS_BOLD : PdfFont::SANS, size, utf8);
    return std::max(helvetica, dejavu_width(bold, size, utf8));
}
