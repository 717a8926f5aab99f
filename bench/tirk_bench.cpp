// Measures TIRK in a pseudo-terminal of 80x25 with TERM=xterm-256color.
// Its start is held against a plain ncursesw program that paints a screen
// like TIRK's first one (floor_screen, built beside this benchmark) and,
// where they are installed, against nano and dialog: round by round, each
// started in turn, the time from the start to its complete first screen, the
// ratio to the floor in the same round, the page faults and the resident
// memory of the first screen. Then for TIRK alone the bytes of one Down key
// in the main menu, the processor time and the wake-ups while it waits for a
// key, its peak resident memory, the time it takes to answer Esc alone;
// then the time to make the drawing sheet of the largest data set,
// in-process and with tirk --sheet.
//
//     tirk_bench path/to/tirk [rounds, at least 15; 31 without]
//
// With --start-functions it lists instead the functions the start and the
// first keys run (under callgrind), which the program's link puts first.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437_text.h"
#include "platform/version.h"
#include "sheet_bench.h"
#include "ui/menu_tables.h"
#include "ui/screen_layout.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr const char* KEY_DOWN = "\033OB";  // what the terminal sends once the program asked for keypad mode
constexpr Milliseconds QUIET(150);          // no output for this long: the program waits for a key
constexpr Milliseconds DEADLINE(5000);
constexpr int FEWEST_ROUNDS = 15;
constexpr int USUAL_ROUNDS = 31;

std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }
std::string last_word(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

// TIRK's first screen is whole when the main menu's last item and the end
// of the version banner (the last row, written last) have arrived.
struct FirstScreen {
    std::string menu_marker;
    std::string banner_marker;
    bool complete_in(const std::string& output) const {
        std::size_t menu = output.find(menu_marker);
        return menu != std::string::npos && output.find(banner_marker, menu) != std::string::npos;
    }
};

FirstScreen first_screen_markers() {
    const char* last_item = main_menu_table.items[main_menu_table.count - 1].text;
    return FirstScreen{first_word(cp437_to_utf8(last_item)), last_word(cp437_to_utf8(VERSION_BANNER))};
}

// ---- A program in a pseudo-terminal ----

struct Session {
    pid_t pid = -1;
    int master = -1;
    std::string output;
    Clock::time_point last_output;  // when the last bytes arrived
};

Session start(const std::vector<std::string>& command, const std::string& data_dir) {
    Session session;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    session.pid = forkpty(&session.master, nullptr, nullptr, &size);
    if (session.pid == 0) {
        // In the temporary directory, so that nothing a program writes lands elsewhere.
        if (chdir(data_dir.c_str()) != 0) _exit(126);
        std::string text_dir = "TIRK_TEXT=" + data_dir;
        char* env[] = {const_cast<char*>("TERM=xterm-256color"), const_cast<char*>("LANG=C.UTF-8"),
                       const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>(text_dir.c_str()), nullptr};
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execve(argv[0], argv.data(), env);
        _exit(127);
    }
    return session;
}

// Reads what is there within `wait`; false when nothing came.
bool read_some(Session& session, Milliseconds wait) {
    pollfd fd{session.master, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buffer[8192];
    ssize_t n = read(session.master, buffer, sizeof buffer);
    if (n <= 0) return false;
    session.last_output = Clock::now();
    session.output.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Reads until the program has been quiet for QUIET, at most until the
// deadline; the bytes read.
std::size_t read_until_quiet(Session& session, Clock::time_point deadline = Clock::now() + DEADLINE) {
    std::size_t before = session.output.size();
    while (Clock::now() < deadline && read_some(session, QUIET)) {
    }
    return session.output.size() - before;
}

void stop(Session& session) {
    if (session.pid > 0) {
        kill(session.pid, SIGTERM);
        auto deadline = Clock::now() + DEADLINE;
        int status;
        while (waitpid(session.pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(session.pid, SIGKILL);
                waitpid(session.pid, &status, 0);
                break;
            }
            read_until_quiet(session);  // keep the terminal drained while it leaves
        }
    }
    if (session.master >= 0) close(session.master);
}

// ---- Figures of a running process ----

struct ProcessFigures {
    long long cpu_ns = -1;          // schedstat: time on the processor
    long long timeslices = -1;      // schedstat: times it was scheduled
    long long voluntary = -1;       // status: voluntary context switches
    long long involuntary = -1;     // status: involuntary context switches
    long long peak_kib = -1;        // status: VmHWM
    long long page_faults = -1;     // stat: minor and major faults
    std::set<std::string> libraries;  // maps: the shared libraries mapped
};

long long status_field(const std::string& status, const char* name) {
    std::size_t at = status.find(name);
    if (at == std::string::npos) return -1;
    return std::atoll(status.c_str() + at + std::strlen(name));
}

std::string file_text(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Minor plus major faults from /proc/PID/stat (fields 10 and 12), read
// behind the command name, which may hold blanks.
long long page_faults_of(const std::string& stat) {
    std::size_t end_of_name = stat.rfind(')');
    if (end_of_name == std::string::npos) return -1;
    std::istringstream fields(stat.substr(end_of_name + 2));
    std::string field;
    long long minor = -1, major = -1;
    for (int number = 3; fields >> field; ++number) {
        if (number == 10) minor = std::atoll(field.c_str());
        if (number == 12) {
            major = std::atoll(field.c_str());
            break;
        }
    }
    return minor < 0 || major < 0 ? -1 : minor + major;
}

ProcessFigures figures_of(pid_t pid) {
    ProcessFigures f;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::istringstream schedstat(file_text(proc + "/schedstat"));
    long long waiting = 0;
    schedstat >> f.cpu_ns >> waiting >> f.timeslices;
    const std::string status = file_text(proc + "/status");
    f.voluntary = status_field(status, "\nvoluntary_ctxt_switches:");
    f.involuntary = status_field(status, "\nnonvoluntary_ctxt_switches:");
    f.peak_kib = status_field(status, "\nVmHWM:");
    f.page_faults = page_faults_of(file_text(proc + "/stat"));
    std::istringstream maps(file_text(proc + "/maps"));
    for (std::string line; std::getline(maps, line);) {
        std::size_t name = line.rfind('/');
        if (name != std::string::npos && line.find(".so", name) != std::string::npos)
            f.libraries.insert(line.substr(name + 1));
    }
    return f;
}

// ---- The programs held against each other ----

// A fresh directory under TMPDIR (or /tmp), ending in '/'; "" when none can be made.
std::string make_data_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tirk-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) + "/" : "";
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Contender {
    std::string name;
    std::vector<std::string> command;  // empty: not installed
    std::vector<double> ms;            // per round: start to complete first screen
    std::vector<double> faults;        // per round: page faults up to the first screen
    std::vector<double> resident_kib;  // per round: peak resident memory up to the first screen
    std::set<std::string> libraries;   // mapped at the first screen
    std::size_t first_screen_bytes = 0;
};

// The first of the usual places that holds the program, or "".
std::string installed(const char* program) {
    for (const char* dir : {"/usr/bin/", "/bin/"}) {
        std::string path = std::string(dir) + program;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

// The directory of this benchmark's own program, ending in '/'.
std::string own_dir() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

// dialog shows a menu like TIRK's main menu, its title the programs's.
std::vector<std::string> dialog_command(const std::string& path) {
    std::vector<std::string> command = {path, "--backtitle", "D A C H V O L U M E N  -  B E R E C H N U N G",
                                        "--menu", "TIRK Version 1.0 Dach", "20", "60", "8"};
    for (int i = 0; i < main_menu_table.count; ++i) {
        const std::string item = cp437_to_utf8(main_menu_table.items[i].text);
        command.push_back(last_word(item));
        command.push_back(item.substr(0, item.rfind(' ')));
    }
    return command;
}

// Starts the program, waits for its first screen (the output up to the
// moment it is quiet for QUIET) and takes its figures; the session is kept
// running in `kept` where asked, else stopped.
bool measure_start(const std::vector<std::string>& command, const std::string& data_dir, double* ms,
                   ProcessFigures* figures, Session* kept) {
    auto started = Clock::now();
    Session session = start(command, data_dir);
    if (session.pid < 0) return false;
    session.last_output = started;
    read_until_quiet(session, started + DEADLINE);
    *ms = milliseconds(session.last_output - started);
    *figures = figures_of(session.pid);
    if (kept != nullptr)
        *kept = session;
    else
        stop(session);
    return !session.output.empty();
}

double median_of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each round starts every contender once: the floor and TIRK one right
// after the other, so that their ratio holds while the machine's speed
// drifts, then the others; every other round in the opposite order, so
// that none is always first. The output of TIRK (contender 1) must hold its
// whole first screen.
bool run_rounds(std::vector<Contender>& contenders, int rounds, const std::string& data_dir,
                const FirstScreen& markers) {
    std::printf("  round   %-10s", "floor ms");
    for (std::size_t i = 1; i < contenders.size(); ++i)
        if (!contenders[i].command.empty())
            std::printf(" %11s %5s", (contenders[i].name + " ms").c_str(), "ratio");
    std::printf("\n");
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            Contender& c = contenders[round % 2 == 0 ? k : contenders.size() - 1 - (k + 2) % contenders.size()];
            if (c.command.empty()) continue;
            double ms;
            ProcessFigures figures;
            Session session;
            if (!measure_start(c.command, data_dir, &ms, &figures, &session)) {
                std::fprintf(stderr, "tirk_bench: %s showed nothing\n", c.name.c_str());
                stop(session);
                return false;
            }
            if (&c == &contenders[1] && !markers.complete_in(session.output)) {
                std::fprintf(stderr, "tirk_bench: no complete first screen of TIRK (%zu bytes arrived)\n",
                             session.output.size());
                stop(session);
                return false;
            }
            c.first_screen_bytes = std::max(c.first_screen_bytes, session.output.size());
            stop(session);
            c.ms.push_back(ms);
            c.faults.push_back(static_cast<double>(figures.page_faults));
            c.resident_kib.push_back(static_cast<double>(figures.peak_kib));
            c.libraries = figures.libraries;
        }
        std::printf("  %5d   %-10.2f", round + 1, contenders[0].ms.back());
        for (std::size_t i = 1; i < contenders.size(); ++i)
            if (!contenders[i].command.empty())
                std::printf(" %11.2f %5.2f", contenders[i].ms.back(), contenders[i].ms.back() / contenders[0].ms.back());
        std::printf("\n");
    }
    return true;
}

void print_start_summary(const std::vector<Contender>& contenders) {
    std::printf("  %-8s %10s %12s %12s %12s %12s\n", "", "median ms", "median ratio", "page faults", "peak KiB",
                "bytes");
    for (const Contender& c : contenders) {
        if (c.command.empty()) {
            std::printf("  %-8s not installed (apt-get install %s), not measured\n", c.name.c_str(), c.name.c_str());
            continue;
        }
        std::vector<double> ratios;
        for (std::size_t r = 0; r < c.ms.size(); ++r) ratios.push_back(c.ms[r] / contenders[0].ms[r]);
        std::printf("  %-8s %10.2f %11.2fx %12.0f %12.0f %12zu\n", c.name.c_str(), median_of(c.ms), median_of(ratios),
                    median_of(c.faults), median_of(c.resident_kib), c.first_screen_bytes);
    }
    std::printf("  shared libraries of the floor:");
    for (const std::string& library : contenders[0].libraries) std::printf(" %s", library.c_str());
    std::printf("\n  TIRK's beyond the floor's:    ");
    std::size_t beyond = 0;
    for (const std::string& library : contenders[1].libraries)
        if (contenders[0].libraries.count(library) == 0) beyond += std::printf(" %s", library.c_str()) > 0 ? 1 : 0;
    std::printf("%s\n", beyond == 0 ? " none" : "");
    std::printf("  (ratio: the program's time over the floor's in the same round; page faults and peak\n"
                "   resident memory up to the first screen, the few faults between fork and exec included;\n"
                "   target for TIRK: median ratio at most 1.15, ahead of nano and dialog, at most 1770 bytes)\n");
}

// The figures of TIRK waiting in the main menu: Down keys, idle, memory.
bool report_waiting(const std::string& binary, const std::string& data_dir) {
    double ms;
    ProcessFigures at_start;
    Session session;
    if (!measure_start({binary}, data_dir, &ms, &at_start, &session)) return false;
    if (write(session.master, KEY_DOWN, std::strlen(KEY_DOWN)) < 0) return false;
    std::size_t first_down = read_until_quiet(session);
    // Once round the menu of eight items, back to where the first step ended.
    std::vector<std::size_t> steps;
    for (int i = 0; i < 8; ++i) {
        if (write(session.master, KEY_DOWN, std::strlen(KEY_DOWN)) < 0) return false;
        steps.push_back(read_until_quiet(session));
    }
    std::size_t fewest = *std::min_element(steps.begin(), steps.end());
    std::size_t most = *std::max_element(steps.begin(), steps.end());

    ProcessFigures before = figures_of(session.pid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ProcessFigures after = figures_of(session.pid);

    // Esc alone: the time until the program answers with its question, the
    // escape delay it waits for a longer key sequence.
    const Clock::time_point esc_sent = Clock::now();
    if (write(session.master, "\033", 1) < 0) return false;
    const bool esc_answered = read_some(session, DEADLINE);
    const double esc_ms = milliseconds(session.last_output - esc_sent);
    read_until_quiet(session);
    stop(session);

    std::printf("  bytes of one Down key         %zu to %zu once the banner is gone (target: at most 102);\n"
                "                                %zu for the very first key, which also clears the banner\n",
                fewest, most, first_down);
    std::printf("  steps round the menu:        ");
    for (std::size_t n : steps) std::printf(" %zu", n);
    std::printf("\n");
    std::printf("  while waiting 3 s             %lld ns processor time, %lld wake-ups (schedstat timeslices),\n"
                "                                %lld voluntary + %lld involuntary context switches   (target: 0)\n",
                after.cpu_ns - before.cpu_ns, after.timeslices - before.timeslices,
                after.voluntary - before.voluntary, after.involuntary - before.involuntary);
    std::printf("  peak resident memory          %lld KiB = %.2f MB after nine keys   (target: at most 3.0 MB)\n",
                after.peak_kib, static_cast<double>(after.peak_kib) / 1024.0);
    if (esc_answered)
        std::printf("  Esc alone answered after      %.1f ms   (target: about 25, not curses' own 1000)\n", esc_ms);
    else
        std::printf("  Esc alone                     no answer within %lld ms\n",
                    static_cast<long long>(DEADLINE.count()));
    return true;
}

// ---- The functions the start runs ----

// The names of the functions of `binary` in a callgrind profile of it. The
// profile names each object and function once, as "ob=(N) name" or
// "fn=(N) name" (or as the callee of a call, "cob=", "cfn="), and by its
// number "(N)" alone after that; each function's costs follow its "fn=" line.
std::set<std::string> functions_in_profile(const std::string& profile, const std::filesystem::path& binary) {
    std::map<std::string, std::string> objects, functions;
    std::set<std::string> found;
    bool in_binary = false;
    std::istringstream lines(file_text(profile));
    for (std::string line; std::getline(lines, line);) {
        std::size_t equals = line.find('=');
        if (equals == std::string::npos || line.compare(equals + 1, 1, "(") != 0) continue;
        const std::string key = line.substr(0, equals);
        std::map<std::string, std::string>* names = key == "ob" || key == "cob"   ? &objects
                                                    : key == "fn" || key == "cfn" ? &functions
                                                                                  : nullptr;
        if (names == nullptr) continue;
        std::size_t close = line.find(')', equals);
        if (close == std::string::npos) continue;
        const std::string number = line.substr(equals + 1, close - equals);
        if (close + 1 < line.size()) (*names)[number] = line.substr(close + 2);
        const std::string& name = (*names)[number];
        if (key == "ob") {
            // Code outside a program's .text section, as the functions put
            // first, callgrind gives no object: "???".
            std::error_code error;
            in_binary = name == "???" || std::filesystem::equivalent(name, binary, error);
        }
        // Addresses without a symbol and the C library's frame below main are no functions of TIRK.
        if (key == "fn" && in_binary && !name.empty() && name.rfind("0x", 0) != 0 && name[0] != '(')
            found.insert(name);
    }
    return found;
}

// Runs TIRK under callgrind through its first screen and nine Down keys
// to its end by SIGTERM and prints the functions of TIRK that ran, one
// mangled name a line: the list the program's link puts first
// (cmake/start_functions.txt).
int print_start_functions(const std::string& binary) {
    const std::string valgrind = installed("valgrind");
    if (valgrind.empty()) {
        std::fprintf(stderr, "tirk_bench: valgrind is not installed (apt-get install valgrind)\n");
        return 1;
    }
    const std::string data_dir = make_data_dir();
    if (data_dir.empty()) {
        std::perror("tirk_bench: temporary directory");
        return 1;
    }
    const std::string profile = data_dir + "callgrind.out";
    Session session = start({valgrind, "--tool=callgrind", "--demangle=no", "--callgrind-out-file=" + profile, binary},
                            data_dir);
    const FirstScreen markers = first_screen_markers();
    const auto deadline = Clock::now() + 6 * DEADLINE;  // slowed down many times by the simulation
    while (Clock::now() < deadline && !markers.complete_in(session.output)) read_some(session, QUIET);
    const bool shown = markers.complete_in(session.output);
    for (int key = 0; shown && key < 9; ++key) {
        if (write(session.master, KEY_DOWN, std::strlen(KEY_DOWN)) < 0) break;
        read_some(session, DEADLINE);
        read_until_quiet(session);
    }
    stop(session);
    const std::set<std::string> functions = functions_in_profile(profile, binary);
    std::filesystem::remove_all(data_dir);
    if (!shown || functions.empty()) {
        std::fprintf(stderr, "tirk_bench: no first screen of TIRK under callgrind\n");
        return 1;
    }
    std::printf("# The functions of TIRK that its start, the first nine keys in the main menu\n"
                "# and its end by SIGTERM run, one mangled name a line. The program's link\n"
                "# puts them first, together (see CMakeLists.txt). Made from a RelWithDebInfo\n"
                "# build with\n"
                "#     build/bench/tirk_bench --start-functions build/tirk > cmake/start_functions.txt\n"
                "# A name the program no longer holds fails the test of the program's layout.\n");
    for (const std::string& name : functions) std::printf("%s\n", name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--start-functions") == 0)
        return print_start_functions(std::filesystem::absolute(argv[2]).string());
    if (argc < 2) {
        std::fprintf(stderr, "usage: tirk_bench path/to/tirk [rounds, at least %d]\n"
                             "       tirk_bench --start-functions path/to/tirk\n", FEWEST_ROUNDS);
        return 2;
    }
    // Absolute, as every program starts in the temporary directory.
    std::string binary = std::filesystem::absolute(argv[1]).string();
    int rounds = argc > 2 ? std::max(FEWEST_ROUNDS, std::atoi(argv[2])) : USUAL_ROUNDS;
    std::string data_dir = make_data_dir();
    if (data_dir.empty()) {
        std::perror("tirk_bench: temporary directory");
        return 1;
    }
    const std::string nano = installed("nano");
    const std::string dialog = installed("dialog");
    std::vector<Contender> contenders(4);
    contenders[0].name = "floor";
    contenders[0].command = {own_dir() + "floor_screen"};
    contenders[1].name = "tirk";
    contenders[1].command = {binary};
    contenders[2].name = "nano";
    if (!nano.empty()) contenders[2].command = {nano};
    contenders[3].name = "dialog";
    if (!dialog.empty()) contenders[3].command = dialog_command(dialog);

    std::printf("TIRK benchmark: %s, pseudo-terminal 80x25, TERM=xterm-256color, %d rounds\n", binary.c_str(),
                rounds);
    std::printf("  start to complete first screen, round by round (floor: plain ncursesw program, same screen)\n");
    if (!run_rounds(contenders, rounds, data_dir, first_screen_markers())) return 1;
    print_start_summary(contenders);
    if (!report_waiting(binary, data_dir)) return 1;
    std::filesystem::remove_all(data_dir);

    const std::string sheet_dir = make_data_dir();
    if (sheet_dir.empty()) {
        std::perror("tirk_bench: temporary directory for the sheet");
        return 1;
    }
    const bool sheet_done = report_sheet_figures(binary, sheet_dir, rounds);
    rmdir(sheet_dir.c_str());
    return sheet_done ? 0 : 1;
}
