/*
 * Writes the title block and the findings list as framed SVG text boxes into the caller's string.
 * The findings are placed line by line under their title, and findings_shown decides beforehand
 * how many fit, from the same line height and padding.
 */
#include "sheet/sheet_title.h"

#include <cmath>

#include "platform/cp437.h"
#include "page/page_style.h"
#include "page/svg_text.h"

namespace {

constexpr double FINDING_FONT = 2.2;
constexpr double FINDING_LINE = 2.8;
constexpr double BLOCK_PADDING = 2.0;

int finding_lines(const Rect& area) {
    // The title takes one line off: 26 mm of height give floor(22 / 2.8) = 7, so 6 lines for
    // findings.
    return static_cast<int>(std::floor((area.height - 2 * BLOCK_PADDING) / FINDING_LINE)) - 1;
}

}  // namespace

void write_title_block(std::string& out, const SheetTitle& title, const Rect& area) {
    svg_rect(out, area, class_attribute(CLASS_FRAME).c_str());
    const double x = area.x + BLOCK_PADDING;
    svg_text(out, {x, area.y + 6.5}, class_attribute(CLASS_TITLE).c_str(), "Dachvolumen-Berechnung");
    // \xFA is the middle dot of code page 437. The blank behind it also ends the hex escape, which
    // would otherwise take in the D of "Datei".
    svg_text(out, {x, area.y + 10.8}, class_attribute(CLASS_CAPTION).c_str(),
             "Datensatz: " + title.data_set + " \xFA Datei vom " + title.file_date);
    svg_text(out, {x, area.y + 14.4}, class_attribute(CLASS_CAPTION).c_str(), title.version_line);
}

int findings_shown(int finding_count, const Rect& area) {
    const int lines = finding_lines(area);
    // When not all fit, one line is given up for the count of the rest: with 6 lines, 6 findings
    // all show, but of 7 only 5 do and the last line counts 2. The area must hold at least one
    // line below the title, or the result can turn negative.
    return finding_count <= lines ? finding_count : lines - 1;
}

void write_findings(std::string& out, const std::vector<std::string>& findings, const Rect& area) {
    svg_rect(out, area, class_attribute(CLASS_FRAME).c_str());
    const double x = area.x + BLOCK_PADDING;
    double baseline = area.y + BLOCK_PADDING + FINDING_FONT;
    svg_text(out, {x, baseline}, class_attribute(CLASS_CHECK).c_str(), "Prüfung des Dachkörpers"_cp);
    if (findings.empty()) {
        svg_text(out, {x, baseline + FINDING_LINE}, class_attribute(CLASS_SOUND).c_str(), "Keine Beanstandung");
        return;
    }
    const int shown = findings_shown(static_cast<int>(findings.size()), area);
    for (int i = 0; i < shown; ++i) {
        baseline += FINDING_LINE;
        svg_text(out, {x, baseline}, class_attribute(CLASS_FINDING).c_str(), findings[i]);
    }
    const int more = static_cast<int>(findings.size()) - shown;
    if (more > 0)
        svg_text(out, {x, baseline + FINDING_LINE}, class_attribute(CLASS_FINDING).c_str(),
                 "... und " + std::to_string(more) + (more == 1 ? " weiterer Befund" : " weitere Befunde"));
}
