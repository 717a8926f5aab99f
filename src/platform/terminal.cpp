// The terminal presenter over ncurses (the wide-character ncursesw). It is
// the only file of TIRK that talks to curses. The cell grid is the truth:
// every repaint (after a resize, after Ctrl-Z, after the "too small" notice)
// is a fresh copy of the grid into the curses screen, and ncurses sends the
// terminal only what differs from what it shows.
#define NCURSES_WIDECHAR 1
#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/console_text.h"
#include "platform/cp437.h"
#include "platform/dos_codes.h"
#include "platform/glyph_fallback.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_notice.h"
#include "platform/terminal_signals.h"
#include "platform/text_screen.h"

namespace {

// ---- State of the presenter ----

bool attached = false;  // terminal_attach succeeded
bool active = false;    // the full-screen mode is on
SCREEN* curses_screen = nullptr;
bool too_small = false;  // the terminal shows the size notice instead of the grid

Cell shown[SCREEN_ROWS][SCREEN_COLUMNS];  // the grid as last copied into curses
bool shown_valid = false;

// ---- Characters ----

// How each code page 437 byte is shown: a character of the terminal's
// character set, or a glyph of its line-drawing set.
struct Glyph {
    wchar_t character;
    char line_drawing;  // letter of the line-drawing set, 0 when `character` is used
};
Glyph glyphs[256];
bool unicode_terminal = false;

// In a locale that is not UTF-8, a character the locale can encode as one
// printable character is used as it is (ä in a Latin-1 locale).
bool locale_shows(wchar_t character) {
    char buffer[MB_LEN_MAX];
    std::wctomb(nullptr, 0);
    return std::wctomb(buffer, character) > 0 && wcwidth(character) == 1;
}

void choose_glyphs() {
    const char* codeset = nl_langinfo(CODESET);
    unicode_terminal = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
    for (int byte = 0; byte < 256; ++byte) {
        auto b = static_cast<unsigned char>(byte);
        wchar_t character = static_cast<wchar_t>(cp437_to_unicode(b));
        Glyph& glyph = glyphs[byte];
        glyph = Glyph{character, 0};
        if (unicode_terminal || locale_shows(character)) continue;
        glyph.line_drawing = cp437_line_drawing_letter(b);
        glyph.character = static_cast<wchar_t>(cp437_plain_form(b));
    }
}

// ---- Drawing ----

// What curses is given for one cell: a character of the line-drawing set,
// or a wide character.
struct CursesCell {
    bool from_line_drawing_set;
    chtype line_drawing;  // with from_line_drawing_set
    cchar_t wide;         // without
};

// `monochrome` names the attributes of the cell on a terminal without
// colours, which depend on the cells beside it; nullptr with colours.
CursesCell curses_cell(const Cell& grid_cell, const attr_t* monochrome) {
    Cell cell = visible_form(grid_cell);
    attr_t attrs;
    short pair;
    if (monochrome != nullptr) {
        attrs = *monochrome;
        pair = 0;
    } else {
        cell_attributes(cell, &attrs, &pair);
    }
    CursesCell made{};
    const Glyph& glyph = glyphs[cell.ch];
    if (glyph.line_drawing != 0) {
        made.from_line_drawing_set = true;
        made.line_drawing = NCURSES_ACS(glyph.line_drawing) | attrs | COLOR_PAIR(pair);
        return made;
    }
    wchar_t text[2] = {glyph.character, L'\0'};
    setcchar(&made.wide, text, attrs, pair, nullptr);
    return made;
}

void put_curses_cell(int row, int column, const CursesCell& made) {
    if (made.from_line_drawing_set) {
        mvaddch(row, column, made.line_drawing);
        return;
    }
    // The bottom-right cell reports an error (the cursor cannot move on) but
    // is written all the same.
    mvadd_wch(row, column, &made.wide);
}

void put_cell(int row, int column, const Cell& grid_cell, const attr_t* monochrome) {
    put_curses_cell(row, column, curses_cell(grid_cell, monochrome));
}

bool same_cell(const Cell& a, const Cell& b) { return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg; }

bool row_unchanged(int r) {
    for (int c = 0; c < SCREEN_COLUMNS; ++c)
        if (!same_cell(screen.cells[r][c], shown[r][c])) return false;
    return true;
}

// Without colours a cell's look depends on its row, so a row that changed
// is copied whole; ncurses still sends only what differs.
void copy_monochrome_row(int r) {
    if (shown_valid && row_unchanged(r)) return;
    attr_t attrs[SCREEN_COLUMNS];
    monochrome_row_attributes(screen.cells[r], attrs);
    for (int c = 0; c < SCREEN_COLUMNS; ++c) {
        put_cell(r, c, screen.cells[r][c], &attrs[c]);
        shown[r][c] = screen.cells[r][c];
    }
}

// Copies the cells that changed since the last copy into the curses screen.
void copy_grid() {
    CursesCell made{};
    Cell made_from{};
    bool have_made = false;
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        if (without_colours()) {
            copy_monochrome_row(r);
            continue;
        }
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            const Cell& cell = screen.cells[r][c];
            if (shown_valid && same_cell(cell, shown[r][c])) continue;
            // Most cells repeat the one before (runs of blanks, frames):
            // what curses is given for it is made once per run.
            if (!have_made || !same_cell(cell, made_from)) {
                made = curses_cell(cell, nullptr);
                made_from = cell;
                have_made = true;
            }
            put_curses_cell(r, c, made);
            shown[r][c] = cell;
        }
    }
    shown_valid = true;
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

void place_cursor() {
    if (!screen.cursor_visible) {
        curs_set(0);
        leaveok(stdscr, TRUE);
        return;
    }
    leaveok(stdscr, FALSE);
    int row = clamp(screen.window_top + screen.row - 2, screen.window_top - 1, screen.window_bottom - 1);
    int column = clamp(screen.window_left + screen.column - 2, screen.window_left - 1, screen.window_right - 1);
    move(row, column);
    curs_set(1);
}

void show_size_notice() {
    erase();
    attrset(A_NORMAL);
    const wchar_t* text = unicode_terminal ? SIZE_NOTICE : SIZE_NOTICE_ASCII;
    int row = 0;
    for (const std::wstring& line : notice_lines(text, COLS)) {
        if (row >= LINES) break;
        mvaddwstr(row++, 0, line.c_str());
    }
    curs_set(0);
    leaveok(stdscr, TRUE);
}

// Everything again, as if the terminal showed nothing of it.
void repaint_everything() {
    shown_valid = false;
    clearok(curscr, TRUE);
}

void follow_resize() {
    struct winsize size;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    too_small = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    erase();
    repaint_everything();
}

void present_now() {
    if (too_small) {
        show_size_notice();
        shown_valid = false;
    } else {
        copy_grid();
        place_cursor();
    }
    refresh();
}

// ---- Leaving and coming back ----

void leave_at_program_exit(int, void*) { terminal_leave(); }

[[noreturn]] void end_by_signal(int sig) {
    char report[SIGNAL_END_REPORT_SIZE] = "";
    if (signal_end_operation != nullptr) signal_end_operation(report, sizeof report);
    terminal_leave();
    // The terminal may be gone; then the report has nowhere to go.
    if (report[0] != '\0') std::fprintf(stderr, "%s\n", report);
    signal(sig, SIG_DFL);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(sig);
    _exit(128 + sig);
}

// Ctrl-Z: the shell gets its terminal back while TIRK is stopped; on resume
// the screen comes back from the grid.
void suspend() {
    endwin();
    // Stopped by the default action; where TIRK started with Ctrl-Z ignored,
    // or no shell could continue it, it goes on at once.
    if (!suspend_ignored_at_start()) {
        struct sigaction ours;
        sigaction(SIGTSTP, nullptr, &ours);
        signal(SIGTSTP, SIG_DFL);
        raise(SIGTSTP);
        sigaction(SIGTSTP, &ours, nullptr);
    }
    continued = 0;
    repaint_everything();
    follow_resize();  // the size may have changed while TIRK was stopped
}

void act_on_signals() {
    if (terminate_signal != 0) end_by_signal(terminate_signal);
    if (suspend_requested != 0) {
        suspend_requested = 0;
        suspend();
    }
    if (continued != 0) {  // stopped and continued from outside
        continued = 0;
        reset_prog_mode();
        repaint_everything();
    }
    if (resize_requested != 0) {
        resize_requested = 0;
        follow_resize();
    }
}

// ---- Keys ----

struct CursesKey {
    int code;
    TerminalKey key;
};

constexpr CursesKey CURSES_KEYS[] = {
    {KEY_UP, TerminalKey::UP},          {KEY_DOWN, TerminalKey::DOWN},
    {KEY_LEFT, TerminalKey::LEFT},      {KEY_RIGHT, TerminalKey::RIGHT},
    {KEY_PPAGE, TerminalKey::PAGE_UP},  {KEY_NPAGE, TerminalKey::PAGE_DOWN},
    {KEY_HOME, TerminalKey::HOME},      {KEY_END, TerminalKey::END},
    {KEY_IC, TerminalKey::INSERT},      {KEY_DC, TerminalKey::DELETE},
    {KEY_BACKSPACE, TerminalKey::BACKSPACE}, {KEY_ENTER, TerminalKey::ENTER},
    {KEY_BTAB, TerminalKey::BACK_TAB},  {KEY_B2, TerminalKey::KEYPAD_CENTRE},
    {KEY_A1, TerminalKey::HOME},        {KEY_A3, TerminalKey::PAGE_UP},
    {KEY_C1, TerminalKey::END},         {KEY_C3, TerminalKey::PAGE_DOWN},
};

int key_code_bytes(wint_t code, unsigned char bytes[2]) {
    if (code == KEY_RESIZE) {
        resize_requested = 1;
        return 0;
    }
    if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(63)))
        return dos_bytes_for_function_key(static_cast<int>(code - KEY_F0), bytes);
    for (const CursesKey& k : CURSES_KEYS)
        if (static_cast<wint_t>(k.code) == code) return dos_bytes_for_key(k.key, bytes);
    // Keys with modifiers have names from the terminal description only.
    const char* name = keyname(static_cast<int>(code));
    return name != nullptr ? dos_bytes_for_key_name(name, bytes) : 0;
}

// The next character curses has, without waiting; false when none is there.
bool next_curses_character(void*, char32_t* ch) {
    wint_t c;
    if (get_wch(&c) != OK) return false;
    *ch = static_cast<char32_t>(c);
    return true;
}

// An escape sequence that the terminal description does not know (a
// terminal sending its cursor keys in the other mode, say).
int unknown_sequence_bytes(wint_t introducer, unsigned char bytes[2]) {
    return dos_bytes_for_sequence_after_escape(static_cast<char32_t>(introducer), {next_curses_character, nullptr},
                                               bytes);
}

// Esc arrived. What ncurses found right behind it within the escape delay
// came with it: Esc alone is the Esc key; Esc and a character is that
// character typed with Alt.
int escape_bytes(unsigned char bytes[2]) {
    wint_t next;
    int result = get_wch(&next);
    if (result == ERR) return dos_bytes_for_character(KEY_BYTE_ESCAPE, bytes);
    if (result == KEY_CODE_YES) return key_code_bytes(next, bytes);
    if (next == KEY_BYTE_ESCAPE) {
        unget_wch(next);
        return dos_bytes_for_character(KEY_BYTE_ESCAPE, bytes);
    }
    if (next == '[' || next == 'O') return unknown_sequence_bytes(next, bytes);
    return dos_bytes_for_alt_character(static_cast<char32_t>(next), bytes);
}

// One key from curses without waiting: its bytes (0 for a key that is
// dropped), or -1 when no key is there.
int next_key(unsigned char bytes[2]) {
    wint_t key;
    int result = get_wch(&key);
    if (result == ERR) return -1;
    if (result == KEY_CODE_YES) return key_code_bytes(key, bytes);
    if (key == KEY_BYTE_ESCAPE) return escape_bytes(bytes);
    return dos_bytes_for_character(static_cast<char32_t>(key), bytes);
}

// Sleeps until the terminal has input or a signal arrived. Input that reads
// as nothing means the terminal went away: that ends TIRK like a hang-up.
void wait_for_input() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signal_wake_fd(), POLLIN, 0}};
    int ready = poll(fds, signal_wake_fd() >= 0 ? 2 : 1, -1);
    if (ready < 0) return;  // interrupted by a signal
    if (fds[1].revents != 0) drain_wake_pipe();
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) terminate_signal = SIGHUP;
}

bool input_has_ended() {
    int available = 0;
    pollfd fd = {STDIN_FILENO, POLLIN, 0};
    return poll(&fd, 1, 0) == 1 && ioctl(STDIN_FILENO, FIONREAD, &available) == 0 && available == 0;
}

// A key for the program, read without waiting: its byte count, or 0.
int take_key(unsigned char bytes[2]) {
    for (;;) {
        int length = next_key(bytes);
        if (length < 0) {
            if (input_has_ended()) terminate_signal = SIGHUP;
            return 0;
        }
        if (length > 0 && !too_small) return length;
    }
}

// LINES and COLUMNS tell curses the terminal's size in place of what the
// terminal says. A value that is no positive number, or that is larger than
// the terminal the system reports, is a mistake: it is left out, and curses
// asks the terminal.
void drop_impossible_size_variables() {
    winsize size{};
    const bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
    const struct {
        const char* name;
        long terminal;
    } variables[] = {{"LINES", size.ws_row}, {"COLUMNS", size.ws_col}};
    for (const auto& variable : variables) {
        const char* value = std::getenv(variable.name);
        if (value == nullptr) continue;
        char* end = nullptr;
        const long number = std::strtol(value, &end, 10);
        if (end == value || *end != '\0' || number <= 0 || (known && number > variable.terminal))
            unsetenv(variable.name);
    }
}

// Starts curses on the terminal, which shows nothing of it yet. A terminal
// type that is unknown, or that cannot put characters anywhere on the screen,
// is refused.
bool open_curses() {
    remember_shell_modes();
    // Installed before curses starts, so that curses keeps its own handlers
    // out of the way.
    install_signal_handlers();
    drop_impossible_size_variables();
    curses_screen = newterm(nullptr, stdout, stdin);
    if (curses_screen != nullptr) {
        const char* cursor_address = tigetstr("cup");
        if (cursor_address != nullptr && cursor_address != reinterpret_cast<char*>(-1)) return true;
        endwin();
        delscreen(curses_screen);
        curses_screen = nullptr;
    }
    restore_signal_handlers();
    return false;
}

}  // namespace

void (*signal_end_operation)(char* report, int report_size) = nullptr;

bool terminal_attach() {
    const char* problem = nullptr;
    if (!isatty(STDIN_FILENO))
        problem = "die Standardeingabe ist kein Terminal";
    else if (!isatty(STDOUT_FILENO))
        problem = "die Standardausgabe ist kein Terminal";
    // Only the character classes follow the user's locale: numbers are
    // always written and read with a full stop. The refusals below come in
    // the locale's character set too.
    setlocale(LC_CTYPE, "");
    if (problem != nullptr) {
        const std::string text = std::string("TIRK: ") + problem +
                                 ". TIRK läuft nur in einem Terminal mit mindestens 80 × 25 Zeichen.\n";
        put_console_text(text.c_str(), stderr);
        return false;
    }
    if (!open_curses()) {
        const char* type = std::getenv("TERM");
        if (type == nullptr || type[0] == '\0') {
            put_console_text("TIRK: Die Umgebungsvariable TERM ist nicht gesetzt; der Terminaltyp ist unbekannt.\n",
                             stderr);
        } else {
            const std::string text = console_text("TIRK: Mit dem Terminaltyp \"") + visible_name(type) +
                                     console_text("\" (TERM) ist kein Vollbild möglich.\n");
            std::fputs(text.c_str(), stderr);
        }
        return false;
    }
    attached = true;
    return true;
}

void terminal_enter() {
    if (!attached || active) return;
    if (curses_screen == nullptr && !open_curses()) return;
    choose_glyphs();
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    typeahead(-1);  // always finish a screen update, even while keys are waiting
    set_up_colours();
    active = true;
    arm_crash_restore();
    too_small = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    shown_valid = false;
    // on_exit rather than atexit: the same list of functions run at exit,
    // but in the C library itself, while atexit is linked into the program
    // at its very end and its page would be read in at every start.
    static bool leave_at_exit = false;
    if (!leave_at_exit) leave_at_exit = on_exit(leave_at_program_exit, nullptr) == 0;
}

void terminal_leave() {
    if (!active) return;
    active = false;
    disarm_crash_restore();
    curs_set(1);
    endwin();
    delscreen(curses_screen);
    curses_screen = nullptr;
    restore_signal_handlers();
    std::fflush(stdout);
}

bool terminal_active() { return active; }

int terminal_read_key(unsigned char bytes[2]) {
    if (!active) return 0;
    for (;;) {
        act_on_signals();
        present_now();
        int length = take_key(bytes);
        if (length > 0) return length;
        if (terminate_signal == 0) wait_for_input();
    }
}
