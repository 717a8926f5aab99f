// Measures TIRK in a pseudo-terminal of 80x25 with TERM=xterm-256color:
// the time from the start to the complete first screen (median and minimum
// of several runs), the bytes of the first screen and of one Down key in the
// main menu, the processor time and the wake-ups while it waits for a key,
// and its peak resident memory; then the time to make the drawing sheet of
// the largest data set, in-process and with tirk --sheet.
//
//     tirk_bench path/to/tirk [runs]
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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437_text.h"
#include "sheet_bench.h"
#include "ui/menu_tables.h"
#include "ui/screen_layout.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

constexpr const char* KEY_DOWN = "\033OB";  // what the terminal sends once the program asked for keypad mode
constexpr Milliseconds QUIET(150);          // no output for this long: the program waits for a key
constexpr Milliseconds DEADLINE(5000);

std::string first_word(const std::string& text) { return text.substr(0, text.find(' ')); }
std::string last_word(const std::string& text) { return text.substr(text.rfind(' ') + 1); }

// The first screen is complete when the main menu's last item and the end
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

struct Session {
    pid_t pid = -1;
    int master = -1;
    std::string output;
};

Session start(const std::string& binary, const std::string& data_dir) {
    Session session;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    session.pid = forkpty(&session.master, nullptr, nullptr, &size);
    if (session.pid == 0) {
        std::string text_dir = "TIRK_TEXT=" + data_dir;
        char* env[] = {const_cast<char*>("TERM=xterm-256color"), const_cast<char*>("LANG=C.UTF-8"),
                       const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>(text_dir.c_str()), nullptr};
        char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
        execve(binary.c_str(), argv, env);
        _exit(127);
    }
    return session;
}

// Reads what the program writes until `done` holds or the deadline passes.
template <typename Condition>
bool read_until(Session& session, Condition done, Clock::time_point deadline) {
    while (!done(session.output)) {
        auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{session.master, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[8192];
        ssize_t n = read(session.master, buffer, sizeof buffer);
        if (n <= 0) return false;
        session.output.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Reads until the program has been quiet for QUIET; the bytes read.
std::size_t read_until_quiet(Session& session) {
    std::size_t before = session.output.size();
    for (;;) {
        pollfd fd{session.master, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(QUIET.count())) <= 0) break;
        char buffer[8192];
        ssize_t n = read(session.master, buffer, sizeof buffer);
        if (n <= 0) break;
        session.output.append(buffer, static_cast<std::size_t>(n));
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

struct ProcessFigures {
    long long cpu_ns = -1;          // schedstat: time on the processor
    long long timeslices = -1;      // schedstat: times it was scheduled
    long long voluntary = -1;       // status: voluntary context switches
    long long involuntary = -1;     // status: involuntary context switches
    long long peak_kib = -1;        // status: VmHWM
};

long long status_field(const std::string& status, const char* name) {
    std::size_t at = status.find(name);
    if (at == std::string::npos) return -1;
    return std::atoll(status.c_str() + at + std::strlen(name));
}

ProcessFigures figures_of(pid_t pid) {
    ProcessFigures f;
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    long long waiting = 0;
    schedstat >> f.cpu_ns >> waiting >> f.timeslices;
    std::ifstream status_file("/proc/" + std::to_string(pid) + "/status");
    std::stringstream status;
    status << status_file.rdbuf();
    f.voluntary = status_field(status.str(), "\nvoluntary_ctxt_switches:");
    f.involuntary = status_field(status.str(), "\nnonvoluntary_ctxt_switches:");
    f.peak_kib = status_field(status.str(), "\nVmHWM:");
    return f;
}

// A fresh directory under TMPDIR (or /tmp), ending in '/'; "" when none can be made.
std::string make_data_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tirk-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) != nullptr ? std::string(buffer.data()) + "/" : "";
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Result {
    double ms;
    std::size_t first_screen_bytes;
};

bool measure_start(const std::string& binary, const std::string& data_dir, const FirstScreen& markers,
                   Result* result, Session* kept) {
    auto started = Clock::now();
    Session session = start(binary, data_dir);
    if (session.pid < 0) return false;
    bool complete = read_until(
        session, [&](const std::string& output) { return markers.complete_in(output); }, started + DEADLINE);
    auto arrived = Clock::now();
    if (!complete) {
        std::fprintf(stderr, "tirk_bench: no complete first screen within %lld ms (%zu bytes arrived)\n",
                     static_cast<long long>(DEADLINE.count()), session.output.size());
        stop(session);
        return false;
    }
    read_until_quiet(session);
    result->ms = milliseconds(arrived - started);
    result->first_screen_bytes = session.output.size();
    if (kept != nullptr)
        *kept = session;
    else
        stop(session);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tirk_bench path/to/tirk [runs, at least 7]\n");
        return 2;
    }
    std::string binary = argv[1];
    int runs = argc > 2 ? std::max(7, std::atoi(argv[2])) : 9;
    std::string data_dir = make_data_dir();
    if (data_dir.empty()) {
        std::perror("tirk_bench: temporary directory");
        return 1;
    }
    FirstScreen markers = first_screen_markers();

    std::vector<double> times;
    std::size_t first_screen_bytes = 0;
    for (int i = 0; i < runs; ++i) {
        Result r;
        if (!measure_start(binary, data_dir, markers, &r, nullptr)) return 1;
        times.push_back(r.ms);
        first_screen_bytes = std::max(first_screen_bytes, r.first_screen_bytes);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted.size() % 2 == 1 ? sorted[sorted.size() / 2]
                                           : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;

    // One more run that stays: keys, waiting, memory.
    Result r;
    Session session;
    if (!measure_start(binary, data_dir, markers, &r, &session)) return 1;
    if (write(session.master, KEY_DOWN, std::strlen(KEY_DOWN)) < 0) return 1;
    std::size_t first_down = read_until_quiet(session);
    // Once round the menu of eight items, back to where the first step ended.
    std::vector<std::size_t> steps;
    for (int i = 0; i < 8; ++i) {
        if (write(session.master, KEY_DOWN, std::strlen(KEY_DOWN)) < 0) return 1;
        steps.push_back(read_until_quiet(session));
    }
    std::size_t fewest = *std::min_element(steps.begin(), steps.end());
    std::size_t most = *std::max_element(steps.begin(), steps.end());

    ProcessFigures before = figures_of(session.pid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ProcessFigures after = figures_of(session.pid);
    stop(session);
    rmdir(data_dir.c_str());

    std::printf("TIRK benchmark: %s, pseudo-terminal 80x25, TERM=xterm-256color, %d runs\n", binary.c_str(), runs);
    std::printf("  first screen complete after   median %.2f ms, minimum %.2f ms   (target: about 5 ms)\n", median,
                sorted.front());
    std::printf("  runs (ms):                   ");
    for (double t : times) std::printf(" %.2f", t);
    std::printf("\n");
    std::printf("  bytes of the first screen     %zu   (target: at most 2000)\n", first_screen_bytes);
    std::printf("  bytes of one Down key         %zu to %zu once the banner is gone (target: at most 100);\n"
                "                                %zu for the very first key, which also clears the banner\n",
                fewest, most, first_down);
    std::printf("  steps round the menu:        ");
    for (std::size_t n : steps) std::printf(" %zu", n);
    std::printf("\n");
    std::printf("  while waiting 3 s             %lld ns processor time, %lld wake-ups (schedstat timeslices),\n"
                "                                %lld voluntary + %lld involuntary context switches   (target: 0)\n",
                after.cpu_ns - before.cpu_ns, after.timeslices - before.timeslices,
                after.voluntary - before.voluntary, after.involuntary - before.involuntary);
    std::printf("  peak resident memory          %lld KiB = %.2f MB   (target: under 3.5 MB)\n", after.peak_kib,
                static_cast<double>(after.peak_kib) / 1024.0);
    const std::string sheet_dir = make_data_dir();
    if (sheet_dir.empty()) {
        std::perror("tirk_bench: temporary directory for the sheet");
        return 1;
    }
    const bool sheet_done = report_sheet_figures(binary, sheet_dir, runs);
    rmdir(sheet_dir.c_str());
    return sheet_done ? 0 : 1;
}
