// The sheet is drawn once, on the page description; the SVG and the PDF
// writers each write that same page.
#include "sheet/sheet.h"

#include "page/pdf_page.h"
#include "page/svg_page.h"
#include "platform/cp437_text.h"
#include "page/page_style.h"
#include "sheet/chain_dimensions.h"
#include "sheet/tables.h"
#include "sheet/title_block.h"
#include "sheet/views.h"

namespace {

std::string document_title(const SheetInput& input) { return "Dachvolumen-Berechnung " + cp437_to_utf8(input.title.data_set); }

// A page with its white ground and the drawing frame.
Page empty_page() {
    Page page{PAPER_WIDTH, PAPER_HEIGHT, {}, -1, {}};
    page_rect(page, {0.0, 0.0, PAPER_WIDTH, PAPER_HEIGHT}, "", "#fff");
    page_rect(page, {FRAME_LEFT, FRAME_TOP, FRAME_WIDTH, FRAME_HEIGHT}, CLASS_FRAME);
    return page;
}

SheetContent content_of(const SheetInput& input, const std::vector<SheetTable>& tables) {
    SheetContent content{};
    for (int v = 0; v < VIEW_COUNT; ++v) content.extents[v] = view_extent(input, static_cast<SheetView>(v));
    content.tables = table_sizes(tables);
    content.finding_lines = findings_lines(input.marks.findings);
    content.findings_width = findings_width(input.marks.findings);
    content.chains = plan_chains(input);
    return content;
}

}  // namespace

SheetContent sheet_content(const SheetInput& input) { return content_of(input, sheet_tables(input)); }

SheetLayout sheet_layout(const SheetInput& input) { return lay_out_sheet(sheet_content(input)); }

std::vector<Page> sheet_pages(const SheetInput& input) {
    const std::vector<SheetTable> tables = sheet_tables(input);
    const SheetLayout layout = lay_out_sheet(content_of(input, tables));
    std::vector<Page> pages;
    Page first = empty_page();
    write_views(first, input, layout.first);
    write_findings(first, input.marks.findings, layout.first.findings, 1 + first_findings_page(layout));
    write_tables(first, tables, layout.flow, 0, layout.first.tables);
    write_title_block(first, input.title, {1, layout.pages, layout.first.denominator}, layout.first.title);
    pages.push_back(first);
    // The further pages hold the views the first has no room for, then the
    // findings and the tables that go on, each with its frame and title
    // block; a page of views names their scale.
    for (int p = 1; p < layout.pages; ++p) {
        Page page = empty_page();
        const bool views = p <= layout.view_pages;
        if (views) write_views(page, input, layout.first, p);
        const int findings_page = p - layout.view_pages;
        if (!views && findings_page <= static_cast<int>(layout.findings_pages.size())) {
            const FindingsPage& findings = layout.findings_pages[findings_page - 1];
            write_continued_findings(page, input.marks.findings, findings.first, findings.count, findings.box);
        }
        write_tables(page, tables, layout.flow, p, tables_area(layout, p));
        write_title_block(page, input.title, {p + 1, layout.pages, views ? layout.first.denominator : 0}, TITLE_BLOCK_AREA);
        pages.push_back(page);
    }
    return pages;
}

std::string sheet_svg(const SheetInput& input) { return svg_document(sheet_pages(input).front(), document_title(input)); }

// Each document of a sheet of several pages names its page in its title.
std::vector<std::string> sheet_svg_pages(const SheetInput& input) {
    const std::vector<Page> pages = sheet_pages(input);
    std::vector<std::string> documents;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::string title = document_title(input);
        if (pages.size() > 1) title += " · Blatt " + std::to_string(p + 1) + " von " + std::to_string(pages.size());
        documents.push_back(svg_document(pages[p], title));
    }
    return documents;
}

std::string sheet_pdf(const SheetInput& input) { return pdf_of_pages(sheet_pages(input), document_title(input)); }
