// Runs TIRK in-process with a scripted keyboard and reads the cell grid.
#pragma once

#include <cstdint>
#include <string>

#include "ui/program_state.h"
#include "platform/dos_codes.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_screen.h"

// A key sequence in the byte stream the program reads.
class Keys {
public:
    Keys& text(const std::string& utf8);  // ordinary keys, UTF-8 turned into code page 437
    Keys& byte(unsigned char b);
    Keys& extended(unsigned char scan_code);
    Keys& f(int n) { return extended(static_cast<unsigned char>(SCAN_F1 - 1 + n)); }
    Keys& up() { return extended(SCAN_UP); }
    Keys& down() { return extended(SCAN_DOWN); }
    Keys& left() { return extended(SCAN_LEFT); }
    Keys& right() { return extended(SCAN_RIGHT); }
    Keys& enter() { return byte(KEY_BYTE_ENTER); }
    Keys& esc() { return byte(KEY_BYTE_ESCAPE); }
    Keys& backspace() { return byte(KEY_BYTE_BACKSPACE); }
    Keys& then(const Keys& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Puts the keys into the keyboard script (after any keys already there).
void script(const Keys& keys);

struct RunResult {
    bool ended;       // the program ended through its exit question
    int exit_status;  // its exit status then
};

// Starts TIRK with TIRK_TEXT set to data_dir (ending in '/') and runs it until
// it ends or the keys run out.
RunResult run_tirk_with(const Keys& keys, const std::string& data_dir = "/nonexistent/");

// Runs an operation until it returns or the script runs out; true when it
// returned by itself.
template <typename Operation>
bool run_until_keys_end(Operation operation) {
    try {
        operation();
        return true;
    } catch (const KeyboardScriptEnded&) {
        return false;
    }
}

// Resets the program state and the screen as start-up does, without keys.
void start_fresh(const std::string& data_dir = "/nonexistent/");

// Text of the grid, turned into UTF-8 for readable test failures.
std::string screen_text(int row, int column, int length);
std::string screen_row(int row);
// The whole screen as 25 lines, for failure messages.
std::string screen_dump();


// A code page 437 text as UTF-8.
std::string to_utf8(const std::string& cp437);
// A UTF-8 text as code page 437.
std::string to_cp437(const std::string& utf8);

struct Colours {
    int fg;
    int bg;
    bool operator==(const Colours&) const = default;
};
Colours colours_at(int row, int column);
// True when every cell of the range has these colours.
bool range_has_colours(int row, int column, int length, Colours colours);

// A fresh empty directory for data files under TMPDIR (or /tmp), ending in
// '/'; removed at exit.
std::string make_temp_dir();
