// The help page viewer.
#pragma once

// The help file's name; a folder that holds it is a TIRK folder.
inline constexpr char HELP_FILE_NAME[] = "HSCRN.TXT";

// Shows one section of data_dir + "HSCRN.TXT" (where the data directory has
// none, of the HSCRN.TXT installed with the program) page by page in the
// page window and redraws the screen afterwards. The file must begin with
// the maker's notice of the version banner; a file without it, a missing
// file or a missing section give "Keine Hilfe verfügbar.".
void show_help_page(const char* section);
