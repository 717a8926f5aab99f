// The German texts of the outline reader's problems, UTF-8: the command line
// shows them in the locale's character set.
#include <string>

#include "roof/outline_file.h"

namespace {

// " (Zeile 2)" where a problem names a second line.
std::string with_line(const char* text, int other_line) {
    // Wrapping `text` in a std::string makes the first + a string concatenation; two plain
    // character pointers cannot be added.
    return std::string(text) + " (Zeile " + std::to_string(other_line) + ")";
}

}  // namespace

// Kinds that carry a `word` get a text ending in a colon or in "nach", so the word can follow
// directly; the others read complete without it.
std::string outline_problem_text(const OutlineProblem& problem) {
    switch (problem.kind) {
        case OUTLINE_FILE_NOT_OPENED: return "Datei nicht vorhanden oder nicht lesbar";
        // The size repeats OUTLINE_FILE_LIMIT (1 << 20 bytes) by hand, so the two must change
        // together.
        case OUTLINE_FILE_TOO_LARGE: return "keine Umrissdatei (größer als 1 MiB)";
        case OUTLINE_FILE_NOT_A_WORD: return "weder Zahl noch Schlüsselwort:";
        case OUTLINE_FILE_MISPLACED_WORD: return "hier nicht erwartet:";
        case OUTLINE_FILE_MISSING_NUMBER: return "Zahl fehlt nach";
        case OUTLINE_FILE_TWO_EAVE_HEIGHTS: return with_line("Traufhöhe doppelt", problem.other_line);
        case OUTLINE_FILE_TWO_PITCHES: return with_line("Neigung doppelt", problem.other_line);
        case OUTLINE_FILE_OUT_OF_RANGE: return "außerhalb der ±327,67 m einer Datendatei:";
        case OUTLINE_FILE_PITCH_RANGE: return "Neigung nicht über 0 und unter 90 Grad:";
        case OUTLINE_FILE_HALF_HIP_HEIGHT: return "Höhe des Krüppelwalms unter 1 cm:";
        case OUTLINE_FILE_TOO_MANY_CORNERS: return "mehr als 99 Ecken, mehr als eine Datendatei Punkte hat";
        case OUTLINE_FILE_DOUBLED_CORNER: return with_line("Ecke doppelt", problem.other_line);
        // Here `other_line` is where the side ends, not an earlier duplicate, hence "bis": 7 gives
        // "(bis Zeile 7)".
        case OUTLINE_FILE_SHORT_SIDE:
            return "Seite kürzer als 1 cm (bis Zeile " + std::to_string(problem.other_line) + ")";
        case OUTLINE_FILE_TOO_FEW_CORNERS: return "weniger als 3 Ecken";
        case OUTLINE_FILE_NO_PITCH: return "Seite ohne Neigung, und keine Zeile \"Neigung W\"";
        case OUTLINE_FILE_ONLY_GABLES: return "jede Seite ein Giebel: kein Dach";
        case OUTLINE_FILE_SIDES_TOUCH: return with_line("Seiten kreuzen oder berühren sich", problem.other_line);
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // when a new kind has no text.
    return "";
}
