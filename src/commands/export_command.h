// tirk --export: the roof of one data file for CAD (DXF) or 3-D viewers
// (OBJ), made without a terminal.
#pragma once

#include <cstdio>

// Which file the output is, by the ending of its name.
enum class ExportFormat { DXF, OBJ, UNKNOWN };

// ".dxf" or ".obj" in any case; "-" (standard output) and an open
// descriptor (/dev/stdout, /dev/fd/N) are DXF.
ExportFormat export_format(const char* out_path);

// Reads the data file at data_path into empty tables and writes its roof to
// out_path in the format its name ends in, the safe way (a named pipe or
// device is written into). What went wrong goes to `errors`, in German.
// Returns the exit status of the sheet: SHEET_DONE or SHEET_FAILED.
int export_roof_of_file(const char* data_path, const char* out_path, std::FILE* errors);
