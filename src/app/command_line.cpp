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

constexpr char SHEET_OPTION[] = "--sheet";
constexpr char EXPORT_OPTION[] = "--export";
constexpr char QUANTITIES_OPTION[] = "--quantities";
constexpr char CSV_OPTION[] = "--csv";
constexpr char OUTPUT_OPTION[] = "-o";

constexpr char USAGE_TEXT[] =
    "Aufruf: tirk                       TIRK im Terminal (80x25 Zeichen oder größer)\n"
    "        tirk --check DATEI ...     Datendateien prüfen, ohne Bildschirm\n"
    "        tirk --sheet DATEI         Zeichnung und Aufmaß als SVG-Blatt\n"
    "        tirk --sheet DATEI -o AUS  ebenso nach AUS (AUS.pdf: als PDF; - für die\n"
    "                                   Standardausgabe)\n"
    "        tirk --export DATEI -o AUS.dxf|AUS.obj\n"
    "                                   das Dach für CAD (DXF) oder 3-D (OBJ)\n"
    "        tirk --quantities [--csv] [-o AUS] DATEI ...\n"
    "                                   Aufmaß: Flächen, Kanten, Volumen\n"
    "        tirk --help                diese Hilfe\n"
    "        tirk --version             die Version\n"
    "\n"
    "TIRK_TEXT nennt das Verzeichnis der Hilfedatei HSCRN.TXT und der Datensätze\n"
    "(NAME.DAT); ohne TIRK_TEXT gilt das aktuelle Verzeichnis. Die Tasten\n"
    "erklären die Hilfeseiten im Programm (F7).\n"
    "\n"
    "--check liest jede DATEI (ein beliebiger Pfad) wie LADEN und schreibt je\n"
    "Datei eine Zeile mit dem Dachvolumen, darunter eingerückt jeden Befund der\n"
    "Dachprüfung. Rückgabewert: 0 ohne Befund, 1 bei einem Befund, 2 wenn eine\n"
    "Datei nicht gelesen werden konnte.\n"
    "\n"
    "--sheet liest DATEI ebenso und zeichnet sie auf ein Blatt A4 quer: Grundriss,\n"
    "zwei Ansichten, Isometrie, die Tabellen der Punkte und Ebenen mit Fläche und\n"
    "Neigung, das Dachvolumen und die Befunde der Dachprüfung. Ohne -o entsteht\n"
    "es neben DATEI, mit .svg statt .DAT im Namen; endet AUS auf .pdf, als PDF.\n"
    "Rückgabewert: 0 wenn das Blatt geschrieben ist, sonst 2.\n"
    "\n"
    "--export liest DATEI ebenso und schreibt das Dach in Metern nach AUS: auf\n"
    ".dxf eine DXF-Zeichnung (R12, ASCII) mit jeder Ebene als 3DFACE-Dreiecken auf\n"
    "den Layern DACHFLAECHEN, WAENDE und BODEN und jeder Kante als Linie auf einem\n"
    "Layer ihrer Art (KANTE_TRAUFE, KANTE_FIRST, KANTE_GRAT, KANTE_KEHLE,\n"
    "KANTE_ORTGANG, ...); auf .obj ein Wavefront-OBJ der Ebenen. - schreibt DXF\n"
    "auf die Standardausgabe. Rückgabewert wie bei --sheet.\n"
    "\n"
    "--quantities liest jede DATEI ebenso und schreibt ihr Aufmaß: zuerst die\n"
    "Befunde der Dachprüfung, dann je Ebene Art, Fläche, Grundrissfläche, Neigung\n"
    "in Grad und Prozent, Fallrichtung (Grad im Uhrzeigersinn von +Y = Norden)\n"
    "und Sparrenlänge, je Kante Art (Traufe, First, Pultfirst, Grat, Kehle,\n"
    "Ortgang, Knick, Anschluss), Ebenen und Länge, die laufenden Meter je Art,\n"
    "Dach-, Wand- und Bodenfläche und das Dachvolumen. --csv schreibt dasselbe\n"
    "als eine Tabelle für die Tabellenkalkulation (Semikolon, Dezimalkomma,\n"
    "UTF-8). -o AUS schreibt nach AUS statt auf die Standardausgabe.\n"
    "Rückgabewert wie bei --check; 2 auch, wenn AUS nicht geschrieben wurde.\n";

CommandLine usage_error(const char* problem, const char* argument) {
    return CommandLine{USAGE_ERROR, {}, problem, argument, nullptr};
}

// --sheet FILE, optionally followed by -o OUT.
CommandLine sheet_form(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[2], OUTPUT_OPTION) == 0) return usage_error("keine Datei angegeben bei", argv[1]);
    CommandLine command{WRITE_SHEET, {argv[2]}, nullptr, nullptr, nullptr};
    if (argc == 3) return command;
    if (std::strcmp(argv[3], OUTPUT_OPTION) != 0) return usage_error("überzähliges Argument", argv[3]);
    if (argc == 4) return usage_error("keine Ausgabedatei angegeben bei", argv[3]);
    if (argc > 5) return usage_error("überzähliges Argument", argv[5]);
    command.output = argv[4];
    return command;
}

// --export FILE -o OUT: the output is not optional, its name says the format.
CommandLine export_form(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[2], OUTPUT_OPTION) == 0) return usage_error("keine Datei angegeben bei", argv[1]);
    if (argc == 3) return usage_error("keine Ausgabedatei (-o AUS) angegeben bei", argv[1]);
    if (std::strcmp(argv[3], OUTPUT_OPTION) != 0) return usage_error("überzähliges Argument", argv[3]);
    if (argc == 4) return usage_error("keine Ausgabedatei angegeben bei", argv[3]);
    if (argc > 5) return usage_error("überzähliges Argument", argv[5]);
    return CommandLine{EXPORT_CAD, {argv[2]}, nullptr, nullptr, argv[4]};
}

// --quantities FILE ..., with --csv and -o OUT anywhere among the files.
CommandLine quantities_form(int argc, char** argv) {
    CommandLine command{TAKE_OFF, {}, nullptr, nullptr, nullptr};
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], CSV_OPTION) == 0) {
            command.csv = true;
        } else if (std::strcmp(argv[i], OUTPUT_OPTION) == 0) {
            if (i + 1 == argc) return usage_error("keine Ausgabedatei angegeben bei", argv[i]);
            if (command.output != nullptr) return usage_error("überzähliges Argument", argv[i]);
            command.output = argv[++i];
        } else {
            command.files.push_back(argv[i]);
        }
    }
    if (command.files.empty()) return usage_error("keine Datei angegeben bei", argv[1]);
    return command;
}

}  // namespace

CommandLine parse_command_line(int argc, char** argv) {
    if (argc < 2) return CommandLine{RUN_INTERACTIVE, {}, nullptr, nullptr, nullptr};
    if (std::strcmp(argv[1], SHEET_OPTION) == 0) return sheet_form(argc, argv);
    if (std::strcmp(argv[1], EXPORT_OPTION) == 0) return export_form(argc, argv);
    if (std::strcmp(argv[1], QUANTITIES_OPTION) == 0) return quantities_form(argc, argv);
    for (const OptionForm& form : OPTION_FORMS) {
        if (std::strcmp(argv[1], form.name) != 0) continue;
        CommandLine command{form.action, {}, nullptr, nullptr, nullptr};
        for (int i = 2; i < argc; ++i) command.files.push_back(argv[i]);
        if (form.takes_files && command.files.empty()) return usage_error("keine Datei angegeben bei", argv[1]);
        if (!form.takes_files && !command.files.empty()) return usage_error("überzähliges Argument", argv[2]);
        return command;
    }
    return usage_error("unbekannte Option", argv[1]);
}

void print_usage(std::FILE* out) { std::fputs(USAGE_TEXT, out); }

std::string version_line() {
    const char* gap = std::strstr(VERSION_BANNER, "  ");
    const char* notice = gap + std::strspn(gap, " ");
    return std::string(VERSION_BANNER, gap) + " " + notice;
}

void print_version(std::FILE* out) { std::fprintf(out, "%s\n", version_line().c_str()); }

void report_usage_error(const CommandLine& command) {
    std::fprintf(stderr, "TIRK: %s", command.problem);
    if (command.argument != nullptr) std::fprintf(stderr, " \"%s\"", command.argument);
    std::fputs(".\n", stderr);
    print_usage(stderr);
}
