#include "installer_options.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int WRONG_CALL = 2;

constexpr char VERSION_TEXT[] = "Installationsprogramm für TIRK Version 1.0 (c) 1991 Hartl Software\n";

constexpr char USAGE_TEXT[] =
    "Aufruf: tirk-install             TIRK in ein Verzeichnis installieren (im Dialog)\n"
    "        tirk-install --help, -h  diese Hilfe\n"
    "        tirk-install --version   die Version\n"
    "\n"
    "Das Installationsprogramm fragt nach dem Zielverzeichnis, das schon\n"
    "bestehen muss, und kopiert nach der Antwort J das Programm tirk, die\n"
    "Hilfedatei HSCRN.TXT und die Beispiele BEISPIEL.DAT und EINFACH.DAT\n"
    "dorthin. Es nimmt sie aus dem Installationsordner, in dem es selbst steht\n"
    "(INSTALL neben tirk), installiert als tirk-install aus PREFIX/bin und\n"
    "PREFIX/share/tirk, sonst aus dem aktuellen Verzeichnis. Im Zielverzeichnis\n"
    "startet ./tirk das Programm.\n"
    "\n"
    "Rückgabewert: 0 wenn alles kopiert ist oder abgebrochen wurde, 1 wenn eine\n"
    "Datei nicht kopiert werden konnte, 2 bei einem falschen Aufruf.\n"
    "Mehr in: man tirk-install\n";

// A full disk or a closed standard output: what was asked for did not arrive.
int finish_output(int status) {
    if (fflush(stdout) == 0 && !ferror(stdout)) return status;
    fputs("tirk-install: Die Standardausgabe konnte nicht geschrieben werden.\n", stderr);
    return WRONG_CALL;
}

bool is_option(const char* word, const char* name) { return strcmp(word, name) == 0; }

// The argument with its control characters as a backslash and octal digits
// and the backslash doubled, so that it cannot steer the terminal.
void put_visible(const char* word, FILE* out) {
    for (const char* c = word; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '\\')
            fputs("\\\\", out);
        else if (byte < 32 || byte == 127)
            fprintf(out, "\\%03o", byte);
        else
            fputc(byte, out);
    }
}

}  // namespace

int answer_options(int argc, char** argv) {
    const char* first = argv[1];
    const bool help = is_option(first, "--help") || is_option(first, "-h");
    const bool version = is_option(first, "--version");
    if (argc == 2 && (help || version)) {
        fputs(help ? USAGE_TEXT : VERSION_TEXT, stdout);
        return finish_output(0);
    }
    // The first word the installer cannot take: an unknown one, or the one
    // after --help or --version, which take nothing.
    const char* wrong = help || version ? argv[2] : first;
    fputs("tirk-install: falsches Argument \"", stderr);
    put_visible(wrong, stderr);
    fputs("\".\n", stderr);
    fputs(USAGE_TEXT, stderr);
    return WRONG_CALL;
}
