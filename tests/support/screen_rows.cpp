/*
 * Reads each expected row back from the screen grid and builds a report line for it whether it
 * matches or not, so that a failure shows the whole block in context.
 */
#include "support/screen_rows.h"

#include <cstdio>

#include "support/tirk_harness.h"

testing::AssertionResult rows_show(int first_row, int column, const std::vector<std::string>& expected) {
    bool same = true;
    std::string report;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = first_row + static_cast<int>(i);
        // The width is counted in code page 437 bytes, one to a cell: "ÄC" is three bytes in UTF-8
        // but covers two cells.
        const std::string shown = screen_text(row, column, static_cast<int>(to_cp437(expected[i]).size()));
        const bool row_same = shown == expected[i];
        same = same && row_same;
        char number[8];
        std::snprintf(number, sizeof number, "%2d", row);
        report += std::string(row_same ? "   " : " ≠ ") + number + " expected |" + expected[i] + "|\n";
        if (!row_same) report += std::string("      shown    |") + shown + "|\n";
    }
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rows from " << first_row << ", column " << column << ":\n"
                                       << report << "the screen:\n" << screen_dump();
}
