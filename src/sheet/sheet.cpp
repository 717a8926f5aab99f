// The sheet is drawn once, on the page description; the SVG and the PDF
// writers each write that same page.
#include "sheet/sheet.h"

#include "page/pdf_page.h"
#include "page/svg_page.h"
#include "platform/cp437_text.h"
#include "sheet/layout.h"
#include "page/page_style.h"
#include "sheet/tables.h"
#include "sheet/title_block.h"
#include "sheet/views.h"

namespace {

std::string document_title(const SheetInput& input) { return "Dachvolumen-Berechnung " + cp437_to_utf8(input.title.data_set); }

}  // namespace

std::vector<Page> sheet_pages(const SheetInput& input) {
    const std::vector<SheetTable> tables = sheet_tables(input);
    const TableFlow flow = flow_tables(table_sizes(tables), max_table_width(), table_height());
    const SheetRegions regions = sheet_regions(flow.width);
    Page page{PAPER_WIDTH, PAPER_HEIGHT, {}, -1, {}};
    page_rect(page, {0.0, 0.0, PAPER_WIDTH, PAPER_HEIGHT}, "", "#fff");
    page_rect(page, {FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT}, CLASS_FRAME);
    write_title_block(page, input.title, {1, 1, place_views(input, regions).denominator}, regions.title);
    write_views(page, input, regions);
    write_findings(page, input.marks.findings, regions.findings);
    write_tables(page, tables, flow, regions.tables);
    return {page};
}

std::string sheet_svg(const SheetInput& input) { return svg_document(sheet_pages(input).front(), document_title(input)); }

std::string sheet_pdf(const SheetInput& input) { return pdf_of_pages(sheet_pages(input), document_title(input)); }
