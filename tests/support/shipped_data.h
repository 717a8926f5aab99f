// The shipped data folder for in-process tests that start TIRK on it.
#pragma once

#include <filesystem>
#include <string>

#include "support/tirk_harness.h"

// A copy of data/ in a temporary directory, made once, so that nothing TIRK
// writes into its data directory (DIR.FIL, saved data sets) can land in the
// checkout.
inline const std::string& shipped_data_dir() {
    static const std::string copy = [] {
        std::string dir = make_temp_dir();
        for (const auto& entry : std::filesystem::directory_iterator(std::string(TIRK_SOURCE_DIR) + "/data"))
            std::filesystem::copy_file(entry.path(), dir + entry.path().filename().string());
        return dir;
    }();
    return copy;
}
