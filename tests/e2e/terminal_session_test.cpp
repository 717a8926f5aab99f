// The terminal harness itself, with small shell scripts as programs: a
// harness that misreads the screen would let every end-to-end test pass or
// fail for the wrong reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "e2e/support/terminal_session.h"

namespace {

// Tests declare this before their TerminalSession, so the session is destroyed first and the
// script's directory is removed after it.
struct ScriptDir {
    std::string path = make_scratch_dir("script");
    ~ScriptDir() { remove_tree(path); }
    std::string script(const std::string& name, const std::string& body) {
        std::string file = path + "/" + name;
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before it is made executable and started.
        std::ofstream(file) << "#!/bin/sh\n" << body;
        chmod(file.c_str(), 0755);
        return file;
    }
};

// One capture of a single character and what its cell must hold. fg and bg are terminal colour
// numbers, with -1 for the default; dos is the pair after conversion.
struct SgrCase {
    const char* capture;
    int fg, bg;
    bool bold, reverse;
    DosColours dos;
};

TEST(ScreenImage, ReadsColoursFromTheCaptureEscapes) {
    // Terminal and DOS numbering swap red with blue: 1 becomes 4, 3 becomes 6, 6 becomes 3. Bold
    // adds 8 to a dark foreground, so bold red is 4 + 8 = 12. Reverse leaves fg and bg as they
    // were sent and swaps them only in the DOS pair, so green on black gives {0, 2}.
    const SgrCase cases[] = {
        {"x", -1, -1, false, false, {-1, -1}},
        {"\033[30m\033[46mx", 0, 6, false, false, {0, 3}},          // black on cyan
        {"\033[97m\033[41mx", 15, 1, false, false, {15, 4}},        // bright white on red
        {"\033[1m\033[37m\033[44mx", 7, 4, true, false, {15, 1}},   // bold light grey = bright white
        {"\033[38;5;11m\033[48;5;3mx", 11, 3, false, false, {14, 6}},
        {"\033[31;1mx", 1, -1, true, false, {12, -1}},
        {"\033[31m\033[0mx", -1, -1, false, false, {-1, -1}},
        {"\033[7m\033[32m\033[40mx", 2, 0, false, true, {0, 2}},
    };
    for (const SgrCase& c : cases) {
        ScreenImage image = ScreenImage::parse(c.capture, 1, 3);
        const ScreenCell& cell = image.cell(1, 1);
        SCOPED_TRACE(testing::PrintToString(std::string(c.capture)));
        EXPECT_EQ(cell.ch, "x");
        EXPECT_EQ(cell.fg, c.fg);
        EXPECT_EQ(cell.bg, c.bg);
        EXPECT_EQ(cell.bold, c.bold);
        EXPECT_EQ(cell.reverse, c.reverse);
        EXPECT_EQ(dos_colours_of(cell), c.dos);
    }
}

TEST(ScreenImage, KeepsColoursAcrossLinesAndPadsToTheScreenSize) {
    // Blue is set in the first line and must still hold for the c in the second, where only bold
    // is added. The box line and the umlaut take several bytes but one cell each, so the first row
    // needs just one blank to reach five columns.
    ScreenImage image = ScreenImage::parse("ab\033[34m─ä\n\033[1mc\n", 3, 5);
    EXPECT_EQ(image.rows(), 3);
    EXPECT_EQ(image.columns(), 5);
    EXPECT_EQ(image.row_text(1), "ab─ä ");
    EXPECT_EQ(image.text(1, 3, 2), "─ä");
    EXPECT_EQ(image.cell(2, 1).fg, 4);
    EXPECT_TRUE(image.cell(2, 1).bold);
    EXPECT_EQ(image.row_text(3), "     ");
    // Both ways of switching to the line-drawing set must work, by escape sequence and by
    // shift-out. The final x shows that switching back works too, as in that set it would be a
    // vertical line.
    EXPECT_EQ(ScreenImage::parse("\033(0lqk\033(Bx", 1, 4).row_text(1), "┌─┐x");
    EXPECT_EQ(ScreenImage::parse("\016lqk\017x", 1, 4).row_text(1), "┌─┐x");
}

TEST(ScreenImage, TakesCellsClearedToTheLineEndInTheColoursAtThatEnd) {
    // The first row has two characters on a four-column screen, so cells 3 and 4 are filled in
    // with black on cyan, the colours in force at its end. The new colours come after the line
    // break and must not reach back.
    ScreenImage image = ScreenImage::parse("\033[30m\033[46mab\n\033[37m\033[40mc", 2, 4);
    EXPECT_FALSE(image.cell(1, 2).inferred);
    EXPECT_TRUE(image.cell(1, 3).inferred);
    EXPECT_EQ(dos_colours_of(image.cell(1, 4)), (DosColours{0, 3}));
    EXPECT_TRUE(image.has_colours(1, 1, 4, DosColours{0, 3}));
    EXPECT_FALSE(image.has_colours(1, 1, 4, DosColours{7, 3}));  // a and b are black
    EXPECT_FALSE(image.has_colours(1, 1, 5, DosColours{0, 3}));  // beyond the screen: no colours
    EXPECT_TRUE(image.has_colours(2, 1, 4, DosColours{7, 0}));
}

TEST(TerminalSession, RunsAProgramAt80x25AndReadsItsScreen) {
    ScriptDir dir;
    // The script reports its own environment and size, with stty giving rows before columns. Its
    // read keeps it alive until the screen has been checked, and 7 is a status that no ordinary
    // success or failure would give by chance.
    std::string program = dir.script("show.sh",
                                     "printf '%s %s %s\\n' \"$TERM\" \"$LANG\" \"$(stty size)\"\n"
                                     "printf '\\033[1;31m\\033[44mRot auf Blau\\033[0m Grüße\\n'\n"
                                     "read line\n"
                                     "echo \"gelesen: $line\"\n"
                                     "exit 7\n");
    TerminalSession term;
    ASSERT_TRUE(term.start(program));
    ASSERT_TRUE(term.wait_for_text("xterm-256color C.UTF-8 25 80", 1));
    ASSERT_TRUE(term.wait_for_text("Grüße", 2));
    EXPECT_EQ(term.capture().text(2, 1, 12), "Rot auf Blau");
    // Bold red is 12 and blue is 1 in DOS numbers. Column 14 is the G after the reset, back in
    // default colours.
    EXPECT_EQ(term.dos_colours(2, 1), (DosColours{12, 1}));
    EXPECT_EQ(term.dos_colours(2, 14), (DosColours{-1, -1}));
    term.send_text("hallo ä");
    term.send_keys({"Enter"});
    ASSERT_TRUE(term.wait_for_exit());
    EXPECT_EQ(term.exit_status(), 7);
    EXPECT_NE(term.output_after_exit().find("gelesen: hallo ä\n"), std::string::npos) << term.output_after_exit();
    EXPECT_TRUE(term.terminal_restored());
}

TEST(TerminalSession, NoticesATerminalLeftInFullScreenModeWithoutEcho) {
    ScriptDir dir;
    // Ends normally but leaves echo and line input off, the alternate screen on and the cursor
    // hidden, so a clean exit status alone must not pass for a restored terminal.
    std::string program = dir.script("careless.sh", "stty -echo -icanon\nprintf '\\033[?1049h\\033[?25l'\n");
    TerminalSession term;
    ASSERT_TRUE(term.start(program));
    ASSERT_TRUE(term.wait_for_exit());
    EXPECT_EQ(term.exit_status(), 0);
    ::testing::AssertionResult restored = term.terminal_restored();
    EXPECT_FALSE(restored);
    // The message is checked as well, so that a refusal for some unrelated reason does not pass.
    EXPECT_NE(std::string(restored.message()).find("stty"), std::string::npos) << restored.message();
    EXPECT_NE(std::string(restored.message()).find("1 0 0"), std::string::npos) << restored.message();
}

TEST(TerminalSession, ReportsTheSignalThatEndedTheProgramAndFollowsAResize) {
    ScriptDir dir;
    // exec puts sleep in the place of the shell, so the signal hits the very process whose end is
    // reported.
    std::string program = dir.script("wait.sh", "echo bereit\nexec sleep 60\n");
    TerminalSession term;
    ASSERT_TRUE(term.start(program));
    ASSERT_TRUE(term.wait_for_text("bereit", 1));
    term.resize(60, 20);
    EXPECT_EQ(term.pane_format("#{pane_width}x#{pane_height}"), "60x20");
    EXPECT_EQ(term.capture().columns(), 60);
    term.send_signal(SIGTERM);
    ASSERT_TRUE(term.wait_for_exit());
    // A death by signal is reported as a shell does it, 128 plus the signal number: 143 for
    // SIGTERM.
    EXPECT_EQ(term.exit_status(), 128 + SIGTERM);
}

TEST(TerminalSession, StopsAndContinuesAProgramLikeAnInteractiveShell) {
    ScriptDir dir;
    // The shell restores the stty settings of a stopped job itself; what the
    // program must undo before it stops is what the shell cannot know, such
    // as the alternate screen.
    std::string program = dir.script("stop.sh",
                                     "echo vorher\nprintf '\\033[?1049h'\nkill -TSTP $$\n"
                                     "printf '\\033[?1049l'\necho nachher\n");
    TerminalSession term;
    ASSERT_TRUE(term.start(program));
    // Continuing must wait for the stop; sent earlier, it could come before the script has stopped
    // itself and leave it stopped.
    ASSERT_TRUE(term.wait_until_stopped());
    EXPECT_FALSE(term.exited());
    EXPECT_FALSE(term.terminal_restored_while_stopped());  // the alternate screen is still on
    term.continue_in_foreground();
    ASSERT_TRUE(term.wait_for_exit());
    EXPECT_EQ(term.exit_status(), 0);
    // Text written before the alternate screen was switched on must reappear once it is off, and
    // nothing else may be added.
    EXPECT_EQ(term.output_after_exit(), "vorher\nnachher\n");
    EXPECT_TRUE(term.terminal_restored());
}

TEST(RunProcess, GivesOutputErrorsStatusAndKillsAtTheDeadline) {
    // cat ends only when its input does, so this also shows that the input is closed after the
    // last byte. Output and errors must arrive separately.
    ProcessResult r = run_process({"/bin/sh", "-c", "cat; echo fehler >&2; exit 3"}, {"PATH=/usr/bin:/bin"}, "eingabe");
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.out, "eingabe");
    EXPECT_EQ(r.err, "fehler\n");
    EXPECT_EQ(r.exit_status, 3);
    // The limit of 200 ms is far below the ten seconds of sleep, so only the kill can end it,
    // giving 128 + 9 = 137.
    ProcessResult slow = run_process({"/bin/sleep", "10"}, {}, "", "", Milliseconds(200));
    EXPECT_TRUE(slow.timed_out);
    EXPECT_EQ(slow.exit_status, 128 + SIGKILL);
}

}  // namespace
