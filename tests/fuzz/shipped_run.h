// TIRK in-process under a key stream, in the scratch directory holding the
// shipped help file and data sets, for the fuzz targets that run the whole
// program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/tirk_harness.h"

// Lays out the scratch directory as shipped, whatever the previous input
// saved or removed, and runs TIRK on the bytes as its keys; a file written
// outside that directory meanwhile is a finding.
RunResult run_keys_on_shipped_data(const uint8_t* data, std::size_t size);
