/*
 * Drives the program inside the test process: keys are gathered as bytes, queued in the keyboard
 * script, and the outcome is read back from the cell grid. Both ways of starting set the data
 * directory and empty the keyboard script first, so after start_fresh a test must queue its keys
 * anew. Tests speak UTF-8 while the script and the grid hold code page 437; the conversion happens
 * here. Rows and columns count from 1.
 */
#include "support/tirk_harness.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/main_loop.h"
#include "app/startup.h"
#include "platform/cp437_text.h"
#include "platform/keyboard.h"

Keys& Keys::text(const std::string& utf8) {
    bytes_ += to_cp437(utf8);
    return *this;
}

Keys& Keys::byte(unsigned char b) {
    bytes_.push_back(static_cast<char>(b));
    return *this;
}

Keys& Keys::extended(unsigned char scan_code) {
    // The zero byte must come first: it marks the next byte as a scan code and not a character.
    bytes_.push_back('\0');
    bytes_.push_back(static_cast<char>(scan_code));
    return *this;
}

void script(const Keys& keys) {
    keyboard_script(reinterpret_cast<const unsigned char*>(keys.bytes().data()), keys.bytes().size());
}

namespace {

void use_data_dir(const std::string& data_dir) {
    // The final 1 replaces the value that an earlier test left in the environment.
    setenv("TIRK_TEXT", data_dir.c_str(), 1);
    locate_data_dir();
}

}  // namespace

RunResult run_tirk_with(const Keys& keys, const std::string& data_dir) {
    use_data_dir(data_dir);
    keyboard_clear_script();
    script(keys);
    // These values stand when the keys run out: the exception leaves run_tirk before either is
    // set.
    RunResult result{false, -1};
    try {
        result.exit_status = run_tirk();
        result.ended = true;
    } catch (const KeyboardScriptEnded&) {
    }
    return result;
}

void start_fresh(const std::string& data_dir) {
    use_data_dir(data_dir);
    keyboard_clear_script();
    init_program_state();
}

std::string to_utf8(const std::string& cp437) { return cp437_to_utf8(cp437); }

std::string to_cp437(const std::string& utf8) { return utf8_to_cp437(utf8); }

std::string screen_text(int row, int column, int length) {
    std::string cp437;
    // Cells beyond the right edge are left out, so the text can be shorter than asked for.
    for (int c = column; c < column + length && c <= SCREEN_COLUMNS; ++c)
        cp437.push_back(static_cast<char>(screen_cell(row, c).ch));
    return to_utf8(cp437);
}

std::string screen_row(int row) { return screen_text(row, 1, SCREEN_COLUMNS); }

std::string screen_dump() {
    std::string out;
    for (int r = 1; r <= SCREEN_ROWS; ++r) out += screen_row(r) + "\n";
    return out;
}

Colours colours_at(int row, int column) {
    const Cell& cell = screen_cell(row, column);
    return Colours{cell.fg, cell.bg};
}

bool range_has_colours(int row, int column, int length, Colours colours) {
    for (int c = column; c < column + length; ++c)
        if (!(colours_at(row, c) == colours)) return false;
    return true;
}

namespace {

// The directories made for this test run, removed when the process ends. The
// list and its cleanup are one object, so that the list cannot be destroyed
// before it is walked.
struct TempDirs {
    std::vector<std::filesystem::path> made;
    ~TempDirs() {
        for (const auto& dir : made) {
            // With an error code instead of an exception, a directory that cannot be removed does
            // not stop the others from being removed.
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    }
};

TempDirs& temp_dirs() {
    static TempDirs dirs;
    return dirs;
}

constexpr const char* TEMP_NAME = "/tirk-test-XXXXXX/";

// TMPDIR when it is set, else /tmp.
std::string temp_root() {
    const char* tmpdir = std::getenv("TMPDIR");
    // An unset and an empty TMPDIR both lead to /tmp. Trailing slashes go because TEMP_NAME brings
    // its own: "/var/tmp//" becomes "/var/tmp".
    std::string root = tmpdir != nullptr ? tmpdir : "";
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root.empty() ? "/tmp" : root;
}

}  // namespace

std::string make_temp_dir() {
    std::string pattern = temp_root() + TEMP_NAME;
    // Leaves out the final slash, since mkdtemp needs the name to end in the six X; the slash is
    // put back on return.
    std::vector<char> buffer(pattern.begin(), pattern.end() - 1);
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        std::perror("make_temp_dir");
        std::abort();
    }
    temp_dirs().made.emplace_back(buffer.data());
    return std::string(buffer.data()) + "/";
}
