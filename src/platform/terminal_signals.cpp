#define NCURSES_WIDECHAR 1
#include "platform/terminal_signals.h"

#include <curses.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

volatile sig_atomic_t terminate_signal = 0;
volatile sig_atomic_t suspend_requested = 0;
volatile sig_atomic_t resize_requested = 0;
volatile sig_atomic_t continued = 0;

namespace {

int wake_pipe[2] = {-1, -1};

constexpr int NOTED_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int FATAL_SIGNALS[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int SIGNAL_SLOTS = 65;
struct sigaction previous_action[SIGNAL_SLOTS];

// What the fatal-signal handler needs to give the terminal back without
// calling anything that is unsafe in a handler: the shell's terminal modes
// and the bytes that leave the full-screen mode.
struct termios shell_modes;
bool shell_modes_known = false;
volatile sig_atomic_t restore_armed = 0;  // the full-screen mode is on
char leave_sequence[160];
std::size_t leave_length = 0;

void note_signal(int sig) {
    int saved_errno = errno;
    if (sig == SIGTSTP)
        suspend_requested = 1;
    else if (sig == SIGWINCH)
        resize_requested = 1;
    else if (sig == SIGCONT)
        continued = 1;
    else
        terminate_signal = sig;
    if (wake_pipe[1] >= 0) {
        ssize_t ignored = write(wake_pipe[1], "", 1);
        (void)ignored;
    }
    errno = saved_errno;
}

// A crash or an abort cannot wait for the key loop: the handler puts the
// terminal modes back with calls that are safe here, then lets the signal
// take its previous course (a sanitizer's report, or the default action).
void restore_on_fatal_signal(int sig) {
    if (restore_armed != 0) {
        if (shell_modes_known) tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
        ssize_t ignored = write(STDOUT_FILENO, leave_sequence, leave_length);
        (void)ignored;
    }
    sigaction(sig, &previous_action[sig], nullptr);
    raise(sig);
}

void install_handler(int sig, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, &previous_action[sig]);
}

void append_capability(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) return;
    std::size_t length = std::strlen(value);
    if (leave_length + length > sizeof leave_sequence) return;
    std::memcpy(leave_sequence + leave_length, value, length);
    leave_length += length;
}

void prepare_leave_sequence() {
    leave_length = 0;
    append_capability("sgr0");
    append_capability("cnorm");
    append_capability("rmkx");
    append_capability("rmcup");
}

}  // namespace

void install_signal_handlers() {
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (int sig : NOTED_SIGNALS) install_handler(sig, note_signal);
    for (int sig : FATAL_SIGNALS) install_handler(sig, restore_on_fatal_signal);
}

void restore_signal_handlers() {
    for (int sig : NOTED_SIGNALS) sigaction(sig, &previous_action[sig], nullptr);
    for (int sig : FATAL_SIGNALS) sigaction(sig, &previous_action[sig], nullptr);
}

void drain_wake_pipe() {
    char buffer[64];
    while (wake_pipe[0] >= 0 && read(wake_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

int signal_wake_fd() { return wake_pipe[0]; }

bool suspend_ignored_at_start() { return previous_action[SIGTSTP].sa_handler == SIG_IGN; }

void remember_shell_modes() { shell_modes_known = tcgetattr(STDIN_FILENO, &shell_modes) == 0; }

void arm_crash_restore() {
    prepare_leave_sequence();
    restore_armed = 1;
}

void disarm_crash_restore() { restore_armed = 0; }
