#include "app/command_line.h"

#include <cstring>

#include "ui/screen_layout.h"

namespace {

// One option of the command line. The files an option takes are every
// argument behind it.
struct OptionForm {
    const char* name;
    CommandLineAction action;
    bool takes_files;
};

constexpr OptionForm OPTION_FORMS[] = {
    {"--help", SHOW_USAGE, false},
    {"--version", SHOW_VERSION, false},
    {"--check", CHECK_FILES, true},
};

constexpr char USAGE_TEXT[] =
    "Aufruf: tirk                    TIRK im Terminal (80x25 Zeichen oder größer)\n"
    "        tirk --check DATEI ...  Datendateien prüfen, ohne Bildschirm\n"
    "        tirk --help             diese Hilfe\n"
    "        tirk --version          die Version\n"
    "\n"
    "TIRK_TEXT nennt das Verzeichnis der Hilfedatei HSCRN.TXT und der Datensätze\n"
    "(NAME.DAT); ohne TIRK_TEXT gilt das aktuelle Verzeichnis. Die Tasten\n"
    "erklären die Hilfeseiten im Programm (F7).\n"
    "\n"
    "--check liest jede DATEI (ein beliebiger Pfad) wie LADEN und schreibt je\n"
    "Datei eine Zeile mit dem Dachvolumen, darunter eingerückt jeden Befund der\n"
    "Dachprüfung. Rückgabewert: 0 ohne Befund, 1 bei einem Befund, 2 wenn eine\n"
    "Datei nicht gelesen werden konnte.\n";

CommandLine usage_error(const char* problem, const char* argument) {
    return CommandLine{USAGE_ERROR, {}, problem, argument};
}

}  // namespace

CommandLine parse_command_line(int argc, char** argv) {
    if (argc < 2) return CommandLine{RUN_INTERACTIVE, {}, nullptr, nullptr};
    for (const OptionForm& form : OPTION_FORMS) {
        if (std::strcmp(argv[1], form.name) != 0) continue;
        CommandLine command{form.action, {}, nullptr, nullptr};
        for (int i = 2; i < argc; ++i) command.files.push_back(argv[i]);
        if (form.takes_files && command.files.empty()) return usage_error("keine Datei angegeben bei", argv[1]);
        if (!form.takes_files && !command.files.empty()) return usage_error("überzähliges Argument", argv[2]);
        return command;
    }
    return usage_error("unbekannte Option", argv[1]);
}

void print_usage(std::FILE* out) { std::fputs(USAGE_TEXT, out); }

// The banner without the blanks that place its two halves on the screen.
void print_version(std::FILE* out) {
    const char* gap = std::strstr(VERSION_BANNER, "  ");
    const char* notice = gap + std::strspn(gap, " ");
    std::fprintf(out, "%.*s %s\n", static_cast<int>(gap - VERSION_BANNER), VERSION_BANNER, notice);
}

void report_usage_error(const CommandLine& command) {
    std::fprintf(stderr, "TIRK: %s", command.problem);
    if (command.argument != nullptr) std::fprintf(stderr, " \"%s\"", command.argument);
    std::fputs(".\n", stderr);
    print_usage(stderr);
}
