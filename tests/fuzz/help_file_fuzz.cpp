// The help file reader on any bytes: each of the five help pages of the help
// menu shown from it, page by page, with a key for every pause.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "screens/help_viewer.h"
#include "support/tirk_harness.h"

namespace {

constexpr const char* SECTIONS[] = {"HSCRN1", "HSCRN2", "HSCRN3", "HSCRN4", "HSCRN5"};
// A page holds several lines, and no line is shorter than its end, so a
// file never has more pages than bytes; the keys beyond cover the closing
// pause and the one of an empty page.
constexpr std::size_t EXTRA_KEYS = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir_with_file("HSCRN.TXT", data, size);
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    start_fresh(dir);
    Keys keys;
    for (std::size_t i = 0; i < size + EXTRA_KEYS; ++i) keys.enter();
    for (const char* section : SECTIONS) {
        keyboard_clear_script();
        script(keys);
        if (!run_until_keys_end([section] { show_help_page(section); }))
            finding("a help page waited for more keys than its file has bytes", section);
    }
    return 0;
}
