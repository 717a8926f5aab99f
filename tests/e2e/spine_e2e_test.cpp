// TIRK as the user meets it: the built program in a real terminal emulator
// at 80x25, driven by keys, read back as characters and colours.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "e2e/support/terminal_session.h"

namespace {

// Each pair is foreground, then background, in DOS colour numbers: 0 black, 3 cyan, 4 red. TITLE,
// MENU and MESSAGE hold the same pair, so a colour check cannot tell these three apart; the text
// at the place has to.
constexpr DosColours TITLE{0, 3};
constexpr DosColours LABEL{7, 0};
constexpr DosColours MENU{0, 3};
constexpr DosColours HIGHLIGHT{15, 4};
constexpr DosColours QUESTION{4, 3};
constexpr DosColours MESSAGE{0, 3};
constexpr const char* EXIT_QUESTION = "Wollen Sie das Programm wirklich beenden? (J/N):";
// Rows and columns count from 1. The eight items fill rows 3 to 10, and an item of 24 cells from
// column 57 ends at column 80, the right edge.
constexpr int MAIN_MENU_ROW = 3;
constexpr int MAIN_MENU_COLUMN = 57;
constexpr int MAIN_MENU_ITEMS = 8;

// Takes a string, not a char, because a frame character such as ─ is several bytes long in UTF-8.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

bool range_has(const ScreenImage& image, int row, int column, int length, DosColours colours) {
    return image.has_colours(row, column, length, colours);
}

// The row of the main menu's highlighted item, or 0 when none is.
int highlighted_row(const ScreenImage& image) {
    // A row counts only when all 24 cells have the highlight colours, so a half-painted item is
    // passed over. Since rows start at 1, 0 is free to mean none.
    for (int r = MAIN_MENU_ROW; r < MAIN_MENU_ROW + MAIN_MENU_ITEMS; ++r)
        if (range_has(image, r, MAIN_MENU_COLUMN, 24, HIGHLIGHT)) return r;
    return 0;
}

// Googletest builds a new object of this fixture for each test, so no test sees the data directory
// or the terminal session of another.
class Tirk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(data_dir_.empty()); }
    void TearDown() override { remove_tree(data_dir_); }

    // Starts TIRK and waits until its first screen is complete.
    void start(const std::vector<std::string>& env = {}) {
        std::vector<std::string> all = {"TIRK_TEXT=" + data_dir_ + "/"};
        all.insert(all.end(), env.begin(), env.end());
        ASSERT_TRUE(term_.start(TIRK_BINARY, all));
        ASSERT_TRUE(wait_for_main_menu());
    }

    ::testing::AssertionResult wait_for_main_menu() {
        // Title, bottom line and highlight must all be there in one image, so a half-drawn screen
        // does not pass. The banner shares row 25 with the exit question and the messages, so this
        // wait fits only while none of them has replaced it.
        return term_.wait_until(
            [](const ScreenImage& image) {
                return image.text(1, 17, 9) == "D A C H V" && image.text(25, 3, 16) == "TIRK Version 1.0" &&
                       highlighted_row(image) != 0;
            },
            "the start screen with the main menu");
    }

    ::testing::AssertionResult wait_for_highlight(int row) {
        return term_.wait_until([row](const ScreenImage& image) { return highlighted_row(image) == row; },
                                "the highlight on row " + std::to_string(row));
    }

    ::testing::AssertionResult wait_for_question() {
        return term_.wait_until(
            [](const ScreenImage& image) {
                // The question is 48 characters long and fills columns 3 to 50. Checking its
                // colours as well waits until the text is not only written but painted.
                return image.text(25, 3, 48) == EXIT_QUESTION && range_has(image, 25, 3, 48, QUESTION);
            },
            "the exit question in red on cyan");
    }

    // Answers the exit question with J and checks the orderly end.
    void end_with_yes() {
        // Needs the main menu waiting for a key. The answer is sent only once the question stands,
        // so that J is not taken by the menu as a key that is no command. The output must match
        // exactly: nothing but the farewell line may be left on the terminal.
        term_.send_keys({"F8"});
        ASSERT_TRUE(wait_for_question());
        term_.send_text("J");
        ASSERT_TRUE(term_.wait_for_exit());
        EXPECT_EQ(term_.exit_status(), 0);
        EXPECT_EQ(term_.output_after_exit(), "Programm beendet!\n");
        EXPECT_TRUE(term_.terminal_restored());
    }

    std::string data_dir_ = make_scratch_dir("data");
    TerminalSession term_;
};

TEST_F(Tirk, ShowsTheStartScreenWithItsCharactersAndColours) {
    start();
    // One capture serves all the text and colour checks below, so they speak of the same moment.
    ScreenImage s = term_.capture();
    SCOPED_TRACE(s.dump());
    EXPECT_EQ(s.text(1, 17, 45), "D A C H V O L U M E N  -  B E R E C H N U N G");
    EXPECT_TRUE(range_has(s, 1, 1, 80, TITLE));

    // Lengths are in cells, not bytes: a corner, 52 lines and a corner make 54. The sides then run
    // from row 4 to 22, between the corner rows 3 and 23.
    EXPECT_EQ(s.text(3, 1, 54), "┌" + repeated("─", 52) + "┐");
    EXPECT_EQ(s.text(23, 1, 54), "└" + repeated("─", 52) + "┘");
    for (int row = 4; row <= 22; ++row) {
        EXPECT_EQ(s.text(row, 1, 1), "│") << "row " << row;
        EXPECT_EQ(s.text(row, 54, 1), "│") << "row " << row;
    }
    EXPECT_TRUE(range_has(s, 3, 1, 54, LABEL));

    EXPECT_EQ(s.text(4, 4, 10), "ECKPUNKT: ");
    EXPECT_EQ(s.text(6, 4, 12), "============");
    EXPECT_EQ(s.text(9, 4, 48), repeated("_", 48));
    EXPECT_EQ(s.text(12, 4, 35), "DACH-GRUNDFLÄCHE: HÖHE Z: ____.__ m");
    EXPECT_TRUE(range_has(s, 12, 4, 35, LABEL));
    EXPECT_EQ(s.text(15, 4, 47), "DACH-EBENE: Nummer: ___   FLÄCHE: _______.__ m2");
    EXPECT_EQ(s.text(20, 4, 48), "DACH-VOLUMEN  +  RAUM-VOLUMEN  =  GESAMT-VOLUMEN");
    // The total's field lies right under its heading: GESAMT-VOLUMEN begins 34 cells after column
    // 4, at column 38, and both end at column 51.
    EXPECT_EQ(s.text(21, 38, 14), "________.__ m3");

    EXPECT_EQ(s.text(3, 57, 24), " ECKPUNKT            F1 ");
    EXPECT_TRUE(range_has(s, 3, 57, 24, HIGHLIGHT));
    EXPECT_EQ(s.text(4, 57, 24), " DACHEBENE           F2 ");
    EXPECT_TRUE(range_has(s, 4, 57, 24, MENU));
    EXPECT_EQ(s.text(10, 57, 24), " ENDE          <ESC> F8 ");
    EXPECT_TRUE(range_has(s, 10, 57, 24, MENU));

    // The 75-character banner from column 3 to 77, black on cyan, on the
    // message line, whose blanks are cyan too.
    EXPECT_EQ(s.text(25, 3, 16), "TIRK Version 1.0");
    EXPECT_NE(s.text(25, 77, 1), " ");
    EXPECT_EQ(s.text(25, 78, 3), "   ");
    EXPECT_TRUE(range_has(s, 25, 3, 75, MESSAGE));
    // Only the background is compared, since a blank cell shows no foreground.
    EXPECT_EQ(dos_colours_of(s.cell(25, 1)).bg, 3);

    // These are tmux formats, asked because the captured characters and colours do not tell either
    // state.
    EXPECT_EQ(term_.pane_format("#{alternate_on} #{cursor_flag}"), "1 0") << "full screen, cursor hidden";
}

// The highlight goes from row 3 to 4, back to 3, up over the top to 10 and down over the end to 3.
// Each move is awaited before the next key, so a wrong step is caught where it happens.
TEST_F(Tirk, MovesTheMenuHighlightWithWrapAround) {
    start();
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(4));
    EXPECT_TRUE(range_has(term_.capture(), 3, 57, 24, MENU));
    term_.send_keys({"Up"});
    ASSERT_TRUE(wait_for_highlight(3));
    term_.send_keys({"Up"});
    ASSERT_TRUE(wait_for_highlight(10));
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(3));
}

TEST_F(Tirk, KeepsTheMenuWorkingAfterAKeyThatIsNoCommand) {
    start();
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(4));
    // "Unzulässige Eingabe." is written and at once replaced, then the main
    // menu waits again with its highlight where it was.
    term_.send_text("x");
    // Keys are taken in order, so the highlight on row 5 also shows that the ones before it were
    // read. Had one of them put the highlight back to the first item, the last Down would reach
    // row 4 only.
    term_.send_keys({"F9", "Left", "Home", "F12", "Tab"});
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(5));
    // "Unzulässige Eingabe." is 20 characters long, so blanks from column 3 to 22 show that none
    // of it is left.
    EXPECT_EQ(term_.capture().text(25, 3, 20), repeated(" ", 20));
}

TEST_F(Tirk, AsksBeforeEndingAndReturnsOnNo) {
    start();
    term_.send_keys({"F8"});
    ASSERT_TRUE(wait_for_question());
    EXPECT_EQ(highlighted_row(term_.capture()), 10);
    term_.send_text("N");
    ASSERT_TRUE(term_.wait_for_text_gone(EXIT_QUESTION, 25));
    term_.send_keys({"Down"});
    // F8 moved the highlight to row 10 and N left it there, so Down wraps round to row 3.
    ASSERT_TRUE(wait_for_highlight(3));
    EXPECT_FALSE(term_.exited());
    end_with_yes();
}

TEST_F(Tirk, EndsOnYesWithStatusZeroAndARestoredTerminal) {
    start();
    end_with_yes();
}

// Esc alone is the Esc key: the short delay it is taken after is the
// presenter's test; the time it takes is the benchmark's.
TEST_F(Tirk, TakesEscAlone) {
    start();
    term_.send_keys({"Escape"});
    ASSERT_TRUE(wait_for_question());
    // The small letter is accepted like the capital J that end_with_yes() sends.
    term_.send_text("j");
    ASSERT_TRUE(term_.wait_for_exit());
    EXPECT_EQ(term_.exit_status(), 0);
}

struct SignalCase {
    int signal_number;
    const char* name;
};

class TirkSignals : public Tirk, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(TirkSignals, RestoreTheTerminalAndEndTheProgram) {
    start();
    term_.send_signal(GetParam().signal_number);
    ASSERT_TRUE(term_.wait_for_exit());
    // The shell's way of reporting a signal: SIGTERM, number 15, gives 143. Unlike the end by
    // menu, this one prints no farewell line.
    EXPECT_EQ(term_.exit_status(), 128 + GetParam().signal_number);
    EXPECT_TRUE(term_.terminal_restored());
    EXPECT_EQ(term_.output_after_exit(), "");
}

// The last argument names each case after its signal, so a failure reads SIGTERM instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Terminating, TirkSignals,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"},
                                           SignalCase{SIGINT, "SIGINT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tirk, EndsOnCtrlCLikeOnSigint) {
    start();
    term_.send_keys({"C-c"});
    ASSERT_TRUE(term_.wait_for_exit());
    EXPECT_EQ(term_.exit_status(), 128 + SIGINT);
    EXPECT_TRUE(term_.terminal_restored());
}

TEST_F(Tirk, ShowsANoticeWhileTheTerminalIsTooSmall) {
    start();
    term_.resize(79, 25);
    // One column short is enough for the notice. It is 66 characters long and still fits on one
    // line of 79.
    ASSERT_TRUE(term_.wait_for_text("Das Fenster ist zu klein: TIRK braucht mindestens 80 × 25 Zeichen.", 1));
    EXPECT_FALSE(term_.capture().contains("ECKPUNKT"));
    // Keys typed meanwhile do not reach the program: once it has read them
    // (two cursor key sequences of three bytes each), a larger window shows
    // the highlight where it was.
    long long before = term_.program_bytes_read();
    term_.send_keys({"Down", "Down"});
    // This must come before the window grows again: keys still unread by then would reach the menu
    // and move the highlight.
    ASSERT_TRUE(term_.wait_for_program_to_read(before, 6));
    term_.resize(80, 24);
    ASSERT_TRUE(term_.wait_for_text("mindestens 80 × 25", 1));
    // Narrower than the notice, it breaks between words.
    term_.resize(60, 20);
    // At 60 columns the 66 characters no longer fit; the first 57 stay on row 1 and the last word
    // goes to row 2.
    ASSERT_TRUE(term_.wait_for_text("Das Fenster ist zu klein: TIRK braucht mindestens 80 × 25", 1));
    ASSERT_TRUE(term_.wait_for_text("Zeichen.", 2));
    term_.resize(100, 30);
    ASSERT_TRUE(wait_for_main_menu());
    // Had the two Down keys counted, the highlight would be on row 5.
    EXPECT_EQ(highlighted_row(term_.capture()), 3);
    term_.resize(80, 25);
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(4));
    ScreenImage s = term_.capture();
    EXPECT_EQ(s.text(1, 17, 45), "D A C H V O L U M E N  -  B E R E C H N U N G") << s.dump();
    EXPECT_EQ(s.text(23, 1, 1), "└") << s.dump();
}

TEST_F(Tirk, SuspendsOnCtrlZAndRepaintsOnResume) {
    start();
    // Moves off the first item, so that the repaint after the stop can be told from a fresh start,
    // which would highlight row 3.
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(4));
    term_.send_keys({"C-z"});
    ASSERT_TRUE(term_.wait_until_stopped());
    EXPECT_TRUE(term_.terminal_restored_while_stopped());
    term_.continue_in_foreground();
    ASSERT_TRUE(term_.wait_until(
        [](const ScreenImage& image) {
            return image.text(1, 17, 9) == "D A C H V" && image.text(23, 1, 1) == "└" && highlighted_row(image) == 4;
        },
        "the whole screen again, the highlight on row 4"));
    term_.send_keys({"Down"});
    ASSERT_TRUE(wait_for_highlight(5));
    end_with_yes();
}

TEST_F(Tirk, DrawsTheFrameWithTheLineDrawingSetWithoutUtf8) {
    start({"LANG=C"});
    ScreenImage s = term_.capture();
    EXPECT_EQ(s.text(3, 1, 3), "┌──") << s.dump();
    EXPECT_EQ(s.text(23, 54, 1), "┘") << s.dump();
    // Umlauts become their plain letters.
    EXPECT_EQ(s.text(12, 4, 35), "DACH-GRUNDFLACHE: HOHE Z: ____.__ m") << s.dump();
    EXPECT_TRUE(range_has(s, 3, 57, 24, HIGHLIGHT));
    end_with_yes();
}

TEST_F(Tirk, RefusesToRunWithoutATerminal) {
    // TERM names a usable type, so the refusal can only come from the missing terminal. The time
    // limit keeps a program that starts anyway from holding up the run.
    ProcessResult r = run_process({TIRK_BINARY}, {"TERM=xterm-256color", "LANG=C.UTF-8", "TIRK_TEXT=" + data_dir_ + "/"},
                                  "", "", Milliseconds(5000));
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timed_out);
    EXPECT_NE(r.exit_status, 0);
    EXPECT_NE(r.err.find("Standardeingabe ist kein Terminal"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(Tirk, RefusesATerminalTypeWithoutFullScreen) {
    struct Case {
        std::vector<std::string> env;
        std::vector<std::string> unset;
        const char* message;
    };
    // A known type without full screen, an unknown type, and no TERM at all. The last needs the
    // unset list, since leaving TERM out of env would not remove it.
    const Case cases[] = {
        {{"TERM=dumb"}, {}, "Mit dem Terminaltyp \"dumb\" (TERM) ist kein Vollbild möglich."},
        {{"TERM=kein-solches-terminal"}, {}, "Terminaltyp \"kein-solches-terminal\""},
        {{}, {"TERM"}, "Die Umgebungsvariable TERM ist nicht gesetzt"},
    };
    for (const Case& c : cases) {
        TerminalSession term;
        ASSERT_TRUE(term.start(TIRK_BINARY, c.env, "", c.unset));
        ASSERT_TRUE(term.wait_for_exit());
        EXPECT_EQ(term.exit_status(), 1) << c.message;
        EXPECT_NE(term.output_after_exit().find(c.message), std::string::npos) << term.output_after_exit();
        EXPECT_TRUE(term.terminal_restored());
    }
}

TEST_F(Tirk, RefusesToRunWhenItsOutputIsNoTerminal) {
    // The shell sends only standard output to the file; input and errors stay on the terminal.
    // With exec TIRK takes the shell's place, so the exit status is its own.
    std::string script = data_dir_ + "/to-file.sh";
    std::ofstream(script) << "#!/bin/sh\nexec " << shell_quoted(TIRK_BINARY) << " > "
                          << shell_quoted(data_dir_ + "/out.txt") << "\n";
    chmod(script.c_str(), 0755);
    ASSERT_TRUE(term_.start(script));
    ASSERT_TRUE(term_.wait_for_exit());
    EXPECT_EQ(term_.exit_status(), 1);
    EXPECT_NE(term_.output_after_exit().find("Standardausgabe ist kein Terminal"), std::string::npos)
        << term_.output_after_exit();
    // The refusal comes before any drawing: not even a control sequence may end up in the file.
    EXPECT_EQ(read_whole_file(data_dir_ + "/out.txt"), "");
    EXPECT_TRUE(term_.terminal_restored());
}

}  // namespace
