// Placeholder until the ncurses presenter lands: no terminal is ever attached.
#include "platform/terminal.h"

bool terminal_attach() { return false; }
void terminal_enter() {}
void terminal_leave() {}
bool terminal_active() { return false; }
void terminal_present() {}
int terminal_read_key(unsigned char[2]) { return 0; }
bool terminal_key_pending() { return false; }
