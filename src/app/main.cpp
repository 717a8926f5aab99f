// TIRK: volume of a roof space, on a full-screen text terminal.
#include <cstdio>

#include "app/main_loop.h"
#include "app/startup.h"
#include "platform/terminal.h"

int main() {
    if (!locate_data_dir()) {
        std::fputs("TIRK: TIRK_TEXT ist zu lang (höchstens 68 Zeichen und '/').\n", stderr);
        return 1;
    }
    if (!terminal_attach()) return 1;
    return run_tirk();
}
