/*
 * Resets the grid before terminal_enter, so the presenter starts with it blank.
 */
#include "platform/text_mode.h"

#include "platform/terminal.h"
#include "platform/text_screen.h"

void set_text_mode() {
    reset_text_screen();
    terminal_enter();
}

void restore_mode() { terminal_leave(); }
