// The whole of TIRK under any key stream, in-process on the cell grid, in a
// scratch data directory that holds the shipped help file and data sets.
// Any file written outside that directory is a finding.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "fuzz/tirk_tables.h"
#include "fuzz/shipped_run.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    silence_standard_output();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    RunResult result = run_keys_on_shipped_data(data, size);
    if (result.ended && result.exit_status != 0) finding("the program ended with a status other than 0");
    // A deleted point stays named by the planes that had it; the volume
    // leaves such triangles out and the roof check names them.
    check_tables(result.ended ? "at the end of the program" : "when the keys ran out", PointNames::ONCE_EXISTING);
    return 0;
}
