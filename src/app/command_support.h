// What the forms of the command line that work on data files share: reading
// a file into tables of their own, and writing the program's texts in the
// locale's character set.
// They never touch the tables of the interactive program.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "roof/roof_tables.h"
#include "roof/table_steps.h"

// Tables of a roof read from one file, given back when they go.
struct FileRoof {
    RoofTables roof{};
    FileRoof() = default;
    FileRoof(const FileRoof&) = delete;
    FileRoof& operator=(const FileRoof&) = delete;
    ~FileRoof() { release_roof(roof); }
};

// Reads the data file at `path` into the empty tables of `file_roof` with
// the program's reader; when it cannot be read, names the file and the
// reason on `errors` ("TIRK: PATH: Datei nicht vorhanden oder nicht
// lesbar.", or "... ist ein Verzeichnis, keine Datendatei." for a directory)
// and returns false; the path is printed in its visible form (visible_name).
// `cut_planes` receives the reader's note of every plane line it had to cut
// at a number that names no point.
bool read_roof_of_file(const char* path, FileRoof& file_roof, std::FILE* errors,
                       std::vector<std::string>* cut_planes);

// A text of the program (code page 437) in the locale's character set.
void write_program_text(const char* cp437, std::FILE* out);
