// The terminal presenter: shows the cell grid of the text screen service on
// the user's terminal and reads its keys. It is the only part of TIRK that
// knows about the terminal; without terminal_attach (as in the in-process
// tests) every operation here does nothing and the grid stands alone.
#pragma once

// Makes the next set_text_mode take over the terminal. Fails with a German
// message on standard error and returns false when standard input or output
// is not a terminal, or when the terminal type (TERM) is unknown or cannot
// show a full screen.
bool terminal_attach();

// Enters the full-screen mode (called by set_text_mode) and leaves it again,
// giving the user back the terminal as it was (called by restore_mode, and on
// every other way out of the program). Leaving twice is harmless.
void terminal_enter();
void terminal_leave();

// Whether the presenter is showing the grid on a terminal.
bool terminal_active();

// Waits without using the processor until the user presses a key, showing
// the grid first, and stores the key as the byte sequence the program reads:
// an ordinary key as its code page 437 byte, an extended key as a zero byte
// and its scan code. Returns the number of bytes stored (1 or 2). Resizes,
// suspend and resume are handled inside; a terminating signal (SIGTERM,
// SIGHUP, SIGINT, SIGQUIT) or the terminal going away runs
// signal_end_operation, restores the terminal, writes its report to standard
// error and ends the process by that signal (exit status 128 + its number).
int terminal_read_key(unsigned char bytes[2]);

// What the program does before a terminating signal ends it: called once,
// from the key wait in the program's normal flow (never in a signal
// handler), while the terminal still shows the full screen. It may leave a
// line in `report` (left empty, nothing is said), which goes to standard
// error once the terminal is restored. The program sets it at start; the
// presenter cannot call upward itself. nullptr: nothing to do.
// Room for a line of a long path and one line for each coordinate of the
// largest data set.
constexpr int SIGNAL_END_REPORT_SIZE = 48 * 1024;
extern void (*signal_end_operation)(char* report, int report_size);
