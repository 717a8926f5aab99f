// The title block of the drawing sheet, at the bottom right of its frame, as
// German drawings carry it: fields in boxes, each with a small label above
// its value; a field without a value stays an empty box to fill in by hand.
#pragma once

#include <string>

#include "page/page.h"
#include "page/page_style.h"
#include "sheet/sheet_input.h"

inline constexpr double TITLE_BLOCK_WIDTH = 180.0;  // the widest a title block may be
inline constexpr double TITLE_ROW = 7.0;            // a row holds a label and a value at the sizes below
inline constexpr double TITLE_BLOCK_HEIGHT = 6 * TITLE_ROW;  // six rows, the title taking two

// Which sheet of how many a page is, and the scale of its views.
struct SheetNumber {
    int sheet;        // from 1
    int sheets;
    int denominator;  // the views' scale 1:denominator; 0 on a page without views
};

// The fields, in the order they are drawn: left to right, top to bottom.
enum TitleFieldName {
    FIELD_PROJECT,   // Bauvorhaben: --projekt
    FIELD_CLIENT,    // Bauherr: --bauherr
    FIELD_DRAWN_BY,  // Gezeichnet: --bearbeiter
    FIELD_FIRM,      // Firma: --firma
    FIELD_DRAWING_NUMBER,  // Zeichnungsnummer: --zeichnung
    FIELD_TITLE,     // the drawing's title and the data set it is drawn from
    FIELD_DATE,      // Datum: --datum, else the data file's date
    FIELD_SCALE,     // Maßstab of the views, "—" on a page without views
    FIELD_SHEET,     // Blatt: "1 von 2"
    FIELD_PROGRAM,   // the program's version line
    FIELD_REVISION,  // Änderung: --index
    TITLE_FIELD_COUNT,
};

// A field's label and its box, in millimetres from the block's top left
// corner.
struct TitleField {
    const char* label;  // UTF-8
    double x;
    double y;
    double width;
    double height;
};

inline constexpr TitleField TITLE_FIELDS[TITLE_FIELD_COUNT] = {
    {"Bauvorhaben", 0.0, 0 * TITLE_ROW, 180.0, TITLE_ROW},
    {"Bauherr", 0.0, 1 * TITLE_ROW, 110.0, TITLE_ROW},
    {"Gezeichnet", 110.0, 1 * TITLE_ROW, 70.0, TITLE_ROW},
    {"Firma", 0.0, 2 * TITLE_ROW, 110.0, TITLE_ROW},
    {"Zeichnungsnummer", 110.0, 2 * TITLE_ROW, 70.0, TITLE_ROW},
    {"Titel", 0.0, 3 * TITLE_ROW, 110.0, 2 * TITLE_ROW},
    {"Datum", 110.0, 3 * TITLE_ROW, 70.0, TITLE_ROW},
    {"Maßstab", 110.0, 4 * TITLE_ROW, 35.0, TITLE_ROW},
    {"Blatt", 145.0, 4 * TITLE_ROW, 35.0, TITLE_ROW},
    {"Programm", 0.0, 5 * TITLE_ROW, 110.0, TITLE_ROW},
    {"Änderung", 110.0, 5 * TITLE_ROW, 70.0, TITLE_ROW},
};

// Type sizes in millimetres. A value is set smaller, down to the smallest
// size, where it would not fit its box otherwise; the smallest keeps the
// capitals at the drawing's least height (page_style.h).
inline constexpr double FIELD_LABEL_SIZE = SMALLEST_SANS_SIZE;
inline constexpr double FIELD_VALUE_SIZE = 2.8;
inline constexpr double DRAWING_TITLE_SIZE = 5.0;
inline constexpr double SMALLEST_TEXT_SIZE = SMALLEST_SANS_SIZE;
inline constexpr double FIELD_PADDING = 1.2;  // from a box's left and right lines to its texts

// How many characters the user's entries may have: as many of the widest
// letters (W and M take the type size at most, in Helvetica and in DejaVu
// Sans) as their box takes at the smallest type.
inline constexpr int PROJECT_TEXT_LIMIT = 63;
inline constexpr int CLIENT_TEXT_LIMIT = 38;
inline constexpr int DRAWN_BY_TEXT_LIMIT = 24;
inline constexpr int DATE_TEXT_LIMIT = 24;
inline constexpr int FIRM_TEXT_LIMIT = 38;
inline constexpr int DRAWING_NUMBER_TEXT_LIMIT = 24;
inline constexpr int REVISION_TEXT_LIMIT = 24;
inline constexpr double WIDEST_LETTER = 1.0;  // by the type size

// Viewers that lay out text at its size in the page's unit (millimetres)
// round the advances of small type: librsvg sets a line of 2 mm type up to
// a tenth wider than the font's own widths. A text is fitted with that room
// to spare.
inline constexpr double RENDERING_RESERVE = 1.1;

// The width a text may have inside a field's box, by the fonts' widths.
constexpr double field_room(TitleFieldName field) {
    return (TITLE_FIELDS[field].width - 2 * FIELD_PADDING) / RENDERING_RESERVE;
}

constexpr bool limit_fits(int characters, TitleFieldName field) {
    return characters * WIDEST_LETTER * SMALLEST_TEXT_SIZE <= field_room(field);
}
static_assert(limit_fits(PROJECT_TEXT_LIMIT, FIELD_PROJECT));
static_assert(limit_fits(CLIENT_TEXT_LIMIT, FIELD_CLIENT));
static_assert(limit_fits(DRAWN_BY_TEXT_LIMIT, FIELD_DRAWN_BY));
static_assert(limit_fits(DATE_TEXT_LIMIT, FIELD_DATE));
static_assert(limit_fits(FIRM_TEXT_LIMIT, FIELD_FIRM));
static_assert(limit_fits(DRAWING_NUMBER_TEXT_LIMIT, FIELD_DRAWING_NUMBER));
static_assert(limit_fits(REVISION_TEXT_LIMIT, FIELD_REVISION));

// Whether a user's entry (UTF-8) fits its field at the smallest type. Within
// its limit it does unless it holds signs wider than any letter (‰, ©, Œ).
bool entry_fits(TitleFieldName field, const std::string& utf8);

// The title block in `area`, TITLE_BLOCK_WIDTH by TITLE_BLOCK_HEIGHT.
void write_title_block(Page& out, const SheetTitle& title, const SheetNumber& number, const Rect& area);
