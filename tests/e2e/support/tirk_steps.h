// Steps that every end-to-end test of TIRK takes: a scratch data directory,
// starting the program on it, leaving a sub-menu and ending the program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/process_run.h"
#include "e2e/support/terminal_session.h"

// A scratch directory, removed with everything in it at the end of the test.
struct ScratchDir {
    std::string path;
    explicit ScratchDir(const char* purpose) : path(make_scratch_dir(purpose)) {}
    ~ScratchDir() { remove_tree(path); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

// Starts TIRK (or a script that runs it) with TIRK_TEXT set to the
// directory and waits for the main menu of the start screen; fails when the
// program ends instead.
::testing::AssertionResult start_tirk(TerminalSession& term, const std::string& data_dir,
                                      const std::string& program = TIRK_BINARY);

// Esc in a sub-menu, and the wait until it has taken effect (the sub-menu
// panel is painted black again), so that the next key is not read together
// with the Esc as one escape sequence.
void leave_sub_menu(TerminalSession& term);

// In the point editor: types a number into the active coordinate, Enter,
// and waits until the field at that column of row 5 shows it formatted.
void enter_coordinate(TerminalSession& term, const std::string& keys, int column, const std::string& shown);

// In the point editor, standing at point 1: types X, Y and Z of each point
// (whole metres, shown as "   4.00"), Enter after each, F1 between points.
void type_points(TerminalSession& term, const std::vector<std::vector<std::string>>& points);

// In the plane editor, standing at plane 1: types each plane text and Enter,
// F1 between planes, and waits for the field to show the plane's points.
void type_planes(TerminalSession& term, const std::vector<std::string>& typed);

// From the main menu: F7, F1, the wait until the first help page shows the
// line on its first row, and the keys that close the page again from its
// last page, back to the main menu.
void show_first_help_page(TerminalSession& term, const std::string& line);

// In the file menu: F1 (save), F2 (load) or F3 (delete) on a name typed
// over the current one of old_name_length characters, and Enter.
void file_menu_command(TerminalSession& term, const std::string& key, int old_name_length, const std::string& name);

// From the main menu: F6, then F1 (save) or F2 (load) on the name typed
// into the empty name field of a fresh start, and Enter.
void file_command_from_main_menu(TerminalSession& term, const std::string& key, const std::string& name);

// The bytes of the shipped sample data set `name` (EINFACH or BEISPIEL) with
// the line of plane `plane` replaced by `text`, or left out when `text` is
// empty.
std::string sample_with_plane(const std::string& name, int plane, const std::string& text);

// Runs the built TIRK with these arguments through pipes, without a
// terminal, in the source directory, with LANG=C.UTF-8 and the sanitizer
// options of this process. `runner` goes in front when given (a program
// that starts TIRK as another user, say).
ProcessResult run_tirk_command(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& runner = {});

// F8 from the main menu, the answer to the exit question, and the orderly
// end: exit status 0, "Programm beendet!" and the terminal as it was.
void quit_tirk(TerminalSession& term, const std::string& answer = "J");

// The environment of a Latin-1 locale (LOCPATH and LC_ALL) compiled into
// `dir`, so that the system's locales stay as they are, with the sanitizer
// options of this process; empty, with the reason in `why`, where
// localedef is missing or cannot make it.
std::vector<std::string> latin1_environment(const std::string& dir, std::string& why);
