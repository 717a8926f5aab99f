// Where the installer takes the files it copies from.
#pragma once

#include "install_state.h"

// Finds the files to install, from the installer's own location
// (/proc/self/exe), so that it works from any current directory:
// - beside the installer itself when the program and the help file stand
//   there (the installation folder, INSTALL beside tirk);
// - installed into a prefix (PREFIX/bin/tirk-install beside PREFIX/bin/tirk):
//   the program from PREFIX/bin/, the data files from PREFIX/share/tirk/;
// - otherwise from the current directory, as the installer always did.
// Fills install.program_dir and install.data_dir.
void locate_source_files();

// The path the file `name` of the installation is copied from; false when it
// does not fit.
bool source_path(const char* name, char (&path)[SOURCE_DIR_SIZE]);

// The directory the file `name` is taken from, ending in '/'.
const char* source_dir_of(const char* name);

// Whether the files come from the current directory.
bool sources_in_current_directory();
