/*
 * Hands a call with arguments to answer_options, which reads argv[1]; otherwise runs the dialogue.
 */
#include "installer.h"
#include "installer_options.h"

int main(int argc, char** argv) { return argc > 1 ? answer_options(argc, argv) : run_installer(); }
