/*
 * Prints the installer's German dialogue to standard output. The functions only write: those that
 * refuse a path or explain a missing directory finish with the cancel line but return normally, so
 * ending the installation is left to their caller. The typed path and the number of failed copies
 * come from the shared install state, which has to be filled before the texts that depend on them
 * are called.
 */
#include "dialogue.h"

#include "file_copy.h"
#include "install_state.h"
#include "source_files.h"

#include <cstdio>

namespace {

// Characters on the console; the texts are UTF-8, where an umlaut takes two bytes.
constexpr int text_width(const char* text) {
    // Continuation bytes, whose top two bits are 10, add nothing, so "für" counts 3 although it
    // takes 4 bytes.
    int width = 0;
    for (; *text != '\0'; ++text)
        if ((static_cast<unsigned char>(*text) & 0xC0) != 0x80) ++width;
    return width;
}

constexpr const char* BANNER[] = {
    "===================================================",
    "= Installationsprogramm für Dachvolumenberechnung =",
    "= TIRK Version 1.0        (c) 1991 Hartl Software =",
    "= Alle Rechte liegen bei Hartl Software           =",
    "===================================================",
};
// The box's right edge lines up only while each line is 51 columns wide; a changed text of another
// width stops the build.
static_assert(text_width(BANNER[0]) == 51 && text_width(BANNER[1]) == 51 && text_width(BANNER[2]) == 51 &&
              text_width(BANNER[3]) == 51 && text_width(BANNER[4]) == 51);

// Linux has no drive letters: the one root of the file system stands for
// the current drive.
constexpr char CURRENT_DRIVE = '/';

void show_lines(const char* const* lines, int count) {
    for (int index = 0; index < count; ++index) printf("%s\n", lines[index]);
}

}  // namespace

void show_banner() {
    // A line added to the banner must be counted here and in the assertion.
    show_lines(BANNER, 5);
    printf("\n");
}

void show_current_drive() { printf("Aktuelles Laufwerk (o. Festplatte): %c\n\n", CURRENT_DRIVE); }

void show_instructions() {
    static const char* const lines[] = {
        "Geben Sie bitte das volle Verzeichnis mit Laufwerkangabe ein!",
        "Beispiel:",
        "KOPIERE PROGRAMM NACH: > /opt/dach",
        "Wohin soll das Programm installiert (kopiert) werden?",
    };
    show_lines(lines, 4);
    printf("KOPIERE PROGRAMM NACH: > ");
    // The prompt has no line end, so without the flush it could stay in the buffer while the
    // installer waits for the path.
    fflush(stdout);
}

void show_typed_path() { printf("Der Pfadname lautet: %s\n", install.target_path); }

void refuse_long_path() {
    // The size less one leaves room for the terminator; the final '/' is within the allowed count.
    printf("Der Pfadname ist zu lang, erlaubt sind %d Zeichen mit abschließendem '/'!\n", TARGET_PATH_SIZE - 1);
    show_cancelled();
}

void refuse_control_char() {
    printf("Der Pfadname enthält ein Steuerzeichen und kann nicht verwendet werden!\n");
    show_cancelled();
}

void show_checking() { printf("Überprüfe angegebenes Verzeichnis ...\n"); }

void explain_missing_directory() {
    printf("\nDas angegebene Verzeichnis '%s' ist nicht vorhanden!\n", install.target_path);
    static const char* const lines[] = {
        "Bevor das Programm installiert werden kann, muß das Verzeichnis",
        "angelegt werden!",
        "Das Programm wird nur installiert, wenn das angegebene Verzeichnis",
        "bereits existiert!",
    };
    show_lines(lines, 4);
    show_cancelled();
}

void show_cancelled() { printf("Das Installationsprogramm wurde abgebrochen!\n"); }

void show_installing() { printf("Das Programm wird installiert ...\n"); }

void show_copy_line(const char* name) {
    // The name follows the path directly, so target_path must already end in '/'.
    printf("... kopiere %s nach %s%s\n", name, install.target_path, name);
    fflush(stdout);
}

void show_copy_failure(int result, const char* name) {
    switch (result) {
    case COPY_SOURCE_MISSING:
        if (sources_in_current_directory())
            printf("Fehler: Die Datei %s ist im aktuellen Verzeichnis nicht vorhanden!\n", name);
        else
            printf("Fehler: Die Datei %s ist im Verzeichnis %s nicht vorhanden!\n", name, source_dir_of(name));
        break;
    case COPY_SOURCE_UNREADABLE:
        printf("Fehler: Die Datei %s kann nicht gelesen werden!\n", name);
        break;
    case COPY_DISK_FULL:
        printf("Fehler: Kein Platz auf dem Datenträger für %s%s!\n", install.target_path, name);
        break;
    // Takes COPY_TARGET_UNWRITABLE and any other result without a case of its own.
    default:
        printf("Fehler: Die Datei %s%s kann nicht geschrieben werden!\n", install.target_path, name);
        break;
    }
}

void show_closing_text() {
    // A single failed copy replaces the start instructions by this notice.
    if (install.failed_copies > 0) {
        printf("\nDas Programm konnte nicht vollständig installiert werden!\n");
        return;
    }
    printf("Das Programm befindet sich jetzt im Verzeichnis %s.\n\n", install.target_path);
    static const char* const lines[] = {
        "Starten Sie das Programm, indem Sie den Namen des Programms eingeben",
        "und anschließend die Return-Taste drücken.",
        "",
        "./tirk RETURN",
    };
    show_lines(lines, 4);
}
