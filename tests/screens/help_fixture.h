// Small help files for the tests of the help viewer and the help menu, and
// the places of the page window on the screen.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/tirk_harness.h"

// A first line that the viewer accepts as the maker's notice.
inline const std::string HELP_NOTICE = "(c) 1991 Hartl Software - Testhilfe";

// Writes HSCRN.TXT into the directory: the lines (UTF-8, written as code page
// 437), each followed by the line end; the last one only when end_last_line.
inline void write_help_file(const std::string& dir, const std::vector<std::string>& lines,
                            const std::string& line_end = "\r\n", bool end_last_line = true) {
    std::ofstream file(dir + "HSCRN.TXT", std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file << to_cp437(lines[i]);
        if (i + 1 < lines.size() || end_last_line) file << line_end;
    }
}

// The notice line followed by the given lines.
inline std::vector<std::string> with_notice(std::vector<std::string> lines) {
    lines.insert(lines.begin(), HELP_NOTICE);
    return lines;
}

// The interior of the page window on the screen: page line i (from 0) stands
// at row 4 + i from column 3; 51 characters of it are visible; the prompts
// stand on row 22.
constexpr int PAGE_TOP_ROW = 4;
constexpr int PAGE_TEXT_COLUMN = 3;
constexpr int PAGE_TEXT_WIDTH = 51;
constexpr int PAGE_LINES_SHOWN = 18;
constexpr int PAGE_PROMPT_SCREEN_ROW = 22;
constexpr Colours PAGE_COLOURS{15, 1};

inline std::string page_line(int i) {
    return screen_text(PAGE_TOP_ROW + i, PAGE_TEXT_COLUMN, PAGE_TEXT_WIDTH);
}

// A UTF-8 text padded with blanks to the 51 visible characters (the text
// must not be longer).
inline std::string as_page_line(const std::string& utf8) {
    std::size_t characters = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++characters;
    return utf8 + std::string(PAGE_TEXT_WIDTH - characters, ' ');
}

inline const std::string CONTINUE_PROMPT = "--- Weiter mit beliebiger Taste ---";
inline const std::string CLOSING_PROMPT = " --- Zurück zum Menü mit beliebiger Taste ---";

// True when the left panel shows the fixed screen again: the separator line
// stands and no cell of the page window's interior is blue any more.
inline bool left_panel_redrawn() {
    if (screen_text(6, 4, 48) != "============      ============      ============") return false;
    for (int row = 3; row <= 23; ++row)
        for (int column = 1; column <= 54; ++column)
            if (colours_at(row, column).bg != 0) return false;
    return true;
}
