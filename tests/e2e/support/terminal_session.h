// A built program in a real terminal emulator: a private tmux server per
// session, a window of exactly 80x25 (unless asked otherwise), TERM set to
// xterm-256color and a UTF-8 locale. The tests type keys, wait for the screen
// to show what they expect (polling with a deadline, never sleeping blindly)
// and read characters and colours back.
//
//     TerminalSession term;
//     term.start(TIRK_BINARY, {"TIRK_TEXT=" + dir + "/"});
//     ASSERT_TRUE(term.wait_for_text("ECKPUNKT", 3));
//     term.send_keys({"Down"});
//     EXPECT_EQ(term.dos_colours(4, 58), (DosColours{15, 4}));
//     term.send_keys({"F8"});  term.send_text("J");
//     ASSERT_TRUE(term.wait_for_exit());
//     EXPECT_EQ(term.exit_status(), 0);
//     EXPECT_TRUE(term.terminal_restored());
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/support/process_run.h"

// One character cell as the terminal shows it. Colours are the terminal's
// colour numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8 to 15 their bright forms, up to 255), -1 the
// terminal's default colour.
struct ScreenCell {
    std::string ch = " ";  // UTF-8
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool inferred = false;  // cleared to the line's end: tmux reports no cell
};

// Colours in the numbering of the program (0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, 8 to 15 bright): what the user
// sees, with bold counted as bright and reverse video applied.
struct DosColours {
    int fg;
    int bg;
    bool operator==(const DosColours&) const = default;
};
DosColours dos_colours_of(const ScreenCell& cell);
std::ostream& operator<<(std::ostream& out, const DosColours& colours);

// The screen as captured once: rows of cells, 1-based access.
class ScreenImage {
public:
    int rows() const { return static_cast<int>(cells_.size()); }
    int columns() const { return cells_.empty() ? 0 : static_cast<int>(cells_[0].size()); }
    const ScreenCell& cell(int row, int column) const;  // a blank default cell outside
    std::string row_text(int row) const;                 // whole row, UTF-8, trailing blanks kept
    std::string text(int row, int column, int length) const;
    bool contains(const std::string& text) const;
    // Whether the cells of the range show these colours: the background,
    // and the text colour of every cell that is not a blank (a blank shows
    // no text colour, and terminals keep none for cleared cells).
    bool has_colours(int row, int column, int length, DosColours colours) const;
    std::string dump() const;  // numbered rows, for failure messages

    // From the output of `capture-pane -p -e`, padded to the given size.
    static ScreenImage parse(const std::string& capture, int rows, int columns);

private:
    std::vector<std::vector<ScreenCell>> cells_;
};

class TerminalSession {
public:
    explicit TerminalSession(int columns = 80, int rows = 25);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Starts the binary in the terminal. The environment holds only
    // TERM=xterm-256color, LANG=C.UTF-8, PATH, HOME (a scratch directory) and
    // sanitizer options, then `env` ("NAME=value", replacing an entry of the
    // same name); the names in unset_env are left out altogether. An empty
    // working_dir means the session's scratch directory.
    ::testing::AssertionResult start(const std::string& binary, const std::vector<std::string>& env = {},
                                     const std::string& working_dir = "",
                                     const std::vector<std::string>& unset_env = {});

    // tmux key names: "F1", "Down", "Up", "Enter", "Escape", "BSpace", "C-z",
    // "S-F1", "PPage", "NPage", "Home", "End", "IC", "DC", "Tab".
    void send_keys(const std::vector<std::string>& key_names);
    // Text typed as it stands (UTF-8).
    void send_text(const std::string& utf8);
    // Resizes the terminal window.
    void resize(int columns, int rows);
    // Sends a signal to the program itself (not to the shell around it).
    void send_signal(int signal_number);
    // Closes the terminal as closing the emulator's window does: the pane and
    // the shell in it go, the program loses its terminal, and nothing records
    // its end. wait_until_gone waits for that end.
    void close_pane();
    ::testing::AssertionResult wait_until_gone(Milliseconds timeout = Milliseconds(5000)) const;
    pid_t program_pid() const { return program_pid_; }

    ScreenImage capture() const;
    std::string row(int row) const { return capture().row_text(row); }
    ScreenCell cell(int row, int column) const { return capture().cell(row, column); }
    DosColours dos_colours(int row, int column) const { return dos_colours_of(cell(row, column)); }
    std::string dump() const { return capture().dump(); }

    // Waits until the text stands on the row (1-based) or, with row 0,
    // anywhere on the screen. On failure the message holds the whole screen.
    ::testing::AssertionResult wait_for_text(const std::string& text, int row = 0,
                                             Milliseconds timeout = Milliseconds(5000)) const;
    ::testing::AssertionResult wait_for_text_gone(const std::string& text, int row = 0,
                                                  Milliseconds timeout = Milliseconds(5000)) const;
    // Waits until the condition holds on a captured screen.
    ::testing::AssertionResult wait_until(const std::function<bool(const ScreenImage&)>& condition,
                                          const std::string& what, Milliseconds timeout = Milliseconds(5000)) const;

    // The bytes the program has read so far, from its terminal and from files
    // (the kernel's count in /proc); -1 when it cannot be read.
    long long program_bytes_read() const;
    // Waits until the program has read at least `count` bytes more than
    // `before` (a value of program_bytes_read): evidence that keys sent after
    // `before` have reached it.
    ::testing::AssertionResult wait_for_program_to_read(long long before, long long count,
                                                        Milliseconds timeout = Milliseconds(5000)) const;

    // Waits until the program has ended.
    ::testing::AssertionResult wait_for_exit(Milliseconds timeout = Milliseconds(5000));
    bool exited() const;
    // After wait_for_exit: the exit status (128 + signal when a signal ended it).
    int exit_status() const { return exit_status_; }
    // After wait_for_exit: what stands on the terminal's normal screen, that
    // is what the program wrote after leaving the full-screen mode; rows
    // without trailing blanks, empty rows at the end left out.
    std::string output_after_exit() const;
    // After wait_for_exit: whether the terminal was left as it was found:
    // the same stty settings as before the start, the alternate screen off,
    // the cursor visible, the cursor keys in normal mode.
    ::testing::AssertionResult terminal_restored() const;

    // Job control as in an interactive shell (the program runs under
    // bash -i): Ctrl-Z ("C-z") stops the program; the number of times it was
    // stopped so far; waiting for the count to reach a value; whether the
    // terminal, looked at while the program is stopped, is as before (the
    // shell itself puts back the stty settings of a stopped job, so this
    // tells mostly whether the program left the full-screen mode);
    // continuing the stopped program in the foreground.
    int stops() const;
    ::testing::AssertionResult wait_until_stopped(int count = 1, Milliseconds timeout = Milliseconds(5000)) const;
    ::testing::AssertionResult terminal_restored_while_stopped() const;
    void continue_in_foreground();

    // A tmux format ("#{alternate_on}") evaluated for the pane.
    std::string pane_format(const std::string& format) const;

private:
    std::vector<std::string> tmux_command(const std::vector<std::string>& arguments) const;
    ProcessResult tmux(const std::vector<std::string>& arguments) const;
    ::testing::AssertionResult terminal_as_before(const std::string& record) const;

    int columns_, rows_;
    std::string socket_;
    std::string scratch_dir_;
    pid_t program_pid_ = -1;
    int exit_status_ = -1;
    bool server_started_ = false;
};
