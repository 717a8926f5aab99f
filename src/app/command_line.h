// The command line of TIRK: without arguments the full-screen program, or
// one of the forms that run without a terminal. Options and file names may
// stand in any order, and "--" ends the options.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum CommandLineAction {
    RUN_INTERACTIVE,  // no arguments: the program on the terminal
    SHOW_USAGE,       // --help or -h
    SHOW_VERSION,     // --version
    CHECK_FILES,      // --check FILE ...: the roof check of each data file
    WRITE_SHEET,      // --sheet FILE [-o OUT]: the drawing sheet of one data file
    USAGE_ERROR,      // anything else; `problem` says what
};

struct CommandLine {
    CommandLineAction action;
    std::vector<const char*> files;  // the files of --check in the order given, or the one of --sheet
    const char* problem;             // for USAGE_ERROR: what was wrong, UTF-8
    const char* argument;            // for USAGE_ERROR: the argument at fault, or nullptr
    const char* output;              // for WRITE_SHEET: the path after -o, or nullptr for the default
};

CommandLine parse_command_line(int argc, char** argv);

// The German usage text, in the locale's character set.
void print_usage(std::FILE* out);
// The version line of the start screen, without the blanks that place its
// two halves on the screen.
std::string version_line();
void print_version(std::FILE* out);
// What was wrong and the usage text, on standard error.
void report_usage_error(const CommandLine& command);
