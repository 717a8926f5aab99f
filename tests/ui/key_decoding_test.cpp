// What each key press means to the program: command code and key value.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/tirk_harness.h"
#include "ui/commands.h"
#include "ui/keys.h"

namespace {

struct KeyCase {
    // Becomes part of the test's name, so it holds only letters, digits and underscores.
    const char* name;
    Keys keys;
    Command command;
    int16_t key;
};

class KeyDecoding : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoding, SetsCommandAndKeyValue) {
    start_fresh();
    // The keys must be queued after start_fresh, which empties the script.
    script(GetParam().keys);
    const KeyPress press = read_command();
    EXPECT_EQ(press.command, GetParam().command);
    EXPECT_EQ(press.key, GetParam().key);
}

// Several cases share a key value and differ only in the command. Byte 59 is a semicolon, but 59
// after a zero byte is F1; likewise 89 is the letter Y or the scan code of Shift+F6. Code that
// looks at the key value alone cannot tell them apart. Bytes 250 and 251 stand on either side of
// the limit up to which high codes count as characters, and 255 would come back as -1 if it were
// taken as a signed char.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoding,
    ::testing::Values(
        KeyCase{"capital_P", Keys().text("P"), CMD_P, 'P'},
        KeyCase{"small_p", Keys().text("p"), CMD_P, 'p'},
        KeyCase{"comma", Keys().text(","), CMD_DECIMAL, ','},
        KeyCase{"full_stop_becomes_comma", Keys().text("."), CMD_DECIMAL, ','},
        KeyCase{"digit", Keys().text("7"), CMD_DIGIT, '7'},
        KeyCase{"letter", Keys().text("a"), CMD_CHAR, 'a'},
        KeyCase{"space", Keys().text(" "), CMD_CHAR, ' '},
        KeyCase{"minus", Keys().text("-"), CMD_CHAR, '-'},
        KeyCase{"semicolon", Keys().text(";"), CMD_CHAR, 59},
        KeyCase{"tab", Keys().byte(9), CMD_NONE, 9},
        KeyCase{"other_control_character", Keys().byte(1), CMD_NONE, 1},
        KeyCase{"umlaut_ue", Keys().text("ü"), CMD_CHAR, 129},
        KeyCase{"umlaut_AE", Keys().text("Ä"), CMD_CHAR, 142},
        KeyCase{"sharp_s", Keys().text("ß"), CMD_CHAR, 225},
        KeyCase{"byte_250", Keys().byte(250), CMD_CHAR, 250},
        KeyCase{"byte_251", Keys().byte(251), CMD_NONE, 251},
        KeyCase{"byte_255_not_sign_extended", Keys().byte(255), CMD_NONE, 255},
        KeyCase{"backspace", Keys().backspace(), CMD_BACKSPACE, 8},
        KeyCase{"enter", Keys().enter(), CMD_ENTER, 13},
        KeyCase{"esc", Keys().esc(), CMD_ESC, 27},
        KeyCase{"f1_has_code_of_semicolon", Keys().f(1), CMD_F1, 59},
        KeyCase{"f10", Keys().f(10), CMD_F10, 68},
        KeyCase{"up", Keys().up(), CMD_UP, 72},
        KeyCase{"down", Keys().down(), CMD_DOWN, 80},
        KeyCase{"left", Keys().left(), CMD_LEFT, 75},
        KeyCase{"right", Keys().right(), CMD_RIGHT, 77},
        KeyCase{"page_up", Keys().extended(73), CMD_PAGE_UP, 73},
        KeyCase{"page_down", Keys().extended(81), CMD_PAGE_DOWN, 81},
        KeyCase{"delete", Keys().extended(83), CMD_DELETE, 83},
        KeyCase{"home", Keys().extended(71), CMD_NONE, 71},
        KeyCase{"end", Keys().extended(79), CMD_NONE, 79},
        KeyCase{"insert", Keys().extended(82), CMD_NONE, 82},
        KeyCase{"f11", Keys().extended(133), CMD_NONE, 133},
        KeyCase{"f12", Keys().extended(134), CMD_NONE, 134},
        KeyCase{"shift_f6_scan_code_of_Y", Keys().extended(89), CMD_NONE, 89}),
    [](const auto& info) { return std::string(info.param.name); });

// Both traces of a message have to go when a key is read: the text kept in the program state and
// the one standing in row 25. The x only lets read_command return.
TEST(ReadCommand, BlanksMessageLineAndPendingMessage) {
    start_fresh();
    copy_text(state.message_text, "pending");
    set_text_position(25, 3);
    write_text("old message");
    script(Keys().text("x"));
    read_command();
    EXPECT_EQ(state.message_text[0], '\0');
    EXPECT_EQ(screen_text(25, 1, 78), std::string(78, ' '));
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // comma inside the braces.
    EXPECT_TRUE(range_has_colours(25, 1, 78, (Colours{4, 3})));
}

TEST(WaitAnyKey, ConsumesOneWholeKeyAndTouchesNothingElse) {
    start_fresh();
    copy_text(state.message_text, "stays");
    // F2 arrives as two bytes, 0 and 60. If wait_any_key took only the zero, the next read would
    // find 60, which is the character "<", instead of the "a".
    script(Keys().f(2).text("a"));
    wait_any_key();
    EXPECT_STREQ(state.message_text, "stays");
    const KeyPress press = read_command();
    EXPECT_EQ(press.command, CMD_CHAR) << "the scan code of F2 must not be left behind";
    EXPECT_EQ(press.key, 'a');
}

}  // namespace
