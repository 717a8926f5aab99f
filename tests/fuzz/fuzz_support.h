// What the fuzz targets share: a scratch directory, a guard on every file
// the code under test creates, changes or removes, and the plumbing of
// standard input and output. Nothing here knows TIRK or INSTALL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The scratch directory of this fuzzing process, ending in '/': made at the
// first call under TMPDIR (or /tmp), removed at exit.
const std::string& scratch_dir();

// Empties a directory, leaving the directory itself.
void empty_directory(const std::string& dir);

void write_whole_file(const std::string& path, const uint8_t* data, std::size_t size);
// Empties the scratch directory and puts the bytes into it as file `name`;
// returns the scratch directory.
const std::string& scratch_dir_with_file(const char* name, const uint8_t* data, std::size_t size);
void copy_whole_file(const std::string& from, const std::string& to);

enum class WriteGuard {
    OFF,             // every call goes through unchecked
    ABORT_OUTSIDE,   // a write outside the directory is a finding: the target aborts
    REFUSE_OUTSIDE,  // a write outside the directory fails with EACCES, as on a read-only disk
};

// While it lives, every file that the code under test opens for writing,
// creates, renames or removes must lie in `root` (or below it). The fuzz
// targets are linked with the wrappers of fuzz_support.cpp in place of those
// calls; the guard covers one run of the code under test, not the fuzzer's
// own writes of its corpus between runs. Syncs to the disk are skipped while
// the guard is on: they only cost time and change nothing a fuzzer could see.
struct GuardedWrites {
    GuardedWrites(WriteGuard mode, const std::string& root);
    ~GuardedWrites();
    GuardedWrites(const GuardedWrites&) = delete;
    GuardedWrites& operator=(const GuardedWrites&) = delete;
};

// A failure that the guarded calls meet from now on, as a failing or full
// disk would cause it, with the error they report; NONE ends it.
enum class InjectedFault {
    NONE,
    CREATE_FAILS,  // opening a new file fails
    SYNC_FAILS,    // the sync to the disk fails
    RENAME_FAILS,  // a file cannot take its new name
};
void inject_fault(InjectedFault fault, int error);

// Runs `change` once, just before the code under test opens a file for
// writing or creates one for the time `skip` + 1 from now: another program
// changing what stands under a name between the code's check and its use.
// A change still waiting when the guard ends is dropped.
void before_a_write_open(int skip, std::function<void()> change);

// The fuzzer writes its findings (crash-..., leak-..., timeout-...) under the
// -artifact_prefix of its command line, or into the current directory at
// start; the guard lets those writes through. Called from
// LLVMFuzzerInitialize with its arguments.
void allow_fuzzer_findings(int argc, char** argv);

// Sends standard output to /dev/null, so that the dialogue of the code under
// test does not flood the fuzzer's report.
void silence_standard_output();

// Makes the bytes the whole of standard input: a pipe that ends after them.
// At most 64 KiB (the fuzz targets' -max_len keeps inputs below it).
void feed_standard_input(const uint8_t* data, std::size_t size);

// Stops the target with a message on standard error: the fuzzer keeps the
// input as a finding.
[[noreturn]] void finding(const char* what, const std::string& detail = "");
