// Runs the built installer in a prepared directory, through a pipe or a
// pseudo-terminal, and builds the dialogue texts the tests expect.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <vector>

namespace install_test {

inline const char* const INSTALL_FILES[] = {"tirk", "HSCRN.TXT", "BEISPIEL.DAT", "EINFACH.DAT"};

// A fresh directory tree for one test: `source` holds the four files to
// install (the built TIRK and stand-ins for the data files) and is the
// installer's current directory; `target` is an empty directory;
// `installer` is a copy of the built installer that every user can run.
struct InstallTree {
    std::string base;
    std::string source;
    std::string target;
    std::string installer;
};
InstallTree make_install_tree();
void remove_tree(const std::string& path);

std::string read_whole_file(const std::string& path);
void write_whole_file(const std::string& path, const std::string& bytes, mode_t mode);
mode_t permissions_of(const std::string& path);
std::vector<std::string> entries_of(const std::string& dir);  // sorted, without . and ..

struct Finished {
    std::string output;  // standard output, CR of the terminal's line ends removed
    int status;          // as from waitpid
};
bool exited_with(const Finished& run, int code);

// Runs in the child just before the installer starts (drop privileges, set
// limits); returns false to fail the start.
using ChildSetup = std::function<bool()>;

// Runs the installer (the built one, or `program`) with `input` on a pipe as
// standard input.
Finished run_piped(const std::string& cwd, const std::string& input, const ChildSetup& setup = {},
                   const std::string& program = "");

// The installer on a pseudo-terminal, driven like a user at the keyboard.
class PtySession {
public:
    explicit PtySession(const std::string& cwd);
    ~PtySession();
    // Reads output until `text` has appeared after the last wait (10 s deadline).
    bool wait_for(const std::string& text);
    void type(const std::string& bytes);
    void send_signal(int signal_number);
    // Takes a copy of the terminal settings while the installer waits for its path.
    void remember_terminal_settings();
    // Waits for the installer to end and collects the rest of its output.
    Finished finish();
    bool terminal_settings_restored() const;
    std::string unread_input() const;  // keys left in the terminal after the installer ended
    const std::string& output() const { return output_; }

private:
    bool read_some(int timeout_ms);
    int master_ = -1;
    int slave_ = -1;  // held open so that the settings outlive the installer
    pid_t child_ = -1;
    std::string output_;
    size_t searched_from_ = 0;
    termios remembered_{};
};

// The dialogue from the banner to the path prompt, as the installer writes it.
std::string dialogue_head();
// What follows the typed path up to and including the J/N question's line end.
std::string confirmation_part(const std::string& typed);
std::string cancelled_after(const std::string& typed);
std::string missing_after(const std::string& typed, const std::string& shown);
// A copy failure line for the file, or "" when that copy succeeds.
using FailureLine = std::function<std::string(const std::string& name)>;
std::string installed_after(const std::string& typed, const std::string& dir, const FailureLine& failure = {});

}  // namespace install_test
