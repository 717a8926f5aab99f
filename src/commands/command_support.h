// What the forms of the command line that work on data files share: reading
// a file into tables of their own, and writing the program's texts in the
// locale's character set.
// They never touch the tables of the interactive program.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "roof/owned_roof.h"
#include "sheet/output_file.h"

// Reads the data file at `path` into the empty tables of `file_roof` with
// the program's reader; when it cannot be read, names the file and the
// reason on `errors` ("TIRK: PATH: Datei nicht vorhanden oder nicht
// lesbar.", or "... ist ein Verzeichnis, keine Datendatei." for a directory)
// and returns false; the path is printed in its visible form (visible_name).
// `cut_planes` receives the reader's note of every plane line it had to cut
// at a number that names no point.
bool read_roof_of_file(const char* path, OwnedRoof& file_roof, std::FILE* errors,
                       std::vector<std::string>* cut_planes);

// A text of the program (code page 437) in the locale's character set.
void write_program_text(const char* cp437, std::FILE* out);

// Names a path on `errors` with what is wrong with it: "TIRK: PATH: TEXT",
// the path in its visible form (visible_name), the text (UTF-8) in the
// locale's character set.
void report_path_problem(const char* path, const char* utf8, std::FILE* errors);

// What a form writes, as its texts name it.
inline constexpr char OUTPUT_NOUN[] = "Ausgabe";
inline constexpr char SHEET_NOUN[] = "Zeichnung";
// Names an output on `errors` with the reason it was not written, the
// output called by `noun` ("Die Ausgabe kann dort nicht angelegt werden.").
void report_unwritten_output(const char* path, ReplaceOutcome outcome, const char* noun, std::FILE* errors);

// Whether the path ends in `ending` (".pdf") in any case, after at least one
// more character.
bool path_ends_in(const char* path, const char* ending);
