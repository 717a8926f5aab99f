// The data files this run loaded or saved, with their state on disk then:
// what tells that another program saved one of them meanwhile, and which
// emergency copy this run wrote itself.
#pragma once

#include "ui/program_state.h"

// Remembers the state of the file of data set `name` after it was read
// (written = false) or written by this run.
void remember_known_file(const char* name, const FileStamp& stamp, bool written);
// The remembered file of `name`; nullptr when this run neither loaded nor
// saved it.
const KnownFile* known_file(const char* name);
