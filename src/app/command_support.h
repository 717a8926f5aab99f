// What the forms of the command line that work on data files share: reading
// a file into empty tables, and writing the program's texts in the locale's
// character set.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Empties the tables and reads the data file at `path` with the program's
// reader; when it cannot be read, names the file and the reason on `errors`
// ("TIRK: PATH: Datei nicht vorhanden oder nicht lesbar.", or "... ist ein
// Verzeichnis, keine Datendatei." for a directory) and returns false. The
// path is printed in its visible form (visible_name).
// `cut_planes` receives the reader's note of every plane line it had to cut
// at a number that names no point.
bool read_into_empty_tables(const char* path, std::FILE* errors, std::vector<std::string>* cut_planes);

// Empties the point and plane tables, so that no record of one file is left
// standing behind a shorter one read next.
void empty_tables();

// A text of the program (code page 437) in the locale's character set.
void write_program_text(const char* cp437, std::FILE* out);
