#include "platform/cp437_text.h"

#include "platform/cp437.h"

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    for (unsigned char c : cp437) {
        char utf8[3];
        out.append(utf8, static_cast<std::size_t>(cp437_to_utf8(c, utf8)));
    }
    return out;
}

namespace {

// The byte after position i, or 0 past the end, so that a sequence cut off
// at the end decodes to a character without a code page 437 form.
unsigned char continuation(std::string_view utf8, std::size_t i) {
    return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0;
}

}  // namespace

std::string utf8_to_cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t u = c;
        std::size_t length = 1;
        if ((c & 0xE0) == 0xC0) {
            u = ((c & 0x1Fu) << 6) | (continuation(utf8, i + 1) & 0x3Fu);
            length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            u = ((c & 0x0Fu) << 12) | ((continuation(utf8, i + 1) & 0x3Fu) << 6) | (continuation(utf8, i + 2) & 0x3Fu);
            length = 3;
        }
        int b = unicode_to_cp437(u);
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
        i += length;
    }
    return out;
}
