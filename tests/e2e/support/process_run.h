// Starting programs from the end-to-end tests: without a shell, with a
// deadline, and with what they wrote collected.
#pragma once

#include <chrono>
#include <string>
#include <vector>

using Milliseconds = std::chrono::milliseconds;

struct ProcessResult {
    bool started = false;    // the program could be started at all
    bool timed_out = false;  // it was still running at the deadline and was killed
    int exit_status = -1;    // its exit status, or 128 + signal when a signal ended it
    std::string out;         // what it wrote to standard output
    std::string err;         // what it wrote to standard error
};

// Runs argv[0] (a path, not searched) with the given environment ("NAME=value"
// entries, nothing else is inherited), standard input read from `input`
// (a pipe that is closed after it), in working_dir when not empty. A program
// still running after `timeout` is killed.
ProcessResult run_process(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                          const std::string& input = "", const std::string& working_dir = "",
                          Milliseconds timeout = Milliseconds(10000));

// The environment entries of this test process whose names start with one of
// the prefixes (for passing on sanitizer options, for example).
std::vector<std::string> inherited_environment(const std::vector<std::string>& prefixes);

// A fresh empty directory under the system's temporary directory, without
// a trailing '/'; the caller removes it.
std::string make_scratch_dir(const char* purpose);
void remove_tree(const std::string& path);

// A word for the shell that stands for the text as it is, blanks and quotes
// included.
std::string shell_quoted(const std::string& text);

std::string read_whole_file(const std::string& path);
bool file_exists(const std::string& path);
