/*
 * Refills the scratch directory, guards it and feeds the input to the program as keys, one key
 * byte per input byte.
 */
#include "fuzz/shipped_run.h"

#include <string>

#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* SHIPPED_FILES[] = {"HSCRN.TXT", "EINFACH.DAT", "BEISPIEL.DAT"};

void restore_data_dir(const std::string& dir) {
    // Emptied first, since the copying alone would leave files that an earlier input saved under
    // other names.
    empty_directory(dir);
    for (const char* name : SHIPPED_FILES) copy_whole_file(std::string(TIRK_SOURCE_DIR) + "/data/" + name, dir + name);
}

}  // namespace

RunResult run_keys_on_shipped_data(const uint8_t* data, std::size_t size) {
    const std::string& dir = scratch_dir();
    restore_data_dir(dir);
    GuardedWrites guard(WriteGuard::ABORT_OUTSIDE, dir);
    Keys keys;
    for (std::size_t i = 0; i < size; ++i) keys.byte(data[i]);
    return run_tirk_with(keys, dir);
}
