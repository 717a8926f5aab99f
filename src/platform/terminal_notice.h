// The notice shown instead of the screen while the terminal is smaller than
// 80×25, laid out for the terminal's width.
#pragma once

#include <string>
#include <vector>

// The notice, and its form for a terminal that cannot show "×".
inline constexpr wchar_t SIZE_NOTICE[] = L"Das Fenster ist zu klein: TIRK braucht mindestens 80 \u00D7 25 Zeichen.";
inline constexpr wchar_t SIZE_NOTICE_ASCII[] = L"Das Fenster ist zu klein: TIRK braucht mindestens 80 x 25 Zeichen.";

// The text in lines of at most `width` characters, broken at the blanks
// between words; only a word longer than a whole line is cut. No line starts
// or ends with a blank. A width below 1 counts as 1.
std::vector<std::wstring> notice_lines(const std::wstring& text, int width);
