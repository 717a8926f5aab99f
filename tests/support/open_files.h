// How many file descriptors the test process holds, to show that an
// operation closes what it opened on every way out.
#pragma once

#include <filesystem>

inline int open_descriptor_count() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}
