// The document holds everything it shows: the styles are inline and only
// the generic type families are named, so it needs no other file.
#include "sheet/sheet.h"

#include "sheet/layout.h"
#include "page/page_style.h"
#include "sheet/tables.h"
#include "sheet/views.h"
#include "page/svg_text.h"

namespace {

void write_head(std::string& out, const SheetInput& input) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + fixed_text(PAGE_WIDTH, 0) +
           "mm\" height=\"" + fixed_text(PAGE_HEIGHT, 0) + "mm\" viewBox=\"0 0 " + fixed_text(PAGE_WIDTH, 0) + " " +
           fixed_text(PAGE_HEIGHT, 0) + "\" font-family=\"sans-serif\">\n";
    out += "<title>Dachvolumen-Berechnung " + xml_text(input.title.data_set) + "</title>\n";
    out += "<style>\n";
    // The A4 sheet in landscape, the document within its margins.
    out += "@page{size:" + fixed_text(PAGE_WIDTH + 2 * PAGE_MARGIN, 0) + "mm " + fixed_text(PAGE_HEIGHT + 2 * PAGE_MARGIN, 0) +
           "mm;margin:" + fixed_text(PAGE_MARGIN, 0) + "mm}\n";
    out += SHEET_STYLES;
    out += "</style>\n";
}

}  // namespace

std::string sheet_svg(const SheetInput& input) {
    const std::vector<SheetTable> tables = sheet_tables(input);
    const TableFlow flow = flow_tables(table_sizes(tables), max_table_width(), table_height());
    const SheetRegions regions = sheet_regions(flow.width);
    std::string out;
    write_head(out, input);
    out += "<defs>\n";
    write_view_definitions(out, regions);
    out += "</defs>\n";
    svg_rect(out, {0.0, 0.0, PAGE_WIDTH, PAGE_HEIGHT}, "fill=\"#fff\"");
    write_title_block(out, input.title, regions.title);
    write_views(out, input, regions);
    write_findings(out, input.marks.findings, regions.findings);
    write_tables(out, tables, flow, regions.tables);
    out += "</svg>\n";
    return out;
}
