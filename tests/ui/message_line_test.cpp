// The message line: messages in their colours and field, and the yes/no
// question with the answers it takes as yes.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/version.h"
#include "support/tirk_harness.h"
#include "ui/commands.h"
#include "ui/message_line.h"
#include "ui/yes_no_question.h"
#include "ui/screen_layout.h"

namespace {

// Checks screen row 25, where show_message writes and ask_yes_no asks. Text starts in column 3 and
// the coloured field covers 70 cells, up to column 72. Since an answer blanks the question, its
// look is tested by letting the script run out while it waits.
constexpr Colours RED_ON_CYAN{4, 3};
constexpr Colours BLACK_ON_CYAN{0, 3};
constexpr Colours MAGENTA_ON_CYAN{5, 3};

TEST(MessageLine, MessagesStandInTheirColoursInAFieldOfSeventy) {
    struct Case {
        int16_t kind;
        Colours colours;
    };
    for (const Case& c : {Case{MSG_NORMAL, BLACK_ON_CYAN}, Case{MSG_RED, RED_ON_CYAN}, Case{MSG_MAGENTA, MAGENTA_ON_CYAN}}) {
        start_fresh();
        // The long banner goes first so that remains of it would show. The 20 characters of the
        // next message end in column 22, leaving 58 cells to be blank.
        show_message(MSG_NORMAL, VERSION_BANNER);
        show_message(c.kind, "Unzulässige Eingabe."_cp);
        EXPECT_EQ(screen_text(25, 3, 20), "Unzulässige Eingabe.");
        EXPECT_TRUE(range_has_colours(25, 3, 70, c.colours)) << screen_dump();
        EXPECT_EQ(screen_text(25, 23, 58), std::string(58, ' ')) << "the rest of the banner is gone";
    }
}

TEST(MessageLine, AnEmptyMessageBlanksTheLineAndALongOneIsWrittenInFull) {
    start_fresh();
    show_message(MSG_NORMAL, VERSION_BANNER);
    // The banner's 75 characters from column 3 reach column 77, five beyond the coloured field, so
    // text is not cut at 70.
    EXPECT_EQ(screen_text(25, 3, 75), to_utf8(VERSION_BANNER));
    EXPECT_EQ(screen_text(25, 78, 1), " ") << "the banner ends in column 77";
    show_message(MSG_NORMAL, "");
    EXPECT_EQ(screen_text(25, 1, 80), std::string(80, ' '));
    EXPECT_TRUE(range_has_colours(25, 3, 70, BLACK_ON_CYAN));
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Answer {
    const char* name;
    Keys key;
    bool yes;
};

class YesNoQuestion : public ::testing::TestWithParam<Answer> {};

TEST_P(YesNoQuestion, OnlyJAndYInEitherCaseAreYes) {
    start_fresh();
    script(GetParam().key);
    bool yes = ask_yes_no("Wollen Sie das Programm wirklich beenden? (J/N):");
    EXPECT_EQ(yes, GetParam().yes);
    EXPECT_EQ(screen_text(25, 3, 70), std::string(70, ' ')) << "reading the answer blanks the line";
}

// The last case sends 89, the character code of "Y", as an extended scan code; it must not count
// as that letter.
INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoQuestion,
    ::testing::Values(Answer{"J", Keys().text("J"), true}, Answer{"j", Keys().text("j"), true},
                      Answer{"Y", Keys().text("Y"), true}, Answer{"y", Keys().text("y"), true},
                      Answer{"N", Keys().text("N"), false}, Answer{"Enter", Keys().enter(), false},
                      Answer{"Esc", Keys().esc(), false}, Answer{"digit", Keys().text("1"), false},
                      Answer{"F2", Keys().f(2), false}, Answer{"shift_f6_scan_code_of_Y", Keys().extended(89), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YesNoQuestionLine, StandsRedOnCyanWhileItWaits) {
    start_fresh();
    // With no keys, reading the answer throws KeyboardScriptEnded before the line is blanked, so
    // the question can still be inspected.
    script(Keys());
    EXPECT_FALSE(run_until_keys_end([] { ask_yes_no("Wollen Sie alle Ebenen löschen? (J/N):"_cp); }));
    EXPECT_EQ(screen_text(25, 3, 38), "Wollen Sie alle Ebenen löschen? (J/N):");
    EXPECT_TRUE(range_has_colours(25, 3, 70, RED_ON_CYAN)) << screen_dump();
}

}  // namespace
