// The drawing sheet of the largest data set the tables hold (99 points, 299
// planes of as many point numbers as 48 characters hold): read with the
// program's loader, then the document made several times.
#include "sheet_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"
#include "core/program_state.h"
#include "core/text.h"
#include "sheet/sheet.h"
#include "sheet/sheet_source.h"
#include "storage/data_file.h"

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

}  // namespace

bool report_sheet_figures(const std::string& data_dir, int runs) {
    const std::string path = data_dir + "GROSS.DAT";
    if (!write_largest_data_file(path)) return false;
    init_program_state();
    copy_text(state.data_dir, data_dir.c_str());
    load_data_file("GROSS");
    std::vector<double> times;
    std::size_t bytes = 0;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        const SheetInput input = sheet_input_from_tables();
        bytes = sheet_svg(input).size();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::remove(path.c_str());
    std::sort(times.begin(), times.end());
    std::printf("  sheet of %d points, %d planes  median %.2f ms, minimum %.2f ms, %zu bytes of SVG"
                "   (target: well under 1 s)\n",
                state.point_count, state.plane_count, times[times.size() / 2], times.front(), bytes);
    return true;
}
