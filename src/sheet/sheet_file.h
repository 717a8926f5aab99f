// Where the sheet of a data file goes: its path beside the data file, the
// paths of further pages, and the data file's date for the title block. The
// sheet is written by the one output writer (output_file.h).
#pragma once

#include <string>

#include "platform/files.h"

// The sheet's path beside the data file: its name with ".svg" in place of
// ".DAT" (in any case), or with ".svg" added when it has no such ending.
// false when the path does not fit.
bool default_sheet_path(const char* data_path, char (&sheet_path)[FILE_PATH_SIZE]);

// The SVG file of a further page of the sheet: the first page's path with
// "-2", "-3", ... before its ".svg" ending (in any case), or after the
// whole name when it has no such ending. false when the path does not fit.
bool sheet_page_path(const char* first_path, int page, char (&page_path)[FILE_PATH_SIZE]);

// The data file's date as the title block shows it, "22.12.2026"; empty
// when the file cannot be looked at.
std::string file_date_text(const char* path);
