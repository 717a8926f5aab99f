// The listing of the data files: DIR.FIL is written in the layout of a
// directory listing, one line per data file with its base name in
// characters 1 to 8 and "DAT" in 10 to 12, and the same lines are shown
// page by page.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screens/directory_listing.h"

#include "ui/program_state.h"
#include "platform/text_lines.h"
#include "platform/cp437_text.h"
#include "platform/file_names.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/text_screen.h"
#include "screens/data_file.h"
#include "ui/message_line.h"
#include "ui/texts.h"
#include "ui/page_writer.h"
#include "ui/screen.h"

namespace {

constexpr char LISTING_FILE[] = "DIR.FIL";
constexpr char DATA_EXTENSION[] = ".DAT";
constexpr std::size_t EXTENSION_LENGTH = sizeof DATA_EXTENSION - 1;
constexpr std::size_t BASE_NAME_MAX = 8;
// Room for the longest name listed; a longer one does not fit and is left out.
constexpr std::size_t LISTED_NAME_SIZE = BASE_NAME_MAX + EXTENSION_LENGTH + 1;
constexpr int EXTENSION_COLUMN = 10;  // 1-based: "DAT" stands in characters 10 to 12

// A data file the file menu can name: ".DAT" behind a base name of 1 to 8
// characters that the name entry can type, given in code page 437. Longer
// names cannot be loaded by this program and are left out.
bool is_listed(const std::string& file_name) {
    if (file_name.size() <= EXTENSION_LENGTH || file_name.size() > BASE_NAME_MAX + EXTENSION_LENGTH) return false;
    if (file_name.compare(file_name.size() - EXTENSION_LENGTH, EXTENSION_LENGTH, DATA_EXTENSION) != 0)
        return false;
    for (std::size_t i = 0; i < file_name.size() - EXTENSION_LENGTH; ++i) {
        unsigned char c = static_cast<unsigned char>(file_name[i]);
        if (c < 32 || c > 250 || c == '.' || c == ',') return false;
    }
    return true;
}

// The data files under their code page 437 names; a file name that is not
// UTF-8, or holds a character code page 437 has not, is left out like any
// other name the field cannot type.
std::vector<DirectoryEntry> data_files() {
    std::vector<DirectoryEntry> entries;
    list_ordinary_files(state.data_dir, entries);
    std::vector<DirectoryEntry> listed;
    for (DirectoryEntry& entry : entries) {
        char name[LISTED_NAME_SIZE];
        if (!utf8_to_cp437_name(entry.name.c_str(), name, sizeof name)) continue;
        entry.name = name;
        if (is_listed(entry.name)) listed.push_back(entry);
    }
    return listed;
}

// The heading names the directory in code page 437, like every line of the
// listing; characters that would end or disturb a line, or that code page
// 437 has not, are shown as '?'.
std::string heading_line() {
    std::string shown = utf8_to_cp437(state.data_dir);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return " Verzeichnis von " + shown;
}

std::string entry_line(const DirectoryEntry& entry) {
    std::string base = entry.name.substr(0, entry.name.size() - EXTENSION_LENGTH);
    char line[80];
    std::snprintf(line, sizeof line, "%-8s DAT %10lld %02d.%02d.%04d %02d:%02d", base.c_str(), entry.size,
                  entry.day, entry.month, entry.year, entry.hour, entry.minute);
    return line;
}

// The lines of the listing in the layout of a directory listing: the
// heading, one line per data file, the totals.
std::vector<std::string> listing_lines(const std::vector<DirectoryEntry>& files) {
    std::vector<std::string> lines{heading_line()};
    long long total = 0;
    for (const DirectoryEntry& entry : files) {
        lines.push_back(entry_line(entry));
        total += entry.size;
    }
    char totals[80];
    std::snprintf(totals, sizeof totals, "%9d Datei(en) %14lld Bytes", static_cast<int>(files.size()), total);
    lines.push_back(totals);
    return lines;
}

// DIR.FIL is written for whoever reads it afterwards; where it cannot be
// (a directory that only lets the user read, a pipe of that name), the
// listing is shown all the same.
void write_listing_file(const std::vector<std::string>& lines) {
    char path[FILE_PATH_SIZE];
    int length = std::snprintf(path, sizeof path, "%s%s", state.data_dir, LISTING_FILE);
    if (length < 0 || length >= static_cast<int>(sizeof path)) return;
    ReplacementFile file;
    if (begin_replacement(file, path) != REPLACE_OK) return;
    for (const std::string& line : lines) std::fprintf(file.stream, "%s\r\n", line.c_str());
    finish_replacement(file);
}

bool names_data_file(const std::string& line) {
    return line.size() >= EXTENSION_COLUMN + 2 && line.compare(EXTENSION_COLUMN - 1, 3, "DAT") == 0;
}

// Every line counts for the paging, also one that is not shown: the totals
// line behind a full page asks for the next page.
void show_listing_pages(const std::vector<std::string>& lines) {
    PageWriter pages = open_pages(PageStyle::FIXED_ROWS);
    for (const std::string& line : lines) {
        make_room_for_line(pages);
        if (!names_data_file(line)) continue;
        write_page_line(pages, "%s", line.substr(0, BASE_NAME_MAX).c_str());
    }
    close_pages(pages);
}

}  // namespace

void list_data_files() {
    std::vector<DirectoryEntry> files = data_files();
    if (files.empty()) {
        show_message(MSG_NORMAL, NO_FILE_MESSAGE);
        return;
    }
    const std::vector<std::string> lines = listing_lines(files);
    write_listing_file(lines);
    show_listing_pages(lines);
}
