// Code page 437, the character set of every text inside TIRK, and its
// Unicode equivalents. Source files are UTF-8; the `_cp` literal below turns
// a UTF-8 string literal into code page 437 bytes at compile time, so that
// the conversion happens in this one place.
#pragma once

#include <cstddef>
#include <cstdint>

// Decodes the UTF-8 character at the start of `text`, which holds `length`
// bytes, strictly: no overlong form, no surrogate half, nothing beyond
// U+10FFFF, no cut-off sequence. Returns the number of bytes taken, 0 when
// the bytes are no UTF-8.
constexpr std::size_t decode_utf8(const char* text, std::size_t length, char32_t* ch) {
    if (length == 0) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = 1;
    char32_t smallest = 0;
    if (lead < 0x80) {
        *ch = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2, smallest = 0x80, *ch = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3, smallest = 0x800, *ch = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4, smallest = 0x10000, *ch = lead & 0x07u;
    } else {
        return 0;
    }
    if (size > length) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        *ch = (*ch << 6) | (next & 0x3Fu);
    }
    const bool surrogate = *ch >= 0xD800 && *ch <= 0xDFFF;
    if (*ch < smallest || *ch > 0x10FFFF || surrogate) return 0;
    return size;
}

namespace cp437_detail {

constexpr char32_t table[256] = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

constexpr int to_byte(char32_t ch) {
    if (ch < 128) return static_cast<int>(ch);
    for (int b = 128; b < 256; ++b)
        if (table[b] == ch) return b;
    return -1;
}

// A string literal carried as a template argument, converted to code page
// 437 when the literal is formed. A character without a code page 437 form
// stops the compilation.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    std::size_t length = 0;
    consteval Utf8Literal(const char (&utf8)[N]) {
        std::size_t i = 0;
        while (i + 1 < N) {
            char32_t ch = 0;
            const std::size_t taken = decode_utf8(utf8 + i, N - 1 - i, &ch);
            if (taken == 0) throw "the literal is no UTF-8";
            const int b = to_byte(ch);
            if (b < 0) throw "character has no code page 437 form";
            bytes[length++] = static_cast<char>(b);
            i += taken;
        }
        bytes[length] = '\0';
    }
};

template <Utf8Literal L>
struct Converted {
    static constexpr Utf8Literal<sizeof(L.bytes)> value = L;
};

}  // namespace cp437_detail

// The Unicode character shown for a code page 437 byte. Byte 0 is shown as a
// blank; bytes 1 to 31 and 127 as their classic glyphs.
constexpr char32_t cp437_to_unicode(unsigned char byte) { return cp437_detail::table[byte]; }

// The code page 437 byte for a Unicode character, or -1 when it has none.
constexpr int unicode_to_cp437(char32_t ch) { return cp437_detail::to_byte(ch); }

// The UTF-8 form of a code page 437 byte, written into `utf8`; returns its
// length, 1 to 3.
constexpr int cp437_to_utf8(unsigned char byte, char (&utf8)[3]) {
    const char32_t ch = cp437_to_unicode(byte);
    if (ch < 0x80) {
        utf8[0] = static_cast<char>(ch);
        return 1;
    }
    if (ch < 0x800) {
        utf8[0] = static_cast<char>(0xC0 | (ch >> 6));
        utf8[1] = static_cast<char>(0x80 | (ch & 0x3F));
        return 2;
    }
    utf8[0] = static_cast<char>(0xE0 | (ch >> 12));
    utf8[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    utf8[2] = static_cast<char>(0x80 | (ch & 0x3F));
    return 3;
}

// "Unzulässige Eingabe."_cp is the zero-terminated code page 437 text.
template <cp437_detail::Utf8Literal L>
constexpr const char* operator""_cp() {
    return cp437_detail::Converted<L>::value.bytes;
}
