// Data sets in memory and data files on disk for the storage tests.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ui/program_state.h"
#include "platform/text.h"
#include "screens/edited_tables.h"
#include "support/tirk_harness.h"

// Replaces the tables by these points and plane texts (taken as they are,
// without parsing) and makes the first of each current.
inline void set_data_set(const std::vector<Point>& points, const std::vector<std::string>& plane_texts) {
    release_all_records();
    state.roof.point_count = 0;
    state.roof.plane_count = 0;
    for (const Point& point : points) {
        append_point();
        *state.roof.points[state.roof.point_count] = point;
    }
    for (const std::string& text : plane_texts) {
        append_plane();
        copy_text(state.roof.planes[state.roof.plane_count]->plane_text, text.c_str());
    }
    state.current_point = state.roof.point_count > 0 ? 1 : 0;
    state.current_plane = state.roof.plane_count > 0 ? 1 : 0;
}

// A fresh program state on a fresh data directory; returns the directory.
inline std::string fresh_data_dir() {
    std::string dir = make_temp_dir();
    start_fresh(dir);
    return dir;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in a directory, to show that nothing else was created there.
inline std::set<std::string> directory_names(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// Everything written to a temporary stream; the stream is closed.
inline std::string stream_contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// The text on the message line, without the trailing blanks.
inline std::string message_line() {
    std::string text = screen_text(25, 3, 70);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Joins lines, each ended by CR LF, as TIRK writes them.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A key given to a sub-menu, and how the menu answers it.
struct MenuKey {
    const char* title;
    Keys keys;
    bool returns;         // the menu returns to its caller
    std::string message;  // left on the message line
};

inline std::ostream& operator<<(std::ostream& out, const MenuKey& c) { return out << c.title; }

// Runs a menu on one function key, then Enter at `keys_at_prompts` page
// prompts; false when the menu kept waiting, as it does at the next prompt.
inline bool run_through_prompts(void (*menu)(), int function_key, int keys_at_prompts) {
    Keys keys;
    keys.f(function_key);
    for (int i = 0; i < keys_at_prompts; ++i) keys.enter();
    script(keys);
    return run_until_keys_end(menu);
}
