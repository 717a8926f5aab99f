// The main loop of TIRK: start-up, one pass per command, and the exit.
#pragma once

// Runs TIRK from start-up to the confirmed exit and returns the exit status.
int run_tirk();
