// The signals the presenter cares about. The handlers only note what
// happened and wake the key wait through a pipe; the presenter acts on the
// notes in its key loop. Nothing is drawn from inside a handler.
#pragma once

#include <signal.h>

// What the handlers noted; the presenter clears a note when it has acted.
extern volatile sig_atomic_t terminate_signal;   // SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived
extern volatile sig_atomic_t suspend_requested;  // Ctrl-Z (SIGTSTP)
extern volatile sig_atomic_t resize_requested;   // SIGWINCH
extern volatile sig_atomic_t continued;          // SIGCONT after a stop from outside

// Installs the handlers (before curses starts, so that curses keeps its own
// out of the way) and puts the previous ones back.
void install_signal_handlers();
void restore_signal_handlers();

// The end of the pipe that becomes readable when a signal arrives (-1 when
// there is none), and emptying it after a wake-up.
int signal_wake_fd();
void drain_wake_pipe();

// Whether Ctrl-Z was ignored when TIRK started (no shell could continue it).
bool suspend_ignored_at_start();

// Remembers the shell's terminal modes; arming makes a crash or an abort put
// them back and leave the full-screen mode before the signal takes its
// course. Disarming is for an orderly leave.
void remember_shell_modes();
void arm_crash_restore();
void disarm_crash_restore();
