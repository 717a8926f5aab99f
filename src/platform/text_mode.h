// Entering and leaving the program's full-screen text mode: the grid is
// reset and the terminal presenter takes over the terminal. Apart from the
// grid itself, so that the grid knows nothing of the presenter that shows it.
#pragma once

// Switches to 80x25 colour text mode with a blank screen.
void set_text_mode();
// Returns to the mode that was active before set_text_mode.
void restore_mode();
