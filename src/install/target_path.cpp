#include "target_path.h"

#include "console_input.h"
#include "install_state.h"

#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int MAX_PATH_LENGTH = TARGET_PATH_SIZE - 1;

// The path must keep room for the '/' that is appended later; cutting it
// instead could install into a different, existing directory.
bool fits_with_separator(int length, int last_char) {
    if (length > MAX_PATH_LENGTH) return false;
    return length < MAX_PATH_LENGTH || last_char == '/';
}

// Bytes that no path typed at the console holds on purpose; a NUL would
// even cut the stored path short of what was typed.
bool is_control_char(int c) { return c < 32 || c == 127; }

bool ends_in_separator(const char* path) {
    size_t length = strlen(path);
    return length > 0 && path[length - 1] == '/';
}

void append_separator() {
    size_t length = strlen(install.target_path);
    if (length + 1 < sizeof install.target_path) {
        install.target_path[length] = '/';
        install.target_path[length + 1] = '\0';
    }
}

}  // namespace

void read_target_path() {
    int c = read_input_byte();
    while (is_blank(c) || is_line_end(c)) c = read_input_byte();
    if (c < 0) {
        install.input_ended = true;
        return;
    }
    int length = 0;
    int last_char = c;
    // The whole word is read, also past the store, so that its rest is not
    // taken for the answer.
    while (c >= 0 && !is_blank(c) && !is_line_end(c)) {
        if (length < MAX_PATH_LENGTH) install.target_path[length] = static_cast<char>(c);
        if (is_control_char(c)) install.path_has_control_char = true;
        ++length;
        last_char = c;
        c = read_input_byte();
    }
    install.path_end_char = c;
    install.path_too_long = !fits_with_separator(length, last_char);
    install.target_path[length < MAX_PATH_LENGTH ? length : MAX_PATH_LENGTH] = '\0';
}

void apply_short_path_rule() {
    if (strlen(install.target_path) < 4 && !ends_in_separator(install.target_path)) append_separator();
}

bool target_exists() {
    struct stat info {};
    return stat(install.target_path, &info) == 0;
}

void append_final_separator() {
    if (!ends_in_separator(install.target_path)) append_separator();
}
