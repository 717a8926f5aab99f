// The "too small" notice laid out for every width a terminal may have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal_notice.h"

namespace {

std::wstring joined(const std::vector<std::wstring>& lines) {
    std::wstring text;
    for (const std::wstring& line : lines) text += (text.empty() ? L"" : L" ") + line;
    return text;
}

// At every width the lines fit, start and end with no blank, read as the
// notice again when joined with blanks, and no word is cut unless it is
// longer than the line; no two lines could have been one.
TEST(SizeNotice, BreaksBetweenWordsAtEveryWidth) {
    for (const wchar_t* notice : {SIZE_NOTICE, SIZE_NOTICE_ASCII}) {
        const std::wstring text = notice;
        const std::size_t longest_word = std::wstring(L"mindestens").size();
        for (int width = 1; width <= 100; ++width) {
            SCOPED_TRACE(width);
            const std::vector<std::wstring> lines = notice_lines(text, width);
            ASSERT_FALSE(lines.empty());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::wstring& line = lines[i];
                EXPECT_LE(line.size(), static_cast<std::size_t>(width));
                EXPECT_NE(line.front(), L' ');
                EXPECT_NE(line.back(), L' ');
                if (i + 1 < lines.size() && static_cast<std::size_t>(width) >= longest_word) {
                    const std::wstring& next = lines[i + 1];
                    EXPECT_NE(text.find(line + L" " + next.substr(0, next.find(L' '))), std::wstring::npos)
                        << "a word was cut between two lines";
                    EXPECT_GT(line.size() + 1 + next.substr(0, next.find(L' ')).size(), static_cast<std::size_t>(width))
                        << "the next word would have fitted";
                }
            }
            if (static_cast<std::size_t>(width) >= longest_word) {
                EXPECT_EQ(joined(lines), text);
            }
        }
    }
}

TEST(SizeNotice, SixtyColumnsAndTheCutOfOverlongWords) {
    EXPECT_EQ(notice_lines(SIZE_NOTICE_ASCII, 60),
              (std::vector<std::wstring>{L"Das Fenster ist zu klein: TIRK braucht mindestens 80 x 25",
                                         L"Zeichen."}));
    EXPECT_EQ(notice_lines(L"ab  Fensterbank x", 4),
              (std::vector<std::wstring>{L"ab", L"Fens", L"terb", L"ank", L"x"}));
    EXPECT_EQ(notice_lines(L"  ", 10), std::vector<std::wstring>{});
    EXPECT_EQ(notice_lines(L"ab c", 0), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

}  // namespace
