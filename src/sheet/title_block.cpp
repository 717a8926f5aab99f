#include "sheet/title_block.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "platform/cp437_text.h"

namespace {

constexpr char DRAWING_TITLE[] = "Dachvolumen-Berechnung";
constexpr char NO_SCALE[] = "—";  // a page without views has no scale; an empty box would ask for one

// Baselines from the top of a box, in millimetres: the label near the top
// line, a value near the bottom line; the title's two lines in its box of
// two rows.
// In a row of 7 mm the label's descenders end 3.41 mm down and a value's
// accented capitals begin 3.54 mm down; in the title's two rows the title's
// capitals begin 3.85 mm down.
constexpr double LABEL_BASELINE = 2.8;
constexpr double VALUE_BASELINE_ABOVE_BOTTOM = 0.8;
constexpr double DRAWING_TITLE_BASELINE = 8.6;
constexpr double DATA_SET_BASELINE = 13.2;

Rect field_box(const Rect& area, TitleFieldName name) {
    const TitleField& field = TITLE_FIELDS[name];
    return {area.x + field.x, area.y + field.y, field.width, field.height};
}

// The size a text is set in: `preferred`, or smaller where the box is too
// narrow for it, never under the smallest size.
double fitted_size(const std::string& utf8, bool bold, double preferred, TitleFieldName field) {
    const double at_one = widest_text_width(bold, 1.0, utf8);
    if (at_one <= 0.0) return preferred;
    // Down to whole hundredths, as the SVG writes the size.
    const double fitting = std::floor(field_room(field) / at_one * 100.0) / 100.0;
    return std::max(SMALLEST_TEXT_SIZE, std::min(preferred, fitting));
}

// A text on its baseline, `baseline` millimetres below the box's top line.
void box_text(Page& out, const Rect& area, TitleFieldName field, double baseline, const char* classes, bool bold,
              double preferred, const std::string& utf8) {
    if (utf8.empty()) return;
    const Rect box = field_box(area, field);
    page_text(out, {box.x + FIELD_PADDING, box.y + baseline}, classes, utf8, PageAnchor::START,
              fitted_size(utf8, bold, preferred, field));
}

// A field's box and its label near the top line.
Rect write_box(Page& out, const Rect& area, TitleFieldName name) {
    const Rect box = field_box(area, name);
    page_rect(out, box, CLASS_FIELD);
    page_text(out, {box.x + FIELD_PADDING, box.y + LABEL_BASELINE}, CLASS_FIELD_LABEL, TITLE_FIELDS[name].label,
              PageAnchor::START, FIELD_LABEL_SIZE);
    return box;
}

// A field's box and label, and its value above the bottom line.
void write_field(Page& out, const Rect& area, TitleFieldName name, const std::string& value) {
    const Rect box = write_box(out, area, name);
    box_text(out, area, name, box.height - VALUE_BASELINE_ABOVE_BOTTOM, CLASS_CAPTION, false, FIELD_VALUE_SIZE, value);
}

// The drawing's title, and below it the data set it is drawn from.
void write_drawing_title(Page& out, const Rect& area, const SheetTitle& title) {
    write_box(out, area, FIELD_TITLE);
    box_text(out, area, FIELD_TITLE, DRAWING_TITLE_BASELINE, CLASS_TITLE, true, DRAWING_TITLE_SIZE, DRAWING_TITLE);
    const std::string data_set =
        "Datensatz: " + cp437_to_utf8(title.data_set) + " · Datei vom " + cp437_to_utf8(title.file_date);
    box_text(out, area, FIELD_TITLE, DATA_SET_BASELINE, CLASS_CAPTION, false, FIELD_VALUE_SIZE, data_set);
}

std::string scale_text(int denominator) { return denominator > 0 ? "1:" + std::to_string(denominator) : NO_SCALE; }

std::string sheet_text(const SheetNumber& number) {
    const std::string sheet = std::to_string(number.sheet);
    return number.sheets > 0 ? sheet + " von " + std::to_string(number.sheets) : sheet;
}

}  // namespace

bool entry_fits(TitleFieldName field, const std::string& utf8) {
    return widest_text_width(false, SMALLEST_TEXT_SIZE, utf8) <= field_room(field);
}

void write_title_block(Page& out, const SheetTitle& title, const SheetNumber& number, const Rect& area) {
    const TitleEntries& entries = title.entries;
    write_field(out, area, FIELD_PROJECT, entries.project);
    write_field(out, area, FIELD_CLIENT, entries.client);
    write_field(out, area, FIELD_DRAWN_BY, entries.drawn_by);
    write_field(out, area, FIELD_FIRM, entries.firm);
    write_field(out, area, FIELD_DRAWING_NUMBER, entries.drawing_number);
    write_drawing_title(out, area, title);
    write_field(out, area, FIELD_DATE, entries.date.empty() ? cp437_to_utf8(title.file_date) : entries.date);
    write_field(out, area, FIELD_SCALE, scale_text(number.denominator));
    write_field(out, area, FIELD_SHEET, sheet_text(number));
    write_field(out, area, FIELD_PROGRAM, cp437_to_utf8(title.version_line));
    write_field(out, area, FIELD_REVISION, entries.revision);
    // The outer line over the thin lines of the boxes.
    page_rect(out, area, CLASS_FRAME);
}
