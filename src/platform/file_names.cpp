#include "platform/file_names.h"

#include "platform/cp437.h"

namespace {

// The number of bytes written, 0 when fewer than needed were left.
std::size_t encode_utf8(char32_t ch, char* out, std::size_t room) {
    if (ch < 0x80) {
        if (room < 1) return 0;
        out[0] = static_cast<char>(ch);
        return 1;
    }
    if (ch < 0x800) {
        if (room < 2) return 0;
        out[0] = static_cast<char>(0xC0 | (ch >> 6));
        out[1] = static_cast<char>(0x80 | (ch & 0x3F));
        return 2;
    }
    if (room < 3) return 0;
    out[0] = static_cast<char>(0xE0 | (ch >> 12));
    out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (ch & 0x3F));
    return 3;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at text, strictly: no overlong forms, no surrogate
// halves, nothing beyond U+10FFFF, no cut-off sequence. The number of bytes
// taken, 0 for a byte sequence that is not UTF-8.
std::size_t decode_utf8(const unsigned char* text, char32_t* ch) {
    unsigned char lead = text[0];
    std::size_t length;
    char32_t smallest;
    if (lead < 0x80) {
        *ch = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80, *ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800, *ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000, *ch = lead & 0x07;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!is_continuation(text[i])) return 0;  // the terminator stops here too
        *ch = (*ch << 6) | (text[i] & 0x3F);
    }
    bool surrogate = *ch >= 0xD800 && *ch <= 0xDFFF;
    if (*ch < smallest || *ch > 0x10FFFF || surrogate) return 0;
    return length;
}

bool refuse(char* out, std::size_t size) {
    if (size > 0) out[0] = '\0';
    return false;
}

}  // namespace

bool cp437_to_utf8_name(const char* cp437, char* out, std::size_t size) {
    if (size == 0) return false;
    std::size_t used = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(cp437); *p != 0; ++p) {
        char32_t ch = *p < 0x80 ? *p : cp437_to_unicode(*p);
        std::size_t written = encode_utf8(ch, out + used, size - 1 - used);
        if (written == 0) return refuse(out, size);
        used += written;
    }
    out[used] = '\0';
    return true;
}

bool utf8_to_cp437_name(const char* utf8, char* out, std::size_t size) {
    if (size == 0) return false;
    std::size_t used = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        char32_t ch;
        std::size_t taken = decode_utf8(p, &ch);
        if (taken == 0) return refuse(out, size);
        int byte = unicode_to_cp437(ch);
        if (byte < 0 || used + 1 >= size) return refuse(out, size);
        out[used++] = static_cast<char>(byte);
        p += taken;
    }
    out[used] = '\0';
    return true;
}
