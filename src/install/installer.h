// INSTALL: copies TIRK, its help file and two sample data sets from the
// installation (source_files.h) into an existing directory that the user
// names.
#pragma once

// The whole dialogue on standard input and output, from the banner to the
// closing text; returns the exit status (0 also when the user cancels, 1
// when a copy failed).
int run_installer();
