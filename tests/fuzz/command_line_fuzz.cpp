// The command line on any words: the bytes split at NUL into up to twelve
// arguments after the program's name, read in the C locale or in UTF-8.
// Whatever they are, the reading ends in one documented form; a refusal says
// why; the title block's entries of --sheet hold only printable UTF-8 within
// their limits, and the block drawn with them keeps every text inside it and
// at a readable size.
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_support.h"
#include "page/type_widths.h"
#include "platform/cp437.h"
#include "sheet/title_block.h"

namespace {

constexpr std::size_t MAX_WORDS = 12;

std::vector<std::string> words_of(const uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size && words.size() <= MAX_WORDS; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    return words;
}

// The characters of a UTF-8 text, or -1 where it is no UTF-8 or holds a
// control character (C0, DEL or C1).
int printable_characters(const std::string& text) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        char32_t code = 0;
        const std::size_t taken = decode_utf8(text.data() + i, text.size() - i, &code);
        if (taken == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F)) return -1;
        i += taken;
    }
    return characters;
}

void check_entries(const TitleEntries& entries) {
    for (const TitleOption& option : TITLE_OPTIONS) {
        const std::string& text = entries.*option.entry;
        const int characters = printable_characters(text);
        if (characters < 0) finding("an entry that is no printable UTF-8 from", option.name);
        if (characters > option.limit) finding("an entry over its limit from", option.name);
        if (!entry_fits(option.field, text)) finding("an entry too wide for its field from", option.name);
    }
}

// Every text of the block inside the block and at least the smallest type.
void check_title_block(const TitleEntries& entries) {
    const Rect area{100.0, 160.0, TITLE_BLOCK_WIDTH, TITLE_BLOCK_HEIGHT};
    Page page{297.0, 210.0, {}, -1, {}};
    write_title_block(page, {"FUZZ", "25.12.2026", "TIRK", entries}, {1, 1, 100}, area);
    for (const PageElement& element : page.elements) {
        if (element.shape != PageShape::TEXT) continue;
        if (element.font_size > 0.0 && element.font_size < SMALLEST_TEXT_SIZE) finding("a text under the smallest type:", element.text);
        const double size = element.font_size > 0.0 ? element.font_size : FIELD_VALUE_SIZE;
        const double width = widest_text_width(false, size, element.text);
        const double left = element.anchor == PageAnchor::START    ? element.points[0].x
                            : element.anchor == PageAnchor::MIDDLE ? element.points[0].x - width / 2.0
                                                                   : element.points[0].x - width;
        if (left < area.x || left + width > area.x + area.width * 1.0001 || element.points[0].y > area.y + area.height)
            finding("a text of the title block outside it:", element.text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    allow_fuzzer_findings(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::setlocale(LC_ALL, data[0] % 2 == 0 ? "C" : "C.UTF-8");
    std::vector<std::string> words = words_of(data + 1, size - 1);
    std::vector<char*> argv{const_cast<char*>("tirk")};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const CommandLine command = parse_command_line(static_cast<int>(argv.size()) - 1, argv.data());
    if (command.has_overhang) {
        const Overhang& o = command.overhang;
        if (command.action != TAKE_OFF && command.action != WRITE_SHEET) finding("an overhang for a form without one");
        if (!(o.eaves >= 0.0 && o.eaves <= MOST_OVERHANG && o.verges >= 0.0 && o.verges <= MOST_OVERHANG))
            finding("an overhang outside 0 to 5 m");
    }
    switch (command.action) {
        case USAGE_ERROR:
            if (command.problem.empty()) finding("a refusal without its reason");
            break;
        case WRITE_SHEET:
        case EXPORT_CAD:
            if (command.files.size() != 1) finding("a sheet or export not of one file");
            check_entries(command.entries);
            check_title_block(command.entries);
            break;
        case CHECK_FILES:
        case TAKE_OFF:
            if (command.files.empty()) finding("a check or take-off without a file");
            break;
        case ROOF_OF_OUTLINE:
            if (command.files.size() != 1) finding("a roof not of one outline");
            break;
        case RUN_INTERACTIVE:
        case SHOW_USAGE:
        case SHOW_VERSION:
            break;
        default:
            finding("a form the command line does not name");
    }
    return 0;
}
