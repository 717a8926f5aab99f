// The files installed with TIRK: PREFIX/share/tirk/ beside the PREFIX/bin/
// that holds the running program.
#pragma once

#include "platform/files.h"

// The path of the installed file `name`, found from the program's own
// location (/proc/self/exe), so that a moved installation still finds its
// files. false when that location cannot be read or the path does not fit.
bool installed_file_path(const char* name, char (&path)[FILE_PATH_SIZE]);
