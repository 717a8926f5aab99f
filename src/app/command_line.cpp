/*
 * Turns the words of the command line into one CommandLine value, and prints the usage text, the
 * version and the message for a wrong call. Reading takes two passes: read_words sorts the words
 * into a Words value and stops at the first wrong one, then form_of checks that what was collected
 * fits together. An option that depends on a form may therefore stand before it. A wrong call is
 * also returned as a CommandLine, with the action USAGE_ERROR, and its message is printed when
 * report_usage_error is called with it. File names, the output name and the quoted argument stay
 * pointers, mostly into argv, so argv must outlive the result.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <iterator>

#include "platform/console_text.h"
#include "platform/version.h"

namespace {

// The options of the command line. The options and the file names may
// stand in any order; "--" ends the options, so that every word after it is
// a file name, also one that starts with '-'.
struct OptionWord {
    // Compared as a whole word, so a shortened form such as "--he" is an unknown option.
    const char* name;
    // For a form this becomes Words::form, for the others Words::text. RUN_INTERACTIVE must not
    // stand here, because both fields use it to mean that nothing was given.
    CommandLineAction action;
    bool works_on_files;  // a form that works on the file names given; only one such form per call
};

// Only options that take no value of their own belong here. A form such as --check merely sets the
// action, and its files are collected separately as plain words. A new form also needs a row in
// FORM_USAGE, or its errors point to the general help.
constexpr OptionWord OPTION_WORDS[] = {
    {"--help", SHOW_USAGE, false},   {"-h", SHOW_USAGE, false},      {"--version", SHOW_VERSION, false},
    {"--check", CHECK_FILES, true}, {"--sheet", WRITE_SHEET, true},  {"--export", EXPORT_CAD, true},
    {"--quantities", TAKE_OFF, true}, {"--roof", ROOF_OF_OUTLINE, true},
};

// The value is the next word, not the rest of this one: "-oAUS" matches no option and is refused
// as unknown.
constexpr char OUTPUT_OPTION[] = "-o";
constexpr char CSV_OPTION[] = "--csv";  // for --quantities: the take-off as CSV
constexpr char OVERHANG_OPTION[] = "--ueberstand";  // for --quantities and --sheet: T[,O] in metres
// Ends the options only where an option could stand. Directly after -o it is taken as the output
// name, because read_words fetches that value without looking at it.
constexpr char END_OF_OPTIONS[] = "--";

// The numbers in this text are typed in by hand, while the checks take theirs from elsewhere: the
// lengths of the title block texts from TITLE_OPTIONS, the largest overhang from MOST_OVERHANG.
// Whoever changes a limit there must change it here too.
constexpr char USAGE_TEXT[] =
    "Aufruf: tirk                       TIRK im Terminal (80x25 Zeichen oder größer)\n"
    "        tirk --check DATEI ...     Datendateien prüfen, ohne Bildschirm\n"
    "        tirk --sheet DATEI         Zeichnung und Aufmaß als SVG-Blatt\n"
    "        tirk --sheet DATEI -o AUS  ebenso nach AUS (AUS.pdf: als PDF; - für die\n"
    "                                   Standardausgabe)\n"
    "        tirk --sheet DATEI [--projekt TEXT] [--bauherr TEXT]\n"
    "                   [--bearbeiter TEXT] [--datum TEXT] [--firma TEXT]\n"
    "                   [--zeichnung TEXT] [--index TEXT] [--ueberstand T[,O]]\n"
    "                                   ebenso, mit diesen Angaben im Schriftfeld\n"
    "        tirk --export DATEI -o AUS.dxf|AUS.obj\n"
    "                                   das Dach für CAD (DXF) oder 3-D (OBJ)\n"
    "        tirk --quantities [--csv] [--ueberstand T[,O]] [-o AUS] DATEI ...\n"
    "                                   Aufmaß: Flächen, Kanten, Volumen\n"
    "        tirk --roof UMRISS [-o AUS.DAT]\n"
    "                                   das Dach aus dem Grundriss als Datendatei\n"
    "        tirk --help, -h            diese Hilfe\n"
    "        tirk --version             die Version\n"
    "Optionen und Dateien dürfen in beliebiger Folge stehen; nach -- ist jedes\n"
    "Wort ein Dateiname, auch wenn es mit - beginnt.\n"
    "\n"
    "--check liest jede DATEI (ein beliebiger Pfad) wie LADEN und schreibt je\n"
    "Datei eine Zeile mit dem Dachvolumen, darunter eingerückt jeden Befund der\n"
    "Dachprüfung.\n"
    "\n"
    "--sheet liest DATEI ebenso und zeichnet sie auf A4 quer: Grundriss mit Maßen,\n"
    "zwei Ansichten mit Höhen, Axonometrie, die Tabellen der Punkte, der Ebenen mit\n"
    "Fläche und Neigung und der Kanten je Art, das Dachvolumen und die Befunde der\n"
    "Dachprüfung. Ohne -o entsteht es neben DATEI, mit .svg statt .DAT im Namen;\n"
    "endet AUS auf .pdf, als PDF. Braucht es mehr als ein Blatt, hält das PDF alle;\n"
    "als SVG steht jedes weitere Blatt in einer Datei daneben (AUS-2.svg, ...).\n"
    "Das Schriftfeld nennt Bauvorhaben (--projekt, höchstens 63 Zeichen),\n"
    "Bauherr (--bauherr, 38), Gezeichnet (--bearbeiter, 24), Datum (--datum, 24;\n"
    "ohne --datum das Datum der Datei), Firma (--firma, 38), Zeichnungsnummer\n"
    "(--zeichnung, 24) und Änderung (--index, 24), dazu Titel, Datensatz,\n"
    "Maßstab und Blatt. Ein Feld ohne Angabe bleibt leer zum Ausfüllen von Hand.\n"
    "Ein Text in einem Zeichensatz, den LANG nicht hat, mit Steuerzeichen oder\n"
    "zu lang für sein Feld wird abgewiesen (Rückgabewert 2), nie gekürzt.\n"
    "\n"
    "--export liest DATEI ebenso und schreibt das Dach in Metern nach AUS: auf\n"
    ".dxf eine DXF-Zeichnung (R12, ASCII) mit jeder Ebene als 3DFACE-Dreiecken in\n"
    "einem Block mit ihrer Nummer (EBENE_1, ...) auf den Layern DACHFLAECHEN,\n"
    "WAENDE und BODEN und jeder Kante als Linie auf einem Layer ihrer Art\n"
    "(KANTE_TRAUFE, KANTE_FIRST, KANTE_GRAT, KANTE_KEHLE, KANTE_ORTGANG, ...),\n"
    "jeder Layer in einer festen Farbe; auf .obj ein Wavefront-OBJ der Ebenen als\n"
    "Dreiecke. - schreibt DXF auf die Standardausgabe.\n"
    "\n"
    "--quantities liest jede DATEI ebenso und schreibt ihr Aufmaß: zuerst die\n"
    "Befunde der Dachprüfung, dann je Ebene Art, Fläche, Grundrissfläche, Neigung\n"
    "in Grad und Prozent, Fallrichtung (Grad im Uhrzeigersinn von +Y = Norden)\n"
    "und Sparrenlänge, je Dachfläche (Ebenen in einer Ebene, an Stößen zusammen)\n"
    "dieselben Zahlen, ihre Ebenen und Kanten, je Kante Art (Traufe, First,\n"
    "Pultfirst, Grat, Kehle, Ortgang, Knick, Anschluss, Dachrand), Ebenen und\n"
    "Länge, die laufenden Meter je Art, Dach-, Wand- und Bodenfläche und das\n"
    "Dachvolumen. Jede Zahl ist halb aufgerundet (0.125 wird 0.13), jede Summe\n"
    "ist die Summe der gedruckten Zeilen. Waagrecht ist eine Kante bis 2°\n"
    "Steigung, eine Wand eine Ebene bis 5° aus dem Lot, ein Flachdach eine\n"
    "Dachebene bis 5° Neigung (ohne Sparrenlänge; ihre freien Kanten: Dachrand).\n"
    "--ueberstand T[,O] gibt dazu die gedeckte Dachfläche und die Kanten mit\n"
    "Überstand: T Meter waagrecht an Traufe, Pultfirst und Dachrand, O an\n"
    "Ortgang (ohne O wie T); Körper und Volumen bleiben. Mit --sheet nennt das\n"
    "Blatt die gedeckte Fläche. --csv schreibt das Aufmaß als eine Tabelle für\n"
    "die Tabellenkalkulation (Semikolon, Dezimalkomma, UTF-8). -o AUS schreibt\n"
    "nach AUS statt auf die Standardausgabe.\n"
    "\n"
    "--roof liest die Umrissdatei UMRISS und schreibt das Dach darüber als\n"
    "Datendatei: ohne -o neben UMRISS, mit .DAT statt der Endung im Namen\n"
    "(HAUS.txt gibt HAUS.DAT). Eine Zeile je Angabe, # beginnt eine Bemerkung:\n"
    "  Traufhöhe Z            Höhe der Traufe in Metern (sonst 0)\n"
    "  Neigung W              Neigung in Grad jeder Seite ohne eigene\n"
    "  X Y                    eine Ecke in Metern; dahinter, was die Seite bis\n"
    "  X Y W                  zur nächsten Ecke ist: ohne Angabe die Neigung,\n"
    "  X Y Giebel             eine eigene Neigung W, ein Giebel oder ein\n"
    "  X Y Krüppelwalm H [W]  Krüppelwalm, die Giebelwand H Meter hoch.\n"
    "Die letzte Ecke schließt an die erste an. Dezimalpunkt oder -komma; was\n"
    "über den Zentimeter hinausgeht, wird gerundet (mit Hinweis). Ein Fehler\n"
    "nennt seine Zeile; dann wird nichts geschrieben. Mehr in: man tirk\n"
    "\n"
    "Umgebung:\n"
    "  TIRK_TEXT  das Verzeichnis der Hilfedatei und der Datensätze (. das\n"
    "             aktuelle); ohne TIRK_TEXT das aktuelle Verzeichnis, wenn es\n"
    "             HSCRN.TXT hat (wie eines von tirk-install), sonst\n"
    "             ${XDG_DATA_HOME:-~/.local/share}/tirk, beim ersten Start mit\n"
    "             der Hilfe und den Beispielen angelegt\n"
    "  NO_COLOR   nicht leer: keine Farben, hervorgehoben wird invers\n"
    "  ESCDELAY   Wartezeit der Esc-Taste in Millisekunden (sonst 25)\n"
    "  TERM, LANG der Terminaltyp und der Zeichensatz der Anzeige\n"
    "\n"
    "Dateien im Datenverzeichnis:\n"
    "  HSCRN.TXT    die Hilfeseiten (F7); fehlt sie, die der Installation\n"
    "  NAME.DAT     ein Datensatz (LADEN / SPEICHERN, F6)\n"
    "  DIR.FIL      das Verzeichnis der Datensätze (F6, F4)\n"
    "  NOTFALL.DAT  ungesicherte Daten, wenn TIRK von außen beendet wird\n"
    "               (Fenster geschlossen, SIGHUP, SIGTERM, Strg-C)\n"
    "\n"
    "Rückgabewert: 0 ohne Befund (--check, --quantities) oder wenn das Blatt oder\n"
    "die Datei geschrieben ist (--sheet, --export, --roof); 1 bei einem Befund der\n"
    "Dachprüfung (--check, --quantities); 2 wenn eine Datei nicht gelesen oder\n"
    "geschrieben werden konnte, die Ausgabe nicht geschrieben werden konnte, der\n"
    "Umriss falsch ist oder sein Dach nicht in eine Datendatei passt, oder der\n"
    "Aufruf falsch ist.\n"
    "\n"
    "Die Tasten erklären die Hilfeseiten im Programm (F7); mehr in: man tirk\n";

// The one usage line of each form, as the usage text gives it.
struct FormUsage {
    CommandLineAction action;
    const char* line;
};
constexpr FormUsage FORM_USAGE[] = {
    {CHECK_FILES, "tirk --check DATEI ..."},
    {WRITE_SHEET, "tirk --sheet DATEI [-o AUS] [--projekt TEXT] [--bauherr TEXT] ..."},
    {EXPORT_CAD, "tirk --export DATEI -o AUS.dxf|AUS.obj"},
    {TAKE_OFF, "tirk --quantities [--csv] [--ueberstand T[,O]] [-o AUS] DATEI ..."},
    {ROOF_OF_OUTLINE, "tirk --roof UMRISS [-o AUS.DAT]"},
};
// Stands in for a usage line when an error belongs to no single form.
constexpr char HELP_POINTER[] = "tirk --help";

// Builds the result for a wrong call. The argument is printed in quotes after the problem, or left
// out when null; only its pointer is kept, so it must point to argv or to a constant. The form in
// meant selects the usage line printed below; its default, RUN_INTERACTIVE, lets
// parse_command_line fill in the form read so far.
CommandLine usage_error(const std::string& problem, const char* argument,
                        CommandLineAction meant = RUN_INTERACTIVE) {
    CommandLine error{USAGE_ERROR, {}, problem, argument, nullptr};
    error.meant = meant;
    return error;
}

// Searches by action and never returns null. SHOW_USAGE has no row, so callers pass it on purpose
// to get the pointer to the help instead of the line of one form.
const char* usage_line_of(CommandLineAction action) {
    for (const FormUsage& form : FORM_USAGE)
        if (form.action == action) return form.line;
    return HELP_POINTER;
}

// Returns the matching row of the table, or null, which read_words reports as an unknown option.
const OptionWord* option_named(const char* word) {
    for (const OptionWord& option : OPTION_WORDS)
        if (std::strcmp(word, option.name) == 0) return &option;
    return nullptr;
}

// Returns a pointer to the element of TITLE_OPTIONS itself, never to a copy: read_title_option
// works out the element's index from that address.
const TitleOption* title_option_named(const char* word) {
    for (const TitleOption& option : TITLE_OPTIONS)
        if (std::strcmp(word, option.name) == 0) return &option;
    return nullptr;
}

// The words as they were read: the options apart from the file names.
struct Words {
    const char* form_word = nullptr;  // the form that works on the files (--check, --sheet), as given
    // RUN_INTERACTIVE means no form was given. If it is still so at the end, with no file and no
    // --help or --version, the program starts on its screen.
    CommandLineAction form = RUN_INTERACTIVE;
    CommandLineAction text = RUN_INTERACTIVE;  // SHOW_USAGE or SHOW_VERSION, the first one given
    // Null means no -o was given, which form_of accepts for each form except --export.
    const char* output = nullptr;
    bool csv = false;
    // Kept apart from the value, since "--ueberstand 0" is a valid entry and must not look like a
    // missing option.
    bool has_overhang = false;
    Overhang overhang = {};
    TitleEntries entries;
    const char* title_word = nullptr;  // the first option of the title block given
    // Runs parallel to TITLE_OPTIONS, one flag per option, to refuse an option given twice even if
    // its first text was empty.
    bool title_given[std::size(TITLE_OPTIONS)] = {};
    std::vector<const char*> files;
};

// The text of an option of the title block, read in the locale's character
// set into UTF-8. What the sheet could not show as it was typed is refused,
// and so is a text longer or wider than its field takes at the smallest
// type: nothing is cut or changed.
bool read_title_entry(const TitleOption& option, const char* value, std::string& entry, CommandLine& error) {
    // The verdict is looked at before the length and the width, as those only mean something for a
    // text that could be read. The first two errors quote the text and name the option in the
    // problem; the later two quote the option.
    const TypedText typed = read_typed_text(value);
    const std::string name = option.name;
    // In these returns the assignment binds tighter than the comma: the error is stored first,
    // then false is returned.
    if (typed.verdict == TypedText::UNREADABLE)
        return error = usage_error("Text nicht lesbar im Zeichensatz der Umgebung (LANG) bei " + name, value, WRITE_SHEET),
               false;
    if (typed.verdict == TypedText::CONTROL)
        return error = usage_error("Steuerzeichen im Text bei " + name, value, WRITE_SHEET), false;
    // The limit counts characters, not bytes, so an umlaut that takes two bytes in UTF-8 counts
    // once.
    if (typed.characters > option.limit)
        return error = usage_error("Text länger als " + std::to_string(option.limit) + " Zeichen bei", option.name,
                                   WRITE_SHEET),
               false;
    // A text within the character limit can still be too wide, for wide letters take more room
    // than narrow ones.
    if (!entry_fits(option.field, typed.utf8))
        return error = usage_error("Text zu breit für sein Feld im Schriftfeld bei", option.name, WRITE_SHEET), false;
    // Reached only after all the checks, so a refused text leaves the entry as it was.
    entry = typed.utf8;
    return true;
}

// An option of the title block and the text after it.
bool read_title_option(const TitleOption& option, int argc, char** argv, int& i, Words& words, CommandLine& error) {
    // The distance from the start of the array is the index. This holds only while option refers
    // to an element of TITLE_OPTIONS; a reference to a copy would give a meaningless index.
    const std::size_t index = static_cast<std::size_t>(&option - TITLE_OPTIONS);
    if (words.title_given[index]) return error = usage_error("doppelte Option", argv[i], WRITE_SHEET), false;
    // On the last word there is nothing left to take, and argv[argc] is null, so this test must
    // come before the step to the next word.
    if (i + 1 == argc) return error = usage_error("kein Text angegeben bei", argv[i], WRITE_SHEET), false;
    words.title_given[index] = true;
    if (words.title_word == nullptr) words.title_word = argv[i];
    // Moves the caller's loop index too, so read_words does not read the text again as a word of
    // its own. The text may start with '-': "--bauherr --check" gives the text "--check".
    ++i;
    // The table row holds a pointer to a member of TitleEntries, which selects the string to fill;
    // no switch over the options is needed.
    return read_title_entry(option, argv[i], words.entries.*option.entry, error);
}

// One overhang in metres, 0 to MOST_OVERHANG, with a full stop: "0.5".
bool read_metres(const char* begin, const char* end, double& metres) {
    // Refuses an empty part, as in "0.5," or ",0.3", and a part of more than 16 characters.
    if (begin == end || end - begin > 16) return false;
    const std::string text(begin, end);
    // Keeps out what strtod would accept besides plain digits: signs, leading spaces, exponents,
    // hexadecimal numbers, "inf" and "nan".
    if (text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* stop = nullptr;
    metres = std::strtod(text.c_str(), &stop);
    // The number must use up the whole text. "1.2.3" stops at the second full stop and "." gives
    // no number at all, so both are refused. On false, metres may already be overwritten, and the
    // caller drops it.
    return *stop == '\0' && metres >= 0.0 && metres <= MOST_OVERHANG;
}

// --ueberstand T[,O]: the eaves' overhang and the verges', which is T
// where it is not given.
bool read_overhang(int argc, char** argv, int& i, Words& words, CommandLine& error) {
    if (words.has_overhang) return error = usage_error("doppelte Option", argv[i]), false;
    if (i + 1 == argc) return error = usage_error("kein Überstand angegeben bei", argv[i]), false;
    const char* value = argv[++i];
    // The first comma parts the two values and is never a decimal comma: "0.5,0.3" gives eaves 0.5
    // and verges 0.3, but "0,3" gives eaves 0 and verges 3. A second comma ends up in the verges'
    // part and is refused there.
    const char* comma = std::strchr(value, ',');
    const char* end = value + std::strlen(value);
    Overhang overhang{};
    const bool read = comma == nullptr ? read_metres(value, end, overhang.eaves)
                                       : read_metres(value, comma, overhang.eaves) && read_metres(comma + 1, end, overhang.verges);
    if (!read) return error = usage_error("Überstand T[,O] in Metern von 0 bis 5 mit Punkt erwartet bei", value), false;
    if (comma == nullptr) overhang.verges = overhang.eaves;
    // Set only once both values are read, so form_of never sees a flag without a complete
    // overhang.
    words.has_overhang = true;
    words.overhang = overhang;
    return true;
}

// Reads every word; a wrong word gives its usage error.
bool read_words(int argc, char** argv, Words& words, CommandLine& error) {
    bool options_ended = false;
    // Starts at 1 because argv[0] is the program's name. The branches for options with a value
    // move i on themselves.
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // A lone "-" is a plain word here, and so is an empty word, whose first character is the
        // terminating null. This test comes first so that after "--" nothing is compared with the
        // options any more.
        if (options_ended || word[0] != '-' || std::strcmp(word, "-") == 0) {
            words.files.push_back(word);
        } else if (std::strcmp(word, END_OF_OPTIONS) == 0) {
            options_ended = true;
        } else if (std::strcmp(word, CSV_OPTION) == 0) {
            words.csv = true;
        } else if (std::strcmp(word, OVERHANG_OPTION) == 0) {
            if (!read_overhang(argc, argv, i, words, error)) return false;
        } else if (std::strcmp(word, OUTPUT_OPTION) == 0) {
            // A second -o is an error, as it would leave open which file is meant. A repeated
            // --csv changes nothing and is accepted.
            if (words.output != nullptr) return error = usage_error("doppelte Option", word), false;
            if (i + 1 == argc) return error = usage_error("keine Ausgabedatei angegeben bei", word), false;
            words.output = argv[++i];
        } else if (const TitleOption* title = title_option_named(word); title != nullptr) {
            if (!read_title_option(*title, argc, argv, i, words, error)) return false;
        } else if (const OptionWord* option = option_named(word); option == nullptr) {
            return error = usage_error("unbekannte Option", word), false;
        } else if (option->works_on_files) {
            // The same form may be repeated: "--check A --check B" checks both files. Two
            // different forms are refused, with SHOW_USAGE so that the message does not favour the
            // usage line of either.
            if (words.form_word != nullptr && words.form != option->action)
                return error = usage_error("nur eine Form je Aufruf, nicht auch", word, SHOW_USAGE), false;
            words.form_word = word;
            words.form = option->action;
        } else if (words.text == RUN_INTERACTIVE) {
            // Later ones are ignored: "--version --help" shows the version.
            words.text = option->action;
        }
    }
    return true;
}

// What the words ask for, once every word is known to be right.
CommandLine form_of(const Words& words) {
    // Files without a form are always an error. With --help or --version the first file is
    // reported as surplus; otherwise it also goes into lone_file, which brings a hint on how to
    // check or load it.
    if (words.form == RUN_INTERACTIVE && !words.files.empty()) {
        if (words.text != RUN_INTERACTIVE) return usage_error("überzähliges Argument", words.files[0]);
        // A data file alone: the program loads data sets on its screen.
        CommandLine error = usage_error("eine Datei allein ist kein Aufruf:", words.files[0]);
        error.lone_file = words.files[0];
        return error;
    }
    // These tests of options against the form come before the one for --help and --version, so
    // "--help -o X" is an error and not a call for help.
    if (words.output != nullptr && words.form != WRITE_SHEET && words.form != TAKE_OFF && words.form != EXPORT_CAD &&
        words.form != ROOF_OF_OUTLINE)
        return usage_error("-o gilt nur für --sheet, --export, --quantities und --roof", nullptr, SHOW_USAGE);
    if (words.csv && words.form != TAKE_OFF) return usage_error("--csv gilt nur für --quantities", nullptr, TAKE_OFF);
    if (words.has_overhang && words.form != TAKE_OFF && words.form != WRITE_SHEET)
        return usage_error("--ueberstand gilt nur für --quantities und --sheet", nullptr, SHOW_USAGE);
    if (words.title_word != nullptr && words.form != WRITE_SHEET)
        return usage_error(std::string(words.title_word) + " gilt nur für --sheet", nullptr, WRITE_SHEET);
    // Stands before the tests for missing and surplus files, so "--check --help" shows the help
    // instead of asking for a file. Files given along with a form are dropped here.
    if (words.text != RUN_INTERACTIVE) return CommandLine{words.text, {}, "", nullptr, nullptr};
    if (words.form != RUN_INTERACTIVE && words.files.empty())
        return usage_error("keine Datei angegeben bei", words.form_word, words.form);
    const bool one_file = words.form == WRITE_SHEET || words.form == EXPORT_CAD || words.form == ROOF_OF_OUTLINE;
    // Quotes the second file, the first one too many. --check and --quantities take any number.
    if (one_file && words.files.size() > 1) return usage_error("überzähliges Argument", words.files[1], words.form);
    // The CAD file has no place of its own: its name says its format.
    if (words.form == EXPORT_CAD && words.output == nullptr)
        return usage_error("keine Ausgabedatei (-o AUS) angegeben bei", words.form_word, words.form);
    // Also the way out for a call without any words: the action is then RUN_INTERACTIVE and the
    // list of files is empty.
    CommandLine command{words.form, words.files, "", nullptr, words.output};
    command.csv = words.csv;
    command.entries = words.entries;
    command.has_overhang = words.has_overhang;
    command.overhang = words.overhang;
    return command;
}

}  // namespace

// A wrong word gets the usage line of the form read before it: "--check --foo" shows the line of
// --check, while "--foo --check" stops before the form is known and points to the help. An error
// that already names its form, or SHOW_USAGE, keeps it.
CommandLine parse_command_line(int argc, char** argv) {
    Words words;
    CommandLine error{};
    if (!read_words(argc, argv, words, error)) {
        // A wrong word after a form's name: that form's usage line.
        if (error.meant == RUN_INTERACTIVE) error.meant = words.form;
        return error;
    }
    return form_of(words);
}

void print_usage(std::FILE* out) { put_console_text(USAGE_TEXT, out); }

void print_version(std::FILE* out) { std::fprintf(out, "%s\n", console_text(version_line()).c_str()); }

// Expects a result whose action is USAGE_ERROR. For "tirk X.DAT" the first line states the problem
// with "X.DAT" in quotes, and the second gives the --check call for that file in place of a usage
// line.
void report_usage_error(const CommandLine& command) {
    // The texts go in through "%s", so a percent sign in a word from the command line is not taken
    // for a format. The converted strings are temporaries that live until the call ends, which is
    // long enough for c_str().
    std::fprintf(stderr, "TIRK: %s", console_text(command.problem).c_str());
    if (command.argument != nullptr) std::fprintf(stderr, " \"%s\"", visible_name(command.argument).c_str());
    std::fputs(".\n", stderr);
    if (command.lone_file != nullptr) {
        std::fprintf(stderr, "%s%s%s\n", console_text("Prüfen: tirk --check ").c_str(),
                     visible_name(command.lone_file).c_str(),
                     console_text("; laden: tirk starten, dann F6 F2 und den Namen.").c_str());
        return;
    }
    std::fprintf(stderr, "%s\n", console_text(std::string("Aufruf: ") + usage_line_of(command.meant)).c_str());
}
