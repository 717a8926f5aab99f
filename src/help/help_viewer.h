// The help menu and the help page viewer.
#pragma once

// The sub-menu of the main menu's F7: its items show the sections HSCRN1 to
// HSCRN5; returns on F8 or Esc.
void help_menu();
// Shows one section of data_dir + "HSCRN.TXT" (where the data directory has
// none, of the HSCRN.TXT installed with the program) page by page in the
// page window and redraws the screen afterwards. The file must begin with
// the maker's notice of the version banner; a file without it, a missing
// file or a missing section give "Keine Hilfe verfügbar.".
void show_help_page(const char* section);
