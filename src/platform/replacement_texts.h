// What the user reads about a replacement that did not succeed: one table,
// by outcome, for the command-line outputs, the emergency copy's report and
// the file menu's message line.
#pragma once

#include <string>

#include "platform/file_replacement.h"

// The answer to a data file that cannot be opened, created, read or named.
inline constexpr char NO_FILE_MESSAGE[] = "Keine Datei vorhanden.";

struct ReplaceTexts {
    const char* output;        // a command-line output, UTF-8; "%s" stands for what was written ("Zeichnung")
    const char* emergency;     // the emergency copy's reason, UTF-8, lower case for "...: REASON."
    bool names_cause;          // the emergency reason gives way to the system's cause (errno) where known
    const char* message_line;  // the file menu's save, code page 437
};

// The texts of an outcome; empty texts for REPLACE_OK.
const ReplaceTexts& replace_texts(ReplaceOutcome outcome);

// Why an output was not written, UTF-8: the output text with `noun`
// ("Zeichnung", "Ausgabe") in its place.
std::string output_problem_text(ReplaceOutcome outcome, const char* noun);
