// The command line of TIRK: without arguments the full-screen program, or
// one of the forms that run without a terminal. Options and file names may
// stand in any order, and "--" ends the options.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "roof/overhang.h"
#include "sheet/title_block.h"

enum CommandLineAction {
    RUN_INTERACTIVE,  // no arguments: the program on the terminal
    SHOW_USAGE,       // --help or -h
    SHOW_VERSION,     // --version
    CHECK_FILES,      // --check FILE ...: the roof check of each data file
    WRITE_SHEET,      // --sheet FILE [-o OUT]: the drawing sheet of one data file
    EXPORT_CAD,       // --export FILE -o OUT: the roof of one data file as DXF or OBJ
    TAKE_OFF,         // --quantities [--csv] [--ueberstand T[,O]] [-o OUT] FILE ...: the take-off of each data file
    ROOF_OF_OUTLINE,  // --roof OUTLINE [-o OUT]: the roof worked out from an outline, as a data file
    USAGE_ERROR,      // anything else; `problem` says what
};

struct CommandLine {
    CommandLineAction action;
    std::vector<const char*> files;  // the files of --check and --quantities in the order given, or the one of --sheet, --export and --roof
    std::string problem;             // for USAGE_ERROR: what was wrong, UTF-8
    const char* argument;            // for USAGE_ERROR: the argument at fault, or nullptr
    const char* output;              // for WRITE_SHEET, EXPORT_CAD, TAKE_OFF and ROOF_OF_OUTLINE: the path after -o, or nullptr for the default
    bool csv = false;                // for TAKE_OFF: --csv was given
    TitleEntries entries = {};       // for WRITE_SHEET: the texts of TITLE_OPTIONS, read into UTF-8
    CommandLineAction meant = RUN_INTERACTIVE;  // for USAGE_ERROR: the form that was meant; SHOW_USAGE or RUN_INTERACTIVE: none
    const char* lone_file = nullptr;            // for USAGE_ERROR: a file named without a form, as in "tirk A.DAT"
    bool has_overhang = false;       // for TAKE_OFF and WRITE_SHEET: --ueberstand was given
    Overhang overhang = {};          // its metres at the eaves and at the verges
};

// The largest overhang --ueberstand takes, in metres.
inline constexpr double MOST_OVERHANG = 5.0;

// The options of --sheet that fill the title block, each with its text.
struct TitleOption {
    const char* name;
    std::string TitleEntries::*entry;
    TitleFieldName field;
    int limit;  // characters
};
inline constexpr TitleOption TITLE_OPTIONS[] = {
    {"--projekt", &TitleEntries::project, FIELD_PROJECT, PROJECT_TEXT_LIMIT},
    {"--bauherr", &TitleEntries::client, FIELD_CLIENT, CLIENT_TEXT_LIMIT},
    {"--bearbeiter", &TitleEntries::drawn_by, FIELD_DRAWN_BY, DRAWN_BY_TEXT_LIMIT},
    {"--datum", &TitleEntries::date, FIELD_DATE, DATE_TEXT_LIMIT},
    {"--firma", &TitleEntries::firm, FIELD_FIRM, FIRM_TEXT_LIMIT},
    {"--zeichnung", &TitleEntries::drawing_number, FIELD_DRAWING_NUMBER, DRAWING_NUMBER_TEXT_LIMIT},
    {"--index", &TitleEntries::revision, FIELD_REVISION, REVISION_TEXT_LIMIT},
};

CommandLine parse_command_line(int argc, char** argv);

// The German usage text, in the locale's character set.
void print_usage(std::FILE* out);
void print_version(std::FILE* out);
// What was wrong, in two lines on standard error, so that the reason stays
// on the screen: the reason, then the usage line of the form that was meant
// or the pointer to --help (for a data file named alone: how to check it or
// load it).
void report_usage_error(const CommandLine& command);
