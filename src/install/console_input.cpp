#include "console_input.h"

#include <cerrno>
#include <unistd.h>

int read_input_byte() {
    unsigned char byte = 0;
    for (;;) {
        ssize_t count = read(STDIN_FILENO, &byte, 1);
        if (count == 1) return byte;
        if (count < 0 && errno == EINTR) continue;
        return -1;
    }
}

bool is_blank(int c) { return c == ' ' || c == '\t'; }

// CR counts as a line end so that input with CR LF line ends reads the same.
bool is_line_end(int c) { return c == '\n' || c == '\r'; }
