// The whole of TIRK under any key stream, in-process on the cell grid, in a
// scratch data directory that holds the shipped help file and data sets.
// Any file written outside that directory is a finding.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "fuzz/tirk_tables.h"
#include "support/tirk_harness.h"

namespace {

constexpr const char* SHIPPED_FILES[] = {"HSCRN.TXT", "EINFACH.DAT", "BEISPIEL.DAT"};

// The data directory as shipped, whatever the previous input saved or
// removed.
void restore_data_dir(const std::string& dir) {
    empty_directory(dir);
    for (const char* name : SHIPPED_FILES) copy_whole_file(std::string(TIRK_SOURCE_DIR) + "/data/" + name, dir + name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    silence_standard_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir();
    restore_data_dir(dir);
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    Keys keys;
    for (std::size_t i = 0; i < size; ++i) keys.byte(data[i]);
    RunResult result = run_tirk_with(keys, dir);
    if (result.ended && result.exit_status != 0) finding("the program ended with a status other than 0");
    // A deleted point stays named by the planes that had it; the volume
    // leaves such triangles out and the roof check names them.
    check_tables(result.ended ? "at the end of the program" : "when the keys ran out", PointNames::ONCE_EXISTING);
    return 0;
}
