// The text screen service on its own: the rules every drawing part relies on.
#include <gtest/gtest.h>

#include <string>

#include "platform/text_mode.h"
#include "platform/text_screen.h"

namespace {

// The characters of a screen row from column `from` to column `to`.
std::string row_text(int row, int from = 1, int to = SCREEN_COLUMNS) {
    // Both bounds are inclusive and count from 1, so columns 12 to 13 give two characters. Colours
    // are not part of the result and need their own checks.
    std::string text;
    for (int c = from; c <= to; ++c) text += static_cast<char>(screen_cell(row, c).ch);
    return text;
}

// Sets the cells directly, without moving the cursor or using the current colours. Colours 2 on 5
// differ from the 7 on 0 of a fresh screen, so a cell that was reset can be told from one left
// alone.
void fill_screen(char ch) {
    for (auto& line : screen.cells)
        for (auto& cell : line) cell = Cell{static_cast<unsigned char>(ch), 2, 5};
}

class TextScreen : public ::testing::Test {
protected:
    // The screen is one global shared by the tests; without this reset, a window, colour or
    // wrapping setting would carry over into the next test.
    void SetUp() override { set_text_mode(); }
};

TEST_F(TextScreen, StartsBlankInLightGreyOnBlackWithWrappingAndCursor) {
    // SetUp has already reset the screen, so cells, cursor and wrapping are spoiled first;
    // otherwise the checks could not show that the second call restores them.
    fill_screen('x');
    hide_cursor();
    line_wrapping_off();
    set_text_mode();
    for (int r = 1; r <= SCREEN_ROWS; ++r)
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
            const Cell& cell = screen_cell(r, c);
            ASSERT_TRUE(cell.ch == ' ' && cell.fg == 7 && cell.bg == 0) << r << "," << c;
        }
    EXPECT_TRUE(screen.wrap);
    EXPECT_TRUE(screen.cursor_visible);
    EXPECT_EQ(screen.window_bottom, SCREEN_ROWS);
    EXPECT_EQ(screen.window_right, SCREEN_COLUMNS);
    hide_cursor();
    EXPECT_FALSE(screen.cursor_visible);
}

TEST_F(TextScreen, CountsPositionsFromTheWindowsTopLeftCorner) {
    set_text_window(5, 10, 10, 30);
    write_text("A");  // the window's first cell
    // The window starts at row 5, column 10, so position 2,3 is screen row 5 + 2 - 1 = 6 and
    // column 10 + 3 - 1 = 12.
    set_text_position(2, 3);
    set_text_colour(14);
    set_background_colour(1);
    write_text("BC");
    EXPECT_EQ(screen_cell(5, 10).ch, 'A');
    EXPECT_EQ(row_text(6, 12, 13), "BC");
    EXPECT_EQ(screen_cell(6, 12).fg, 14);
    EXPECT_EQ(screen_cell(6, 13).bg, 1);
    EXPECT_EQ(screen_cell(6, 14).ch, ' ');
    // The stored column counts within the window: two characters from column 3 leave it at 5, not
    // at screen column 14.
    EXPECT_EQ(screen.column, 5);  // advanced past the text
}

TEST_F(TextScreen, TakesAPositionBeyondTheWindowAsItsLastRowOrColumn) {
    struct Case {
        int row, column;
        int screen_row, screen_column;
    };
    const Case cases[] = {
        {99, 3, 10, 12},   // below the last row: the last row
        {2, 99, 6, 30},    // right of the last column: the last column
        {99, 99, 10, 30},  // both
        {0, 0, 5, 10},     // before the first: the first
        {6, 21, 10, 30},   // one beyond each
    };
    for (const Case& c : cases) {
        // Two cases expect the star at row 10, column 30; without a fresh screen in each round the
        // later one could pass on the star of the earlier.
        set_text_mode();
        set_text_window(5, 10, 10, 30);
        set_text_position(c.row, c.column);
        write_text("*");
        EXPECT_EQ(screen_cell(c.screen_row, c.screen_column).ch, '*') << c.row << "," << c.column;
    }
}

TEST_F(TextScreen, CutsTextAtTheWindowEdgeWithWrappingOff) {
    // The page window's interior: rows 4 to 22, columns 2 to 53, 52 columns.
    set_text_window(4, 2, 22, 53);
    line_wrapping_off();
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += static_cast<char>('A' + i % 26);
    // Window column 2 is screen column 3, which leaves 51 columns up to 53: the first 51 of the 60
    // characters show and the last nine are dropped.
    set_text_position(1, 2);
    write_text(sixty.c_str());
    EXPECT_EQ(row_text(4, 3, 53), sixty.substr(0, 51));
    EXPECT_EQ(screen_cell(4, 54).ch, ' ');  // outside the window: untouched
    EXPECT_EQ(row_text(5, 1, 80), std::string(80, ' '));
    // A newline still starts the next row.
    write_text("\nnext");
    EXPECT_EQ(row_text(5, 2, 5), "next");
}

TEST_F(TextScreen, ContinuesTextOnTheNextRowWithWrappingOn) {
    set_text_window(3, 11, 8, 20);  // 10 columns
    // Fifteen characters in ten columns: ten fill row 3, and the other five start at the window's
    // left edge in row 4.
    write_text("0123456789abcde");
    EXPECT_EQ(row_text(3, 11, 20), "0123456789");
    EXPECT_EQ(row_text(4, 11, 15), "abcde");
    EXPECT_EQ(screen_cell(3, 21).ch, ' ');
}

TEST_F(TextScreen, ScrollsOnlyOnANewlineInTheWindowsLastRow) {
    fill_screen('.');
    set_text_window(3, 5, 5, 8);
    set_background_colour(1);
    // Each group fills the four columns exactly, and the newline after it moves down one row, not
    // two, even with wrapping on. That puts cccc in row 5, the last, with nothing scrolled yet.
    write_text("aaaa\nbbbb\ncccc");
    EXPECT_EQ(row_text(5, 5, 8), "cccc") << "no scroll before the last row";
    EXPECT_EQ(row_text(3, 5, 8), "aaaa");
    write_text("\n");
    EXPECT_EQ(row_text(3, 5, 8), "bbbb");
    EXPECT_EQ(row_text(4, 5, 8), "cccc");
    EXPECT_EQ(row_text(5, 5, 8), "    ");
    EXPECT_EQ(screen_cell(5, 5).bg, 1) << "the new row in the current background";
    // Nothing outside the window moved.
    EXPECT_EQ(row_text(2, 1, 80), std::string(80, '.'));
    EXPECT_EQ(row_text(6, 1, 80), std::string(80, '.'));
    EXPECT_EQ(row_text(3, 1, 4), "....");
    EXPECT_EQ(row_text(3, 9, 80), std::string(72, '.'));
    // After the scroll the cursor stands at the start of the emptied last row, so dd appears
    // there.
    write_text("dd");
    EXPECT_EQ(row_text(5, 5, 8), "dd  ");
}

TEST_F(TextScreen, ClearsTheWindowInTheBackgroundColourAndNothingElse) {
    fill_screen('x');
    set_text_window(3, 1, 23, 54);
    set_text_colour(15);
    set_background_colour(1);
    // Moves the cursor away from 1,1, so that the position checks at the end show that clearing
    // brings it back.
    write_text("moved");
    clear_window();
    for (int r = 1; r <= SCREEN_ROWS; ++r)
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
            const Cell& cell = screen_cell(r, c);
            bool inside = r >= 3 && r <= 23 && c <= 54;
            if (inside)
                ASSERT_TRUE(cell.ch == ' ' && cell.bg == 1 && cell.fg == 15) << r << "," << c;
            else
                ASSERT_TRUE(cell.ch == 'x' && cell.fg == 2 && cell.bg == 5) << r << "," << c;
        }
    EXPECT_EQ(screen.row, 1);
    EXPECT_EQ(screen.column, 1);
}

TEST_F(TextScreen, KeepsColoursInTheirRanges) {
    set_text_colour(15);
    EXPECT_EQ(screen.fg, 15);
    set_text_colour(16 + 4);
    // 20 becomes 4, its remainder by 16; limiting it to the highest colour would give 15.
    EXPECT_EQ(screen.fg, 4);
    set_background_colour(4);
    EXPECT_EQ(screen.bg, 4);
    set_background_colour(15);  // backgrounds are 0 to 7
    EXPECT_EQ(screen.bg, 7);
}

TEST_F(TextScreen, WritesFormattedTextLikeWriteText) {
    set_text_position(21, 4);
    // The number takes ten columns, five blanks and 12.50, and the unit three more: columns 4 to
    // 16.
    write_formatted("% 10.2lf m3", 12.5);
    EXPECT_EQ(row_text(21, 4, 16), "     12.50 m3");
    // A newline that comes in through an argument moves the cursor just like one in the format
    // itself.
    write_formatted("%s", "\n");
    EXPECT_EQ(screen.row, 22);
    EXPECT_EQ(screen.column, 1);
}

TEST_F(TextScreen, KeepsAWindowInsideTheScreen) {
    set_text_window(20, 70, 40, 99);
    EXPECT_EQ(screen.window_bottom, SCREEN_ROWS);
    EXPECT_EQ(screen.window_right, SCREEN_COLUMNS);
    // The position is held to the trimmed window, so Z lands in the screen's last cell. Filling
    // that cell does not scroll, though wrapping is on; otherwise Z would stand one row higher.
    set_text_position(99, 99);
    write_text("Z");
    EXPECT_EQ(screen_cell(SCREEN_ROWS, SCREEN_COLUMNS).ch, 'Z');
}

}  // namespace
