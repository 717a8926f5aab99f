// Where the sheet of a data file goes, and writing it there the safe way: a
// file is replaced only by a complete new one, never left half written.
#pragma once

#include <string>

#include "platform/files.h"

// The path named "-" stands for standard output.
inline constexpr char STANDARD_OUTPUT_PATH[] = "-";

// The sheet's path beside the data file: its name with ".svg" in place of
// ".DAT" (in any case), or with ".svg" added when it has no such ending.
// false when the path does not fit.
bool default_sheet_path(const char* data_path, char (&sheet_path)[FILE_PATH_SIZE]);

// The data file's date as the title block shows it, "22.12.2026"; empty
// when the file cannot be looked at.
std::string file_date_text(const char* path);

enum SheetWriteResult {
    SHEET_WRITTEN,
    SHEET_NOT_CREATED,   // no new file could be made there (directory, permission, path)
    SHEET_WRITE_FAILED,  // writing failed (a full disk); nothing replaced
    SHEET_NOT_RENAMED,   // the new file was complete but could not take the name
};

// Writes the document to path, or to standard output for "-". A device or
// a pipe of that name is written into; a directory takes nothing.
SheetWriteResult write_sheet_file(const char* path, const std::string& document);

// Why a sheet could not be written, German, code page 437.
const char* sheet_write_reason(SheetWriteResult result);
