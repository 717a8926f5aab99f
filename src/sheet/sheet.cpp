// The document holds everything it shows: the styles are inline and only
// the generic type families are named, so it needs no other file.
#include "sheet/sheet.h"

#include "sheet/sheet_layout.h"
#include "sheet/sheet_tables.h"
#include "sheet/sheet_title.h"
#include "sheet/sheet_views.h"
#include "sheet/svg_text.h"

namespace {

constexpr const char* STYLES =
    "@page{size:297mm 210mm;margin:15mm}\n"
    ".p{fill:none;stroke:#000;stroke-width:.18;stroke-linejoin:round}\n"
    ".s{stroke:#333;stroke-width:.12;stroke-linejoin:round}\n"
    ".r{fill:url(#hatch)}\n"
    ".b{stroke-dasharray:1.2 .8}\n"
    ".o{stroke:#d00000;stroke-width:.7;stroke-linecap:round}\n"
    ".f{fill:none;stroke:#000;stroke-width:.3}\n"
    ".k{fill:#000;stroke:none}\n"
    ".x{stroke:#0050a0;stroke-width:.3}\n"
    ".l{font-size:1.8px;fill:#0050a0}\n"
    ".n{font-size:2px;font-weight:bold;text-anchor:middle}\n"
    ".c{font-size:2.6px}\n"
    ".t{font-size:5px;font-weight:bold}\n"
    ".h{font-weight:bold}\n"
    ".u{fill:#444}\n"
    ".h2{font-size:2.4px;font-weight:bold}\n"
    ".g{font-size:2.2px;fill:#006000}\n"
    ".w{font-size:2.2px;fill:#b00000}\n"
    ".m{font-family:monospace}\n";

void write_head(std::string& out, const SheetInput& input) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + fixed_text(PAGE_WIDTH, 0) +
           "mm\" height=\"" + fixed_text(PAGE_HEIGHT, 0) + "mm\" viewBox=\"0 0 " + fixed_text(PAGE_WIDTH, 0) + " " +
           fixed_text(PAGE_HEIGHT, 0) + "\" font-family=\"sans-serif\">\n";
    out += "<title>Dachvolumen-Berechnung " + xml_text(input.title.data_set) + "</title>\n";
    out += "<style>\n";
    out += STYLES;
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
