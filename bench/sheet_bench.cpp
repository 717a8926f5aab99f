// The drawing sheet of the largest data set the tables hold (99 points, 299
// planes of as many point numbers as 48 characters hold): in-process, read
// with the program's loader and the document made several times; and the
// whole of `tirk --sheet` as a program, start to written file.
#include "sheet_bench.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"
#include "ui/program_state.h"
#include "platform/text.h"
#include "sheet/sheet.h"
#include "sheet/sheet_source.h"
#include "screens/data_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// Points on a 10 x 10 grid of 3 m by 2.5 m with heights in steps of 0.5 m;
// plane k lists the points from k + 1 on, as many as fit.
bool write_largest_data_file(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "%s\r\nPOINT\r\n", DATA_FILE_HEADER);
    for (int i = 0; i < MAX_POINTS; ++i) std::fprintf(file, "%-7d%-7d%-7d\r\n", (i % 10) * 300, (i / 10) * 250, (i % 7) * 50);
    std::fprintf(file, "exit\r\nPLANE\r\n");
    for (int k = 1; k <= MAX_PLANES; ++k) {
        std::string text;
        for (int p = k % MAX_POINTS + 1;; p = p % MAX_POINTS + 1) {
            const std::string more = (text.empty() ? "" : ",") + std::to_string(p);
            if (text.size() + more.size() > static_cast<std::size_t>(PLANE_TEXT_MAX)) break;
            text += more;
        }
        std::fprintf(file, "%s\r\n", text.c_str());
    }
    std::fprintf(file, "exit\r\n");
    return std::fclose(file) == 0;
}

double median_of(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Milliseconds from starting the program to its end; negative when it
// could not be started or failed.
double run_sheet_program(const std::string& binary, const std::string& data_path, const std::string& sheet_path) {
    const char* argv[] = {binary.c_str(), "--sheet", data_path.c_str(), "-o", sheet_path.c_str(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

bool report_sheet_figures(const std::string& binary, const std::string& data_dir, int runs) {
    const std::string path = data_dir + "GROSS.DAT";
    if (!write_largest_data_file(path)) return false;
    init_program_state();
    copy_text(state.data_dir, data_dir.c_str());
    load_data_file("GROSS");
    std::vector<double> times;
    std::size_t bytes = 0, pages = 0;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        const SheetInput input = sheet_input_from_tables(state.roof);
        const std::vector<std::string> documents = sheet_svg_pages(input);
        pages = documents.size(), bytes = 0;
        for (const std::string& document : documents) bytes += document.size();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("  sheet of %d points, %d planes  median %.2f ms, minimum %.2f ms in-process, %zu pages, %zu bytes of SVG\n",
                state.roof.point_count, state.roof.plane_count, median_of(times), *std::min_element(times.begin(), times.end()),
                pages, bytes);
    const std::string sheet_path = data_dir + "GROSS.svg";
    std::vector<double> program_times;
    for (int i = 0; i < runs; ++i) {
        const double ms = run_sheet_program(binary, path, sheet_path);
        if (ms < 0.0) return false;
        program_times.push_back(ms);
    }
    std::remove(sheet_path.c_str());
    // The further pages beside it, GROSS-2.svg and on.
    for (std::size_t page = 2; page <= pages; ++page) std::remove((data_dir + "GROSS-" + std::to_string(page) + ".svg").c_str());
    std::remove(path.c_str());
    std::printf("  tirk --sheet of that file     median %.2f ms, minimum %.2f ms, start to written file"
                "   (target: well under 1 s)\n",
                median_of(program_times), *std::min_element(program_times.begin(), program_times.end()));
    return true;
}
