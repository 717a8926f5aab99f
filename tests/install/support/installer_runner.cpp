/*
 * Runs the installer as a child process and supplies the texts its output is compared with.
 * make_install_tree lays out a scratch directory with a filled source, an empty target and a copy
 * of the installer, which the caller later removes with remove_tree. run_piped hands over the
 * whole input at once, while a PtySession holds a conversation: wait_for and type take turns, and
 * finish collects output and status. Both go through start_installer and give up at a deadline.
 * The text functions at the end build the expected dialogue, from dialogue_head to one of the
 * closings.
 */
#include "install/support/installer_runner.h"

#include "e2e/support/process_run.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace install_test {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto DEADLINE = std::chrono::seconds(10);

// Stops at 0, because poll takes a negative timeout as waiting without limit.
int milliseconds_left(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A terminal turns a line break into CR LF on output; without the CR the same expected texts serve
// for pipe and terminal.
std::string without_carriage_returns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// In the child: a fixed umask so that the copied permissions are known.
[[noreturn]] void start_installer(const std::string& cwd, const ChildSetup& setup, const std::string& program) {
    umask(022);
    // The directory is changed before setup runs, so that this is still done with the rights of
    // the test process. _exit ends the forked copy without flushing the buffers it inherited from
    // the test.
    if (chdir(cwd.c_str()) != 0 || (setup && !setup())) _exit(126);
    execl(program.c_str(), "INSTALL", static_cast<char*>(nullptr));
    _exit(127);
}

// Reads from fd until it ends or the deadline passes; false on the deadline.
bool read_until_end(int fd, std::string& into, Clock::time_point deadline) {
    char buffer[4096];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        int left = milliseconds_left(deadline);
        if (left == 0 || poll(&ready, 1, left) <= 0) return false;
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return true;
        into.append(buffer, static_cast<size_t>(count));
    }
}

// Waits for the child; kills it when the deadline has passed.
int reap(pid_t child, Clock::time_point deadline) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        // After the kill waitpid may block, as the child is sure to end; its status then shows a
        // signal, which exited_with accepts for no code.
        if (milliseconds_left(deadline) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return status;
        }
        poll(nullptr, 0, 5);
    }
    return status;
}

void fill_source_dir(const std::string& dir) {
    std::filesystem::copy_file(TIRK_BINARY, dir + "/tirk");
    chmod((dir + "/tirk").c_str(), 0755);
    // Stand-ins for the data files of the repository, in their form: code
    // page 437 text with CR LF line ends.
    write_whole_file(dir + "/HSCRN.TXT", "Testhilfe (c) 1991 Hartl Software\r\nHSCRN1\r\nGr\x81\xE1" "e\r\nex\r\n", 0644);
    write_whole_file(dir + "/BEISPIEL.DAT", "Testdaten BEISPIEL\r\nPOINT\r\nexit\r\nPLANE\r\nexit\r\n", 0644);
    write_whole_file(dir + "/EINFACH.DAT", "Testdaten EINFACH\r\n\x84\x94\x81\r\n", 0644);
}

}  // namespace

InstallTree make_install_tree() {
    InstallTree tree;
    tree.base = make_scratch_dir("install");
    // Open to all, so that a test may run the installer as an unprivileged
    // user, who may not reach the build directory (under a private home).
    chmod(tree.base.c_str(), 0755);
    tree.source = tree.base + "/quelle";
    tree.target = tree.base + "/ziel";
    tree.installer = tree.base + "/INSTALL";
    mkdir(tree.source.c_str(), 0755);
    mkdir(tree.target.c_str(), 0755);
    fill_source_dir(tree.source);
    std::filesystem::copy_file(TIRK_INSTALLER, tree.installer);
    chmod(tree.installer.c_str(), 0755);
    return tree;
}

void remove_tree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// A file that cannot be opened reads as an empty string, so a missing copy shows as a difference
// from non-empty content.
std::string read_whole_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_whole_file(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    chmod(path.c_str(), mode);
}

mode_t permissions_of(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return static_cast<mode_t>(-1);
    return info.st_mode & 07777;
}

// Sorted, so that it can be compared with a sorted list; a directory that cannot be read gives an
// empty one.
std::vector<std::string> entries_of(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A child ended by a signal matches no code, nor does the status -1 of a run that was not started
// or not collected.
bool exited_with(const Finished& run, int code) {
    return WIFEXITED(run.status) && WEXITSTATUS(run.status) == code;
}

Finished run_piped(const std::string& cwd, const std::string& input, const ChildSetup& setup,
                    const std::string& program) {
    int to_child[2];
    int from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return {"", -1};
    pid_t child = fork();
    if (child == 0) {
        dup2(to_child[0], STDIN_FILENO);
        dup2(from_child[1], STDOUT_FILENO);
        close(to_child[0]);
        // If the child kept this writing end of its own input open, it would never see the end of
        // input.
        close(to_child[1]);
        close(from_child[0]);
        close(from_child[1]);
        start_installer(cwd, setup, program.empty() ? TIRK_INSTALLER : program);
    }
    close(to_child[0]);
    // Otherwise the reading below would not end with the child, since the parent would still hold
    // a writing end.
    close(from_child[1]);
    // The input is short enough for the pipe's buffer.
    signal(SIGPIPE, SIG_IGN);
    // The installer may end before it reads everything; with SIGPIPE ignored the write then just
    // fails and the test goes on.
    if (write(to_child[1], input.data(), input.size()) < 0) {}
    close(to_child[1]);
    Finished run;
    auto deadline = Clock::now() + DEADLINE;
    read_until_end(from_child[0], run.output, deadline);
    close(from_child[0]);
    run.status = reap(child, deadline);
    return run;
}

PtySession::PtySession(const std::string& cwd) {
    child_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (child_ == 0) start_installer(cwd, {}, TIRK_INSTALLER);
}

PtySession::~PtySession() {
    // finish sets child_ to -1 once it has collected the child, so only one still outstanding is
    // killed here.
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
}

// Takes one portion of up to 4096 bytes. False means timeout, end or error alike, so the waiting
// loops go by their own deadline.
bool PtySession::read_some(int timeout_ms) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    ssize_t count = read(master_, buffer, sizeof buffer);
    if (count <= 0) return false;
    output_ += without_carriage_returns(std::string(buffer, static_cast<size_t>(count)));
    return true;
}

bool PtySession::wait_for(const std::string& text) {
    auto deadline = Clock::now() + DEADLINE;
    for (;;) {
        size_t found = output_.find(text, searched_from_);
        if (found != std::string::npos) {
            // The next search starts behind this match, so waiting twice for the same text needs
            // it twice. Until a match the position stays, so text split over two reads is found
            // too.
            searched_from_ = found + text.size();
            return true;
        }
        int left = milliseconds_left(deadline);
        if (left == 0) return false;
        read_some(left);
    }
}

void PtySession::type(const std::string& bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) {}
}

void PtySession::send_signal(int signal_number) { kill(child_, signal_number); }

void PtySession::remember_terminal_settings() {
    // O_NOCTTY keeps the terminal from becoming that of the test process. The descriptor stays
    // open until the destructor, which lets the settings and unread input be examined after the
    // installer has ended.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    tcgetattr(slave_, &remembered_);
}

Finished PtySession::finish() {
    auto deadline = Clock::now() + DEADLINE;
    Finished run;
    run.status = -1;
    // The slave stays open here, so the end shows in waitpid, not as the end
    // of the output; what the installer wrote before it ended is read after.
    for (;;) {
        int status = 0;
        pid_t done = waitpid(child_, &status, WNOHANG);
        if (done == child_) {
            while (read_some(0)) {}
            run.status = status;
            child_ = -1;
            break;
        }
        // Leaves the status at -1; the destructor then kills the child.
        if (milliseconds_left(deadline) == 0) break;
        // Reading while waiting keeps a full terminal buffer from blocking the installer.
        read_some(10);
    }
    run.output = output_;
    return run;
}

// Needs remember_terminal_settings first; without it the answer is false. Compared are the local
// and input flags and the two values that steer reading outside canonical mode.
bool PtySession::terminal_settings_restored() const {
    termios now{};
    if (slave_ < 0 || tcgetattr(slave_, &now) != 0) return false;
    return now.c_lflag == remembered_.c_lflag && now.c_iflag == remembered_.c_iflag &&
           now.c_cc[VMIN] == remembered_.c_cc[VMIN] && now.c_cc[VTIME] == remembered_.c_cc[VTIME];
}

// Changes the terminal's settings, so it has to come after terminal_settings_restored.
std::string PtySession::unread_input() const {
    // Leaving canonical mode makes a started line readable too.
    termios peek{};
    tcgetattr(slave_, &peek);
    peek.c_lflag &= ~ICANON;
    // With both values 0 the read returns at once, with nothing if no input is waiting.
    peek.c_cc[VMIN] = 0;
    peek.c_cc[VTIME] = 0;
    tcsetattr(slave_, TCSANOW, &peek);
    char buffer[64];
    ssize_t count = read(slave_, buffer, sizeof buffer);
    return count > 0 ? std::string(buffer, static_cast<size_t>(count)) : std::string();
}

std::string dialogue_head() {
    return "===================================================\n"
           "= Installationsprogramm für Dachvolumenberechnung =\n"
           "= TIRK Version 1.0        (c) 1991 Hartl Software =\n"
           "= Alle Rechte liegen bei Hartl Software           =\n"
           "===================================================\n"
           "\n"
           "Aktuelles Laufwerk (o. Festplatte): /\n"
           "\n"
           "Geben Sie bitte das volle Verzeichnis mit Laufwerkangabe ein!\n"
           "Beispiel:\n"
           "KOPIERE PROGRAMM NACH: > /opt/dach\n"
           "Wohin soll das Programm installiert (kopiert) werden?\n"
           "KOPIERE PROGRAMM NACH: > ";
}

std::string confirmation_part(const std::string& typed) {
    return "Der Pfadname lautet: " + typed +
           "\n"
           "Wollen Sie das Programm unter diesem Verzeichnis installieren? (J/N)\n";
}

std::string cancelled_after(const std::string& typed) {
    return confirmation_part(typed) + "Das Installationsprogramm wurde abgebrochen!\n";
}

std::string missing_after(const std::string& typed, const std::string& shown) {
    return confirmation_part(typed) +
           "Überprüfe angegebenes Verzeichnis ...\n"
           "\n"
           "Das angegebene Verzeichnis '" +
           shown +
           "' ist nicht vorhanden!\n"
           "Bevor das Programm installiert werden kann, muß das Verzeichnis\n"
           "angelegt werden!\n"
           "Das Programm wird nur installiert, wenn das angegebene Verzeichnis\n"
           "bereits existiert!\n"
           "Das Installationsprogramm wurde abgebrochen!\n";
}

// dir is joined to the names as it stands, so it must end with "/": "/x/" gives "... kopiere tirk
// nach /x/tirk". A non-empty line from failure goes right below its copy line, the later files
// still follow, and one such line changes the closing text. Without a callback every copy counts
// as successful.
std::string installed_after(const std::string& typed, const std::string& dir, const FailureLine& failure) {
    std::string text = confirmation_part(typed) +
                       "Überprüfe angegebenes Verzeichnis ...\n"
                       "Das Programm wird installiert ...\n";
    bool any_failed = false;
    for (const char* name : INSTALL_FILES) {
        text += "... kopiere " + std::string(name) + " nach " + dir + name + "\n";
        std::string failure_line = failure ? failure(name) : std::string();
        if (!failure_line.empty()) text += failure_line + "\n";
        any_failed = any_failed || !failure_line.empty();
    }
    if (any_failed) return text + "\nDas Programm konnte nicht vollständig installiert werden!\n";
    return text + "Das Programm befindet sich jetzt im Verzeichnis " + dir +
           ".\n"
           "\n"
           "Starten Sie das Programm, indem Sie den Namen des Programms eingeben\n"
           "und anschließend die Return-Taste drücken.\n"
           "\n"
           "./tirk RETURN\n";
}

}  // namespace install_test
