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

// The SVG file of a further page of the sheet: the first page's path with
// "-2", "-3", ... before its ".svg" ending (in any case), or after the
// whole name when it has no such ending. false when the path does not fit.
bool sheet_page_path(const char* first_path, int page, char (&page_path)[FILE_PATH_SIZE]);

// The data file's date as the title block shows it, "22.12.2026"; empty
// when the file cannot be looked at.
std::string file_date_text(const char* path);

enum SheetWriteResult {
    SHEET_WRITTEN,
    SHEET_NOT_CREATED,   // no new file could be made there (directory, permission, path)
    SHEET_WRITE_FAILED,  // writing failed (a full disk); nothing replaced
    SHEET_NOT_RENAMED,   // the new file was complete but could not take the name
    SHEET_NOT_ORDINARY,  // a directory, or a pipe or device the user did not name, stands there
    SHEET_LINK_REFUSED,  // a stranger's link in a shared directory stands there
};

// Whether the user named the sheet's file, or it goes beside the data file.
enum class SheetTarget { BESIDE_DATA, NAMED };

// Writes the document to path, or to standard output for "-". Only a regular
// file is replaced; a pipe or device is written into only where the user
// named it; a directory takes nothing. Links are followed as the kernel
// follows them.
SheetWriteResult write_sheet_file(const char* path, const std::string& document, SheetTarget target);

// Why a sheet could not be written, German, code page 437.
const char* sheet_write_reason(SheetWriteResult result);
