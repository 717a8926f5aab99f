#include "screens/help_viewer.h"


#include <cstdio>
#include <cstring>

#include "ui/program_state.h"
#include "platform/text_lines.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/installed_files.h"
#include "platform/text_screen.h"
#include "platform/version.h"
#include "ui/commands.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/page_writer.h"
#include "ui/screen.h"
#include "ui/screen_layout.h"
#include "ui/texts.h"

namespace {

// The help file is ours when its first line begins with the maker's notice,
// the same 23 characters that close the version banner.
constexpr const char* MAKER_NOTICE = VERSION_BANNER + 52;
constexpr std::size_t MAKER_NOTICE_LENGTH = 23;
static_assert(sizeof VERSION_BANNER - 1 == 52 + MAKER_NOTICE_LENGTH);

// The help file of the data directory; where the data directory has none,
// the one installed with the program, so that TIRK started anywhere finds
// its help. nullptr when neither can be opened; *too_long set when the
// data directory's path cannot be formed at all.
std::FILE* open_help_file(bool* too_long) {
    char path[FILE_PATH_SIZE];
    int length = std::snprintf(path, sizeof path, "%s%s", state.data_dir, HELP_FILE_NAME);
    *too_long = length < 0 || length >= static_cast<int>(sizeof path);
    if (*too_long) return nullptr;
    if (path_kind(path) == PATH_MISSING && !installed_file_path(HELP_FILE_NAME, path)) return nullptr;
    return open_ordinary_file(path);
}

bool read_help_line(std::FILE* file, char (&line)[TEXT_LINE_SIZE]) {
    return read_text_line(file, line, LongLine::SPLIT);
}

bool is_section_end(const char* line) { return std::strncmp(line, "ex", 2) == 0; }

// Checks the maker's notice in the first line, then reads on until a line
// that is exactly the section name.
bool find_section(std::FILE* file, const char* section) {
    char line[TEXT_LINE_SIZE];
    if (!read_help_line(file, line) || std::strncmp(line, MAKER_NOTICE, MAKER_NOTICE_LENGTH) != 0)
        return false;
    while (read_help_line(file, line))
        if (std::strcmp(line, section) == 0) return true;
    return false;
}

// Shows the lines after the section header, page by page, up to the end
// marker or the end of the file.
void show_section_pages(std::FILE* file) {
    PageWriter pages = open_pages(PageStyle::FIXED_ROWS);
    char line[TEXT_LINE_SIZE];
    while (read_help_line(file, line) && !is_section_end(line)) write_page_line(pages, "%s", line);
    close_pages(pages);
}

}  // namespace

void show_help_page(const char* section) {
    bool too_long = false;
    ClosingFile help{open_help_file(&too_long)};
    if (too_long) {
        show_message(MSG_NORMAL, PATH_TOO_LONG_MESSAGE);
        return;
    }
    if (help.file == nullptr || !find_section(help.file, section)) {
        show_message(MSG_NORMAL, "Keine Hilfe verfügbar."_cp);
        return;
    }
    show_section_pages(help.file);
}
