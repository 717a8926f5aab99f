// The data folder of the user's own, where TIRK keeps its data sets when
// neither TIRK_TEXT nor the current folder names one:
// ${XDG_DATA_HOME:-~/.local/share}/tirk/, made on the first start with the
// help file and the samples of the installation.
#pragma once

#include "ui/program_state.h"

// The per-user data folder, with '/' at its end: XDG_DATA_HOME/tirk/ where
// XDG_DATA_HOME is an absolute path, else HOME/.local/share/tirk/ (HOME
// from the environment, else from the user database). A relative
// XDG_DATA_HOME names no fixed place and is passed over. false when there is
// no home or the path does not fit.
bool user_data_dir_path(char (&dir)[DATA_DIR_SIZE]);

enum UserDirMade {
    USER_DIR_PRESENT,  // it was there already; nothing changed
    USER_DIR_MADE,     // made now, with the shipped files copied into it
    USER_DIR_FAILED,   // it could not be made
};

// Makes the folder `dir` (ending in '/') where it is missing, with the
// missing folders above it, all readable by the user alone, and copies
// every ordinary file of `shipped_dir` (the installation's share/tirk/,
// ending in '/'; nullptr or a missing folder copies nothing) into it. A
// folder that is there is left as it is, so a file the user deleted or
// changed stays so.
UserDirMade make_user_data_dir(const char* dir, const char* shipped_dir);
