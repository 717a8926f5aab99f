// The one writer of what the command-line forms produce (the sheet, the
// take-off, a CAD file): into a file the safe way, or into standard output,
// a pipe, a device or an open descriptor the user named.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_replacement.h"

// The path named "-" stands for standard output.
inline constexpr char STANDARD_OUTPUT_PATH[] = "-";

// Whether the user named the output, or it goes beside the data file (and
// then only ever creates or replaces a regular file).
enum class OutputTarget { BESIDE_DATA, NAMED };

struct OutputResult {
    ReplaceOutcome outcome = REPLACE_OK;  // REPLACE_OK when every file is in place
    std::size_t failed = 0;               // which of several files failed
    bool written() const { return outcome == REPLACE_OK; }
};

// Writes the document to path, or to standard output for "-". Only a regular
// file is replaced; a pipe, device or open descriptor is written into only
// where the user named it; a directory takes nothing. Links are followed as
// the kernel follows them.
OutputResult write_output_file(const char* path, const std::string& document, OutputTarget target);

// Writes documents[i] to paths[i], the first as `first` says, the others
// beside it as regular files only: every file is written to a temporary file
// and synced first, and only when all are complete do they take their names,
// one after the other. Nothing is replaced when one cannot be written.
OutputResult write_output_files(const std::vector<std::string>& paths, const std::vector<std::string>& documents,
                                OutputTarget first);

// Whether the output is a stream that takes one document only: standard
// output, an open descriptor, a pipe or a device.
bool output_is_stream(const char* path);
