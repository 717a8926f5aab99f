/*
 * Converts whole texts by looping over the single-character conversions of cp437.h.
 */
#include "platform/cp437_text.h"

#include "platform/cp437.h"

std::string cp437_to_utf8(std::string_view cp437) {
    std::string out;
    // Unsigned, so that bytes from 128 up stay valid table places.
    for (unsigned char c : cp437) {
        char utf8[3];
        out.append(utf8, static_cast<std::size_t>(cp437_to_utf8(c, utf8)));
    }
    return out;
}

std::string utf8_to_cp437(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t ch = 0;
        const std::size_t taken = decode_utf8(utf8.data() + i, utf8.size() - i, &ch);
        const int b = taken == 0 ? -1 : unicode_to_cp437(ch);
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
        // Steps over one bad byte, so the loop always advances.
        i += taken == 0 ? 1 : taken;
    }
    return out;
}
