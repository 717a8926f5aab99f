// TIRK under any key stream, then ended from outside: the emergency copy
// must hold every point and plane of the tables at that moment, each point
// as its columns hold it (at the nearest limit where they cannot), so that a
// new TIRK loads the same data set.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/program_state.h"
#include "e2e/support/process_run.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/tirk_tables.h"
#include "platform/terminal.h"
#include "screens/data_file.h"
#include "app/emergency_save.h"
#include "fuzz/shipped_run.h"

namespace {

// The data file the tables make: points at the nearest limit where the
// columns cannot hold them.
std::string expected_file() {
    std::string text = std::string(DATA_FILE_HEADER) + "\r\nPOINT\r\n";
    for (int16_t i = 1; i <= state.roof.point_count; ++i) {
        const Point& point = *state.roof.points[i];
        char line[32];
        int16_t columns[3];
        const double values[3] = {point.x, point.y, point.z};
        for (int axis = 0; axis < 3; ++axis)
            if (!coordinate_to_column(values[axis], &columns[axis])) columns[axis] = nearest_column_limit(values[axis]);
        std::snprintf(line, sizeof line, "%-7d%-7d%-7d\r\n", columns[0], columns[1], columns[2]);
        text += line;
    }
    text += "exit\r\nPLANE\r\n";
    for (int16_t i = 1; i <= state.roof.plane_count; ++i) text += std::string(state.roof.planes[i]->plane_text) + "\r\n";
    return text + "exit\r\n";
}

// The file the report names, or "".
std::string reported_file(const char* report) {
    const char* start = std::strstr(report, " in ");
    const char* end = std::strstr(report, " gesichert.");
    if (start == nullptr || end == nullptr || end < start || std::strncmp(report, "TIRK: Die ungesicherten", 23) != 0 ||
        std::strstr(report, "konnten nicht") != nullptr)
        return "";
    return std::string(start + 4, end);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    silence_standard_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (run_keys_on_shipped_data(data, size).ended) return 0;  // ended by the user: nothing to rescue
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, scratch_dir());
    const bool changed = state.data_changed;
    const std::string expected = expected_file();
    char report[SIGNAL_END_REPORT_SIZE];
    emergency_save(report, sizeof report);
    if (!changed) {
        if (report[0] != '\0') finding("a report for an unchanged data set", report);
        return 0;
    }
    const std::string written = reported_file(report);
    if (written.empty()) finding("the emergency copy failed in a writable directory", report);
    if (read_whole_file(written) != expected) finding("the emergency copy differs from the tables", written);
    return 0;
}
