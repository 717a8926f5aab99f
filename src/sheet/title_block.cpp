#include "sheet/title_block.h"

#include "page/page_style.h"
#include "platform/cp437_text.h"

namespace {

constexpr double BLOCK_PADDING = 2.0;

}  // namespace

void write_title_block(Page& out, const SheetTitle& title, const SheetNumber&, const Rect& area) {
    page_rect(out, area, class_names(CLASS_FRAME));
    const double x = area.x + BLOCK_PADDING;
    page_text(out, {x, area.y + 6.5}, class_names(CLASS_TITLE), "Dachvolumen-Berechnung");
    page_text(out, {x, area.y + 10.8}, class_names(CLASS_CAPTION),
              "Datensatz: " + cp437_to_utf8(title.data_set) + " · Datei vom " + cp437_to_utf8(title.file_date));
    page_text(out, {x, area.y + 14.4}, class_names(CLASS_CAPTION), cp437_to_utf8(title.version_line));
}
