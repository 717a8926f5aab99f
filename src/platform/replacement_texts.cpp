/*
 * Turns the outcome of a file replacement into German user texts held in one constant table. The
 * outcome's numeric value is the row index, so a compile-time check ties the row order to the
 * enum. Callers take a whole row by reference, or have the command-line text built with a noun
 * filled in.
 */
#include "platform/replacement_texts.h"

#include "platform/cp437.h"

namespace {

// One row an outcome, in the enum's order (checked below).
struct OutcomeTexts {
    ReplaceOutcome outcome;
    ReplaceTexts texts;
};

// Message-line texts with umlauts carry _cp; pure ASCII ones need no conversion, since their bytes
// are the same in code page 437.
constexpr OutcomeTexts TEXTS[] = {
    {REPLACE_OK, {"", "", false, ""}},
    {REPLACE_NOT_CREATED,
     {"Die %s kann dort nicht angelegt werden.", "die Datei lässt sich dort nicht anlegen", true, NO_FILE_MESSAGE}},
    {REPLACE_NOT_ORDINARY,
     {"Dort steht keine gewöhnliche Datei; die %s ersetzt sie nicht.",
      "unter diesem Namen steht keine gewöhnliche Datei", false,
      "Keine gewöhnliche Datei unter diesem Namen: nicht gespeichert."_cp}},
    {REPLACE_LINK_REFUSED,
     {"Eine fremde Verknüpfung im gemeinsamen Verzeichnis; die %s folgt ihr nicht.",
      "unter diesem Namen steht eine Verknüpfung", false,
      "Fremde Verknüpfung im gemeinsamen Verzeichnis: nicht gespeichert."_cp}},
    {REPLACE_NAME_CHANGED,
     {"Unter dem Namen steht inzwischen etwas anderes; die %s wurde nicht geschrieben.",
      "unter diesem Namen steht inzwischen etwas anderes", false,
      "Unter dem Namen steht inzwischen etwas anderes: nicht gespeichert."}},
    {REPLACE_NOT_OPEN,
     {"Dieser Dateideskriptor ist nicht zum Schreiben offen; die %s wurde nicht geschrieben.",
      "die Datei lässt sich dort nicht anlegen", true, NO_FILE_MESSAGE}},
    {REPLACE_WRITE_FAILED,
     {"Die %s konnte nicht vollständig geschrieben werden.", "Schreibfehler", true,
      "Schreibfehler: Datensatz nicht gespeichert; alte Datei unverändert."_cp}},
    {REPLACE_RENAME_FAILED,
     {"Die fertige %s kann den Namen nicht übernehmen.", "die fertige Datei kann den Namen nicht übernehmen", true,
      NO_FILE_MESSAGE}},
};

constexpr bool every_outcome_in_order() {
    // Compared first, so that the loop never indexes past a table that is too short.
    if (sizeof TEXTS / sizeof TEXTS[0] != REPLACE_OUTCOMES) return false;
    for (int i = 0; i < REPLACE_OUTCOMES; ++i)
        if (TEXTS[i].outcome != i) return false;
    return true;
}
static_assert(every_outcome_in_order(), "one row for every outcome, in the order of the enum");

}  // namespace

// An outcome at or beyond REPLACE_OUTCOMES falls back to row 0, the empty texts of REPLACE_OK. The
// reference points into the static table and stays valid.
const ReplaceTexts& replace_texts(ReplaceOutcome outcome) { return TEXTS[outcome < REPLACE_OUTCOMES ? outcome : 0].texts; }

std::string output_problem_text(ReplaceOutcome outcome, const char* noun) {
    std::string text = replace_texts(outcome).output;
    const std::size_t place = text.find("%s");
    // The empty REPLACE_OK text has no placeholder and stays empty. Otherwise the two characters
    // of "%s" give way to the noun: in "Die %s kann ..." place is 4, giving "Die Zeichnung kann
    // ...".
    if (place != std::string::npos) text.replace(place, 2, noun);
    return text;
}
