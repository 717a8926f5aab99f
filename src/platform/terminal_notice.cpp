/*
 * Breaks a text into lines by collecting words in `line` and moving it to the result when the next
 * word no longer fits. Runs of blanks shrink to one, and an empty text gives no lines.
 */
#include "platform/terminal_notice.h"

#include <algorithm>

std::vector<std::wstring> notice_lines(const std::wstring& text, int width) {
    // Raised to 1 before the cast, since a negative width would become a huge unsigned limit.
    const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::wstring> lines;
    std::wstring line;
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] == L' ') {
            ++position;
            continue;
        }
        std::size_t end = text.find(L' ', position);
        if (end == std::wstring::npos) end = text.size();
        std::wstring word = text.substr(position, end - position);
        position = end;
        if (!line.empty() && line.size() + 1 + word.size() <= limit) {
            line += L' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word longer than a line fills whole lines; its rest starts the next.
        while (word.size() > limit) {
            lines.push_back(word.substr(0, limit));
            word.erase(0, limit);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}
