// The installer's command line: without arguments the dialogue, or its
// usage text and version without it.
#pragma once

// Answers --help (-h) or --version on standard output, or names a wrong
// argument and the usage on standard error. Returns the exit status: 0, or
// 2 for a wrong argument or when standard output could not be written.
int answer_options(int argc, char** argv);
