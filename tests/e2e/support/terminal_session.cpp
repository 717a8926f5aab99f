/*
 * Runs a program inside a private tmux server and lets a test type into it, look at its screen and
 * follow how it stops and ends. The start writes a wrapper script that leaves small record files
 * in the scratch directory, and the waits poll those files, /proc or a fresh capture until a
 * deadline. A capture is tmux's text with colour escapes, which the parser turns into a grid of
 * cells that the tests query in the program's own colour numbers. The start has to succeed before
 * keys, signals or waits mean anything, and the destructor ends server and program before it
 * removes the records.
 */
#include "e2e/support/terminal_session.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// The same name serves for all sessions, because each one talks to a server of its own through its
// own socket.
constexpr const char* SESSION = "tirk";
// Longer than the 2 ms pause of the waits on record files, since wait_until starts a tmux client
// for each look at the screen.
constexpr Milliseconds POLL_INTERVAL(10);

// Runs the program under test as an interactive shell does (it is one:
// bash -i, whose job notices, unlike dash's, can be sent elsewhere): with job
// control, so that the program is the terminal's foreground process group and
// Ctrl-Z stops it. It records the stty settings before the program, while it
// is stopped and after it, the program's own pid (the inner shell writes its
// pid and becomes the program) and its exit status. A stopped program is
// continued in the foreground when the test writes a line into the fifo
// "continue". The shell's own job notices go nowhere, and it outlives a
// program ended by Ctrl-C. The shell then stays, so that the pane and its
// screen survive the program.
constexpr const char* WRAPPER_SCRIPT = R"sh(#!/bin/bash
records=$1
shift
set +o history
set -m
trap : INT QUIT
exec 3>&2 4>&1 2>/dev/null >/dev/null
stty -g > "$records/stty-before"
sh -c 'echo $$ > "$0/pid.new" && mv "$0/pid.new" "$0/pid" && exec "$@"' "$records" "$@" 2>&3 >&4 3>&- 4>&-
status=$?
while kill -0 "$(cat "$records/pid")"; do
    stty -g > "$records/stty-stopped"
    echo stopped >> "$records/stops"
    read line < "$records/continue"
    fg
    status=$?
done
stty -g > "$records/stty-after"
echo $status > "$records/status.new" && mv "$records/status.new" "$records/status"
exec sleep 100000
)sh";

// run_process takes a path and does not search for it, so the search through PATH happens here.
// The first executable match wins, as in a shell.
std::string find_tmux() {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::stringstream list(dirs);
    std::string dir;
    while (std::getline(list, dir, ':')) {
        std::string candidate = dir + "/tmux";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "/usr/bin/tmux";
}

// Room for tmux's "/tmux-UID/" and the socket name in the 108 bytes of a
// socket's path.
constexpr std::size_t LONGEST_SOCKET_DIR = 60;

// The tmux client and server run in a UTF-8 locale and outside any tmux the
// tests themselves may run in. The socket goes into the session's scratch
// directory, removed with it, where its path is short enough.
std::vector<std::string> tmux_environment(const std::string& socket_dir) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string e = *entry;
        // The prefix TMUX covers TMUX_TMPDIR as well, so a socket directory set outside cannot get
        // in the way of the one added below. LANG is matched with its '=', which leaves LANGUAGE
        // in.
        if (e.rfind("TMUX", 0) == 0 || e.rfind("LC_", 0) == 0 || e.rfind("LANG=", 0) == 0) continue;
        env.push_back(e);
    }
    env.push_back("LC_ALL=C.UTF-8");
    // At the limit, 60 bytes of directory, 11 of "/tmux-1000/" and 16 of "tirk-e2e-12345-0" make
    // 87, well under 108. With a longer directory tmux falls back to its default place, where the
    // socket name still keeps the servers apart. Client and server must agree on the place, so
    // every command has to pass the same directory.
    if (!socket_dir.empty() && socket_dir.size() <= LONGEST_SOCKET_DIR) env.push_back("TMUX_TMPDIR=" + socket_dir);
    return env;
}

// Running or stopped, not ended: an ended process whose parent is gone
// can stay a zombie for a while where nothing reaps orphans.
bool process_running(pid_t pid) {
    std::string stat = read_whole_file("/proc/" + std::to_string(pid) + "/stat");
    // The line reads like "4711 (name) T 1 ...", and the name may itself hold blanks and brackets.
    // Only the last ')' surely ends it; the state letter stands two characters further on. Text
    // without a ')' counts as not running.
    std::size_t end_of_name = stat.rfind(')');
    return end_of_name != std::string::npos && end_of_name + 2 < stat.size() && stat[end_of_name + 2] != 'Z';
}

// An entry without '=' is returned whole, because substr then runs to the end.
std::string entry_name(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Replaces the entry of the same name where it stands or appends a new one, so that a later
// setting wins and no name is added twice.
void set_entry(std::vector<std::string>& env, const std::string& entry) {
    std::string name = entry_name(entry);
    for (std::string& e : env)
        if (entry_name(e) == name) {
            e = entry;
            return;
        }
    env.push_back(entry);
}

// Tabs are kept; only blanks and line ends go.
std::string trim_right(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// ---- Reading tmux's capture with its colour escapes ----

struct Attributes {
    // -1 is the terminal's default colour, as in ScreenCell.
    int fg = -1, bg = -1;
    bool bold = false, reverse = false;
};

// Applies one SGR sequence's parameters.
void apply_sgr(const std::vector<int>& params, Attributes& a) {
    // "ESC[m" without parameters means the same as "ESC[0m".
    if (params.empty()) {
        a = Attributes{};
        return;
    }
    // Parameters work from left to right, so "1;0" ends up not bold and "0;1" bold. The loop
    // counts by index because the extended colours take up several parameters.
    for (std::size_t i = 0; i < params.size(); ++i) {
        int p = params[i];
        if (p == 0) a = Attributes{};
        else if (p == 1) a.bold = true;
        else if (p == 22) a.bold = false;
        else if (p == 7) a.reverse = true;
        else if (p == 27) a.reverse = false;
        else if (p >= 30 && p <= 37) a.fg = p - 30;
        else if (p == 39) a.fg = -1;
        else if (p >= 40 && p <= 47) a.bg = p - 40;
        else if (p == 49) a.bg = -1;
        else if (p >= 90 && p <= 97) a.fg = p - 90 + 8;
        else if (p >= 100 && p <= 107) a.bg = p - 100 + 8;
        else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? a.fg : a.bg) = params[i + 2];
            // Steps over the 5 and the colour number. Without it, "38;5;1" would set colour 1 and
            // then read the 1 again as bold.
            i += 2;
        } else if ((p == 38 || p == 48) && i + 4 < params.size() && params[i + 1] == 2) {
            (p == 38 ? a.fg : a.bg) = 256;  // true colour: not one of ours
            // Steps over the 2 and the three components. The 256 lies above the range that
            // dos_colours_of translates, so such a colour comes out as -1 and matches none of the
            // program's colours.
            i += 4;
        }
    }
}

// The line-drawing set's letters as the Unicode characters they show.
std::string line_drawing(char c) {
    // Characters without an entry stay as they are, so blanks inside a frame pass through.
    switch (c) {
        case 'j': return "┘";
        case 'k': return "┐";
        case 'l': return "┌";
        case 'm': return "└";
        case 'n': return "┼";
        case 'q': return "─";
        case 't': return "├";
        case 'u': return "┤";
        case 'v': return "┴";
        case 'w': return "┬";
        case 'x': return "│";
        case 'a': return "▒";
        case '0': return "█";
        default: return std::string(1, c);
    }
}

// Colours of the terminal in the program's numbering: the program's colour
// numbers count blue as 1 and red as 4, the terminal's the other way round.
constexpr int TERMINAL_TO_DOS[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// Translates first, then brightens, then reverses. A bold cell with text 7 on background 4 becomes
// {15, 1}; with reverse video as well it becomes {1, 15}.
DosColours dos_colours_of(const ScreenCell& cell) {
    auto to_dos = [](int colour) {
        // The default colour and the numbers above 15 have no counterpart in the program's
        // numbering.
        if (colour < 0 || colour > 15) return -1;
        // The lower three bits pick the hue and bit 8 carries the brightness over: 12 gives entry
        // 4, which is 1, plus 8, so 9.
        return TERMINAL_TO_DOS[colour & 7] + (colour & 8);
    };
    int fg = to_dos(cell.fg);
    int bg = to_dos(cell.bg);
    // A colour that is already bright stays as it is, and so does the default's -1.
    if (cell.bold && fg >= 0 && fg < 8) fg += 8;
    // Comes after the brightening, because bold belongs to the text colour, which reverse video
    // then shows as the background.
    if (cell.reverse) std::swap(fg, bg);
    return DosColours{fg, bg};
}

// GoogleTest prints colours with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const DosColours& colours) {
    return out << "{fg " << colours.fg << ", bg " << colours.bg << "}";
}

const ScreenCell& ScreenImage::cell(int row, int column) const {
    // Static, because the function returns a reference and this cell must outlive the call.
    // References to real cells last only as long as the image.
    static const ScreenCell outside;
    if (row < 1 || row > rows() || column < 1 || column > columns()) return outside;
    return cells_[row - 1][column - 1];
}

// Positions in the result are bytes, not columns: a frame character takes one cell but three
// bytes.
std::string ScreenImage::row_text(int row) const {
    std::string text;
    for (int c = 1; c <= columns(); ++c) text += cell(row, c).ch;
    return text;
}

// Cells outside the screen read as blanks, so text(1, 79, 4) on 80 columns gives two real cells
// and two blanks.
std::string ScreenImage::text(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) text += cell(row, c).ch;
    return text;
}

// Compares the colours as seen, after bold and reverse video. An empty range matches any colours.
bool ScreenImage::has_colours(int row, int column, int length, DosColours colours) const {
    for (int c = column; c < column + length; ++c) {
        const ScreenCell& cell = this->cell(row, c);
        DosColours seen = dos_colours_of(cell);
        if (seen.bg != colours.bg) return false;
        if (cell.ch != " " && seen.fg != colours.fg) return false;
    }
    return true;
}

// Looks at each row by itself, so text that wraps onto the next row is not found.
bool ScreenImage::contains(const std::string& text) const {
    for (int r = 1; r <= rows(); ++r)
        if (row_text(r).find(text) != std::string::npos) return true;
    return false;
}

std::string ScreenImage::dump() const {
    std::ostringstream out;
    out << "screen " << columns() << "x" << rows() << ":\n";
    for (int r = 1; r <= rows(); ++r) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d", r);
        out << number << " |" << row_text(r) << "|\n";
    }
    return out.str();
}

// Walks through the capture byte by byte, with escapes changing the current state and characters
// becoming cells in it. With 4 columns, "ESC[44mAB" and a line end give A and B on background 4
// and then two inferred blanks on background 4.
ScreenImage ScreenImage::parse(const std::string& capture, int rows, int columns) {
    ScreenImage image;
    // Colours and character set live outside the line, because an escape holds until the next one
    // changes it, across line ends too.
    Attributes a;
    bool line_set = false;
    std::vector<ScreenCell> line;
    // tmux leaves out the cells after a line's last character that were
    // cleared to the end of the line; they are blanks in the colours that
    // stood at that end.
    auto end_line = [&] {
        ScreenCell cleared;
        cleared.fg = a.fg;
        cleared.bg = a.bg;
        cleared.bold = a.bold;
        cleared.reverse = a.reverse;
        cleared.inferred = true;
        // Also cuts a row that is too long. Every row must have the same length, since columns()
        // asks only the first one and cell() relies on it.
        line.resize(static_cast<std::size_t>(columns), cleared);
        image.cells_.push_back(line);
        line.clear();
    };
    for (std::size_t i = 0; i < capture.size();) {
        unsigned char c = static_cast<unsigned char>(capture[i]);
        if (c == '\n') {
            end_line();
            ++i;
        } else if (c == 0x1B && i + 1 < capture.size() && capture[i + 1] == '[') {
            // A sequence runs up to its first byte from 0x40 to 0x7E. Only those ending in 'm' set
            // colours; the others are skipped. One cut off by the end of the capture ends the
            // loop.
            std::size_t end = i + 2;
            while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
            if (end < capture.size() && capture[end] == 'm') {
                std::vector<int> params;
                std::stringstream list(capture.substr(i + 2, end - i - 2));
                std::string p;
                while (std::getline(list, p, ';')) params.push_back(p.empty() ? 0 : std::atoi(p.c_str()));
                apply_sgr(params, a);
            }
            i = end + 1;
        } else if (c == 0x1B && i + 2 < capture.size() && capture[i + 1] == '(') {
            // "ESC(0" selects the line-drawing set, and any other letter, such as the usual B,
            // leaves it.
            line_set = capture[i + 2] == '0';
            i += 3;
        } else if (c == 0x0E || c == 0x0F) {  // shift out to the line-drawing set and back
            line_set = c == 0x0E;
            ++i;
        } else if (c == 0x1B) {
            i += 2;
        } else {
            // The first byte of a UTF-8 character tells its length: 0xE2, which begins "─", gives
            // 3. All its bytes go into one cell.
            std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
            ScreenCell cell;
            // Only single bytes are translated, so frame characters that arrive as UTF-8 are kept
            // even while the line-drawing set is on.
            cell.ch = line_set && length == 1 ? line_drawing(static_cast<char>(c)) : capture.substr(i, length);
            cell.fg = a.fg;
            cell.bg = a.bg;
            cell.bold = a.bold;
            cell.reverse = a.reverse;
            line.push_back(cell);
            i += length;
        }
    }
    // A last line without a line end still counts, while a capture that ends with one adds no
    // extra row.
    if (!line.empty()) end_line();
    // Missing rows become default blanks and surplus ones are dropped. An empty capture therefore
    // gives a blank screen of the full size.
    image.cells_.resize(static_cast<std::size_t>(rows), std::vector<ScreenCell>(static_cast<std::size_t>(columns)));
    return image;
}

TerminalSession::TerminalSession(int columns, int rows) : columns_(columns), rows_(rows) {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, the counter the sessions
    // within one process.
    socket_ = "tirk-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    scratch_dir_ = make_scratch_dir("terminal");
}

TerminalSession::~TerminalSession() {
    if (server_started_) tmux({"kill-server"});
    // The server's end hangs up the terminal; a program that ignores that
    // must not outlive its test.
    if (program_pid_ > 0 && !exited()) {
        // The program gets two seconds to end by itself after the hangup before it is killed.
        auto deadline = std::chrono::steady_clock::now() + Milliseconds(2000);
        while (process_running(program_pid_) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(Milliseconds(2));
        if (process_running(program_pid_)) kill(program_pid_, SIGKILL);
    }
    // Last, because exited() above looks for a record in this directory and the server's socket
    // may lie there too.
    remove_tree(scratch_dir_);
}

std::vector<std::string> TerminalSession::tmux_command(const std::vector<std::string>& arguments) const {
    // The socket name selects the session's own server, and /dev/null as the configuration keeps
    // the user's tmux settings out of the tests.
    std::vector<std::string> argv = {find_tmux(), "-u", "-L", socket_, "-f", "/dev/null"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

ProcessResult TerminalSession::tmux(const std::vector<std::string>& arguments) const {
    return run_process(tmux_command(arguments), tmux_environment(scratch_dir_), "", "", Milliseconds(10000));
}

::testing::AssertionResult TerminalSession::start(const std::string& binary, const std::vector<std::string>& env,
                                                  const std::string& working_dir,
                                                  const std::vector<std::string>& unset_env) {
    // With an empty name the paths below would start at the root directory.
    if (scratch_dir_.empty()) return ::testing::AssertionFailure() << "no scratch directory";
    std::string records = scratch_dir_ + "/records";
    std::string home = scratch_dir_ + "/home";
    mkdir(records.c_str(), 0700);
    mkdir(home.c_str(), 0700);
    // Must exist before the wrapper runs: its read blocks on the fifo and so holds a stopped
    // program until the test writes.
    mkfifo((records + "/continue").c_str(), 0600);
    std::string wrapper = scratch_dir_ + "/run-recorded.sh";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before bash reads it.
    std::ofstream(wrapper) << WRAPPER_SCRIPT;

    std::vector<std::string> program_env = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin",
                                            "HOME=" + home};
    for (const std::string& e : inherited_environment({"ASAN_OPTIONS=", "UBSAN_OPTIONS=", "LSAN_OPTIONS="}))
        set_entry(program_env, e);
    // Applied after the defaults and the sanitizer options, so the caller's value wins:
    // "TERM=vt100" replaces the TERM above.
    for (const std::string& e : env) set_entry(program_env, e);
    // Comes last, so a name in unset_env goes even if env has just set it.
    std::erase_if(program_env, [&](const std::string& e) {
        for (const std::string& name : unset_env)
            if (entry_name(e) == name) return true;
        return false;
    });

    // One tmux call carries several commands, separated by ";" arguments. The options come before
    // new-session: without a status line the window has all its rows for the program, and the
    // history limit applies to panes created after it is set. "env -i" clears what the server
    // would otherwise hand on.
    std::vector<std::string> command = {
        "start-server", ";", "set-option", "-g", "status", "off", ";",
        "set-option", "-g", "history-limit", "0", ";",
        "new-session", "-d", "-s", SESSION, "-x", std::to_string(columns_), "-y", std::to_string(rows_),
        "-c", working_dir.empty() ? home : working_dir, "/usr/bin/env", "-i"};
    command.insert(command.end(), program_env.begin(), program_env.end());
    command.insert(command.end(), {"/bin/bash", "--norc", "--noprofile", "-i", wrapper, records, binary});
    ProcessResult result = tmux(command);
    // Set before the result is checked, because a server may be running even when a later command
    // of the call failed, and the destructor has to end it.
    server_started_ = true;
    if (result.exit_status != 0)
        return ::testing::AssertionFailure() << "tmux did not start (status " << result.exit_status
                                             << "): " << result.err;

    std::string pid_file = records + "/pid";
    auto deadline = std::chrono::steady_clock::now() + Milliseconds(5000);
    // The wrapper renames the finished file to this name, so once it exists the pid in it is
    // complete. The program begins only just after that, so its screen may still be empty when
    // start returns.
    while (!file_exists(pid_file)) {
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "the program did not start\n" << dump();
        std::this_thread::sleep_for(Milliseconds(2));
    }
    program_pid_ = std::atoi(read_whole_file(pid_file).c_str());
    return ::testing::AssertionSuccess();
}

void TerminalSession::send_keys(const std::vector<std::string>& key_names) {
    // Without -l tmux looks the words up as key names; send_text passes -l, so there "Enter" types
    // five letters.
    std::vector<std::string> arguments = {"send-keys", "-t", SESSION};
    arguments.insert(arguments.end(), key_names.begin(), key_names.end());
    tmux(arguments);
}

void TerminalSession::send_text(const std::string& utf8) { tmux({"send-keys", "-t", SESSION, "-l", utf8}); }

void TerminalSession::resize(int columns, int rows) {
    tmux({"resize-window", "-t", SESSION, "-x", std::to_string(columns), "-y", std::to_string(rows)});
    // Later captures are cut and padded to this size, so it has to follow the window.
    columns_ = columns;
    rows_ = rows;
}

void TerminalSession::send_signal(int signal_number) {
    // Before a successful start the pid is -1, and kill with -1 would signal every process it may
    // reach.
    if (program_pid_ > 0) kill(program_pid_, signal_number);
}

// The shell dies with the pane and writes no status, so exited() stays false afterwards and the
// end shows only in /proc.
void TerminalSession::close_pane() { tmux({"kill-pane", "-t", SESSION}); }

::testing::AssertionResult TerminalSession::wait_until_gone(Milliseconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (program_pid_ > 0 && process_running(program_pid_)) {
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "the program was still running after " << timeout.count() << " ms";
        std::this_thread::sleep_for(Milliseconds(2));
    }
    return ::testing::AssertionSuccess();
}

ScreenImage TerminalSession::capture() const {
    // -e keeps the colour escapes that parse reads, and -N the blanks at the ends of the lines.
    ProcessResult result = tmux({"capture-pane", "-p", "-e", "-N", "-t", SESSION});
    return ScreenImage::parse(result.out, rows_, columns_);
}

std::string TerminalSession::pane_format(const std::string& format) const {
    return trim_right(tmux({"display-message", "-p", "-t", SESSION, format}).out);
}

::testing::AssertionResult TerminalSession::wait_until(const std::function<bool(const ScreenImage&)>& condition,
                                                       const std::string& what, Milliseconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        ScreenImage image = capture();
        // The condition is checked before the deadline, so it gets at least one look even with a
        // timeout of zero, and a failure shows the very screen that it turned down.
        if (condition(image)) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "waited " << timeout.count() << " ms for " << what << "\n"
                                                 << image.dump();
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

long long TerminalSession::program_bytes_read() const {
    std::string io = read_whole_file("/proc/" + std::to_string(program_pid_) + "/io");
    std::size_t field = io.find("rchar:");
    if (field == std::string::npos) return -1;
    // 6 is the length of "rchar:"; atoll skips the blank after it.
    return std::atoll(io.c_str() + field + 6);
}

::testing::AssertionResult TerminalSession::wait_for_program_to_read(long long before, long long count,
                                                                     Milliseconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        long long now = program_bytes_read();
        // With before 1200 and count 3 the wait ends at 1203. A before of -1, from a count that
        // could not be read, never succeeds and runs into the deadline.
        if (before >= 0 && now >= before + count) return ::testing::AssertionSuccess();
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "waited " << timeout.count() << " ms for the program to read "
                                                 << count << " bytes; it read " << now - before << "\n"
                                                 << dump();
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

::testing::AssertionResult TerminalSession::wait_for_text(const std::string& text, int row,
                                                          Milliseconds timeout) const {
    std::string what = "\"" + text + "\"" + (row > 0 ? " on row " + std::to_string(row) : " on the screen");
    return wait_until(
        [&](const ScreenImage& image) {
            return row > 0 ? image.row_text(row).find(text) != std::string::npos : image.contains(text);
        },
        what, timeout);
}

::testing::AssertionResult TerminalSession::wait_for_text_gone(const std::string& text, int row,
                                                               Milliseconds timeout) const {
    std::string what = "\"" + text + "\" to disappear" + (row > 0 ? " from row " + std::to_string(row) : "");
    return wait_until(
        [&](const ScreenImage& image) {
            // Text that has not appeared yet counts as gone at the first look, so wait for it to
            // appear before waiting for it to go.
            return row > 0 ? image.row_text(row).find(text) == std::string::npos : !image.contains(text);
        },
        what, timeout);
}

int TerminalSession::stops() const {
    // The wrapper adds one line per stop, after it has recorded the stty settings. Once the count
    // has risen, the settings of that stop are there to read.
    std::string marks = read_whole_file(scratch_dir_ + "/records/stops");
    return static_cast<int>(std::count(marks.begin(), marks.end(), '\n'));
}

::testing::AssertionResult TerminalSession::wait_until_stopped(int count, Milliseconds timeout) const {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The count is the total since the start: after one stop and a continue, the next stop is
    // waited for with 2.
    while (stops() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "the program was not stopped within " << timeout.count()
                                                 << " ms\n" << dump();
        std::this_thread::sleep_for(Milliseconds(2));
    }
    return ::testing::AssertionSuccess();
}

void TerminalSession::continue_in_foreground() {
    // Opening the fifo waits until the wrapper reads from it, so call this once the program has
    // stopped. The word itself does not matter; the line end completes the read.
    std::ofstream(scratch_dir_ + "/records/continue") << "weiter\n";
}

// The wrapper writes this file last and renames it into place, so when it exists the status is
// complete and the final stty settings are recorded.
bool TerminalSession::exited() const { return file_exists(scratch_dir_ + "/records/status"); }

::testing::AssertionResult TerminalSession::wait_for_exit(Milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!exited()) {
        if (std::chrono::steady_clock::now() > deadline)
            return ::testing::AssertionFailure() << "the program did not end within " << timeout.count()
                                                 << " ms\n" << dump();
        std::this_thread::sleep_for(Milliseconds(2));
    }
    // Read only here, so exit_status() stays at -1 until this wait has succeeded.
    exit_status_ = std::atoi(read_whole_file(scratch_dir_ + "/records/status").c_str());
    return ::testing::AssertionSuccess();
}

std::string TerminalSession::output_after_exit() const {
    ScreenImage image = capture();
    std::string text;
    for (int r = 1; r <= image.rows(); ++r) text += trim_right(image.row_text(r)) + "\n";
    // Drops the empty rows at the end and leaves one line end: "Bye" above blank rows gives "Bye"
    // and a line end, and a blank screen gives an empty string.
    text = trim_right(text);
    return text.empty() ? text : text + "\n";
}

::testing::AssertionResult TerminalSession::terminal_restored() const {
    if (!exited()) return ::testing::AssertionFailure() << "the program is still running";
    return terminal_as_before("stty-after");
}

::testing::AssertionResult TerminalSession::terminal_restored_while_stopped() const {
    // Each stop overwrites the settings record, while the screen flags are asked for at the time
    // of the call, so this check belongs between a stop and its continue.
    if (stops() == 0) return ::testing::AssertionFailure() << "the program was never stopped";
    return terminal_as_before("stty-stopped");
}

::testing::AssertionResult TerminalSession::terminal_as_before(const std::string& record) const {
    std::string before = trim_right(read_whole_file(scratch_dir_ + "/records/stty-before"));
    std::string after = trim_right(read_whole_file(scratch_dir_ + "/records/" + record));
    std::ostringstream problems;
    // An empty record counts as a problem, because two missing records would otherwise compare as
    // equal.
    if (before.empty() || before != after)
        problems << "stty settings before: " << before << "\n                after: " << after << "\n";
    // These flags come from the live pane, not from a record, so the pane must still exist; the
    // wrapper's final sleep keeps it open after the program.
    std::string flags = pane_format("#{alternate_on} #{cursor_flag} #{keypad_cursor_flag}");
    if (flags != "0 1 0")
        problems << "alternate screen, cursor visible, application cursor keys: " << flags
                 << " (expected 0 1 0)\n";
    // Both checks run before this point, so one failure message can report wrong settings and
    // wrong flags together.
    if (problems.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.str() << dump();
}
