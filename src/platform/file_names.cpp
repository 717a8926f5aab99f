/*
 * Both conversions walk the input once, one character at a time, and append to the caller's
 * buffer; refuse empties it on failure, so no cut-off name gets out.
 */
#include "platform/file_names.h"

#include <cstring>

#include "platform/cp437.h"

namespace {

bool refuse(char* out, std::size_t size) {
    if (size > 0) out[0] = '\0';
    return false;
}

}  // namespace

bool cp437_to_utf8_name(const char* cp437, char* out, std::size_t size) {
    if (size == 0) return false;
    std::size_t used = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(cp437); *p != 0; ++p) {
        // Bytes 0 to 127 are the same in both; only the upper half has
        // other forms.
        char utf8[3] = {static_cast<char>(*p)};
        const auto written = *p < 0x80 ? 1 : static_cast<std::size_t>(cp437_to_utf8(*p, utf8));
        // used never exceeds size - 1, so the subtraction cannot wrap and a byte stays free for
        // the terminator: with size 4, one three-byte character fits and nothing after it.
        if (written > size - 1 - used) return refuse(out, size);
        for (std::size_t i = 0; i < written; ++i) out[used++] = utf8[i];
    }
    out[used] = '\0';
    return true;
}

bool utf8_to_cp437_name(const char* utf8, char* out, std::size_t size) {
    if (size == 0) return false;
    std::size_t used = 0;
    const char* p = utf8;
    const char* end = utf8 + std::strlen(utf8);
    while (p < end) {
        char32_t ch = 0;
        std::size_t taken = decode_utf8(p, static_cast<std::size_t>(end - p), &ch);
        // A step of 0 would leave p in place and loop forever, so it ends the conversion.
        if (taken == 0) return refuse(out, size);
        int byte = unicode_to_cp437(ch);
        if (byte < 0 || used + 1 >= size) return refuse(out, size);
        out[used++] = static_cast<char>(byte);
        p += taken;
    }
    out[used] = '\0';
    return true;
}
