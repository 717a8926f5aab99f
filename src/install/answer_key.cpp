#include "answer_key.h"

#include "console_input.h"
#include "install_state.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

const char QUESTION[] = "Wollen Sie das Programm unter diesem Verzeichnis installieren? (J/N)";

// Signals that end the installer while it waits for the key. They are held
// back except during the wait itself, so none slips in between the test of
// the flag and the wait.
const int STOP_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

volatile sig_atomic_t stop_signal = 0;

void note_stop_signal(int signal_number) { stop_signal = signal_number; }

struct SignalGuard {
    sigset_t previous_mask;
    struct sigaction previous_actions[sizeof STOP_SIGNALS / sizeof STOP_SIGNALS[0]];
};

void catch_stop_signals(SignalGuard& guard) {
    sigset_t stop_set;
    sigemptyset(&stop_set);
    for (int signal_number : STOP_SIGNALS) sigaddset(&stop_set, signal_number);
    sigprocmask(SIG_BLOCK, &stop_set, &guard.previous_mask);
    struct sigaction action {};
    action.sa_handler = note_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait must return to look at the flag
    int index = 0;
    for (int signal_number : STOP_SIGNALS) {
        struct sigaction& previous = guard.previous_actions[index++];
        sigaction(signal_number, nullptr, &previous);
        // A signal ignored by whoever started the installer (nohup) stays ignored.
        if (previous.sa_handler != SIG_IGN) sigaction(signal_number, &action, nullptr);
    }
}

void release_stop_signals(const SignalGuard& guard) {
    int index = 0;
    for (int signal_number : STOP_SIGNALS) sigaction(signal_number, &guard.previous_actions[index++], nullptr);
    sigprocmask(SIG_SETMASK, &guard.previous_mask, nullptr);
}

// Ends the installer by the signal that arrived, with its usual effect.
void pass_on_stop_signal() {
    if (stop_signal == 0) return;
    signal(stop_signal, SIG_DFL);
    raise(stop_signal);
}

// Waits for one byte; -1 when the terminal is gone or a stop signal arrived.
int wait_for_key_byte(const sigset_t& wait_mask) {
    for (;;) {
        if (stop_signal != 0) return -1;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        int ready = ppoll(&input, 1, nullptr, &wait_mask);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return -1;
        return read_input_byte();
    }
}

int read_terminal_key(const termios& saved) {
    termios key_mode = saved;
    // Every key counts as the answer: Ctrl-C, Ctrl-S and the like included.
    key_mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    key_mode.c_iflag &= ~IXON;
    key_mode.c_cc[VMIN] = 1;
    key_mode.c_cc[VTIME] = 0;

    SignalGuard guard;
    catch_stop_signals(guard);
    // The flush throws away what followed the path on its line.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &key_mode);
    fputs(QUESTION, stdout);
    fflush(stdout);
    int key = wait_for_key_byte(guard.previous_mask);
    // Flushing again drops the rest of a key that sends several bytes.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    release_stop_signals(guard);
    pass_on_stop_signal();
    return key;
}

int read_next_line_key() {
    fputs(QUESTION, stdout);
    fflush(stdout);
    int c = install.path_end_char;
    while (c >= 0 && c != '\n') c = read_input_byte();
    return c < 0 ? -1 : read_input_byte();
}

}  // namespace

bool confirm_installation() {
    termios saved {};
    bool on_terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    int key = on_terminal ? read_terminal_key(saved) : read_next_line_key();
    fputs("\n", stdout);
    return key == 'J' || key == 'j';
}
