#include "platform/console_text.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "platform/cp437.h"
#include "platform/glyph_fallback.h"

namespace {

constexpr char UNKNOWN_CHARACTER = '?';
constexpr char32_t MULTIPLICATION_SIGN = U'\u00D7';

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

// The C and POSIX locales' character set, plain ASCII.
bool locale_is_ascii() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

// Characters that are no part of a line of text: C0 and C1 controls, DEL,
// the line and paragraph separators, and the marks, embeddings, overrides
// and isolates that turn the direction of writing.
bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

void append_utf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
        return;
    }
    if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (c & 0x3F));
}

// The next character of the bytes, in the locale's character set (UTF-8
// where the locale is UTF-8 or plain ASCII); its size in bytes, 0 when the
// bytes there are no character.
std::size_t next_typed_character(std::string_view bytes, bool as_utf8, std::mbstate_t& shift, char32_t& character) {
    if (as_utf8) return decode_utf8(bytes.data(), bytes.size(), &character);
    wchar_t wide = 0;
    const std::size_t size = std::mbrtowc(&wide, bytes.data(), bytes.size(), &shift);
    if (size == 0 || size > bytes.size()) return 0;
    // glibc's wide characters are Unicode code points.
    character = static_cast<char32_t>(wide);
    return size;
}

// A descriptor that is not open gets a read-only /dev/null in its place.
void keep_closed(int descriptor) {
    if (fcntl(descriptor, F_GETFD) != -1) return;
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != descriptor) {
        dup2(placeholder, descriptor);
        close(placeholder);
    }
}

// The character in the locale's encoding, or "" when it has none.
std::string locale_form(char32_t character) {
    char buffer[MB_LEN_MAX];
    std::mbstate_t shift{};
    const std::size_t length = std::wcrtomb(buffer, static_cast<wchar_t>(character), &shift);
    if (length == static_cast<std::size_t>(-1)) return "";
    return std::string(buffer, length);
}

// A character the locale lacks: the plain form of its code page 437 glyph,
// or for the multiplication sign of "80 × 25" the letter x.
char plain_form(char32_t character) {
    if (character == MULTIPLICATION_SIGN) return 'x';
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (cp437_to_unicode(static_cast<unsigned char>(byte)) == character)
            return cp437_plain_form(static_cast<unsigned char>(byte));
    return UNKNOWN_CHARACTER;
}

void append_octal(std::string& text, unsigned char byte) {
    text += '\\';
    text += static_cast<char>('0' + (byte >> 6));
    text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
}

}  // namespace

void console_setup() {
    std::setlocale(LC_CTYPE, "");
    keep_closed(STDOUT_FILENO);
    keep_closed(STDERR_FILENO);
}

std::string console_text(std::string_view utf8) {
    if (locale_is_utf8()) return std::string(utf8);
    std::string text;
    while (!utf8.empty()) {
        char32_t character = 0;
        std::size_t size = decode_utf8(utf8.data(), utf8.size(), &character);
        if (size == 0) {
            character = UNKNOWN_CHARACTER;
            size = 1;
        }
        utf8.remove_prefix(size);
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const std::string encoded = locale_form(character);
        text += encoded.empty() ? std::string(1, plain_form(character)) : encoded;
    }
    return text;
}

std::string visible_name(std::string_view bytes) {
    std::string text;
    std::mbstate_t shift{};
    while (!bytes.empty()) {
        wchar_t character = 0;
        const std::size_t size = std::mbrtowc(&character, bytes.data(), bytes.size(), &shift);
        const bool readable = size != 0 && size <= bytes.size();
        if (readable && character != L'\\' && std::iswprint(static_cast<wint_t>(character))) {
            text.append(bytes.data(), size);
            bytes.remove_prefix(size);
            continue;
        }
        if (readable && character == L'\\') {
            text += "\\\\";
        } else {
            append_octal(text, static_cast<unsigned char>(bytes[0]));
            shift = std::mbstate_t{};
        }
        bytes.remove_prefix(1);
    }
    return text;
}

TypedText read_typed_text(std::string_view bytes) {
    const bool as_utf8 = locale_is_utf8() || locale_is_ascii();
    TypedText typed{TypedText::READ, "", 0};
    std::mbstate_t shift{};
    while (!bytes.empty()) {
        char32_t character = 0;
        // A NUL cannot come from the command line; in a text it is a control.
        const std::size_t size = bytes[0] == '\0' ? 1 : next_typed_character(bytes, as_utf8, shift, character);
        if (size == 0) return {TypedText::UNREADABLE, "", 0};
        if (is_control(character)) return {TypedText::CONTROL, "", 0};
        append_utf8(typed.utf8, character);
        ++typed.characters;
        bytes.remove_prefix(size);
    }
    return typed;
}

void put_console_text(const char* utf8, std::FILE* out) { std::fputs(console_text(utf8).c_str(), out); }

bool standard_output_written() { return std::fflush(stdout) == 0 && !std::ferror(stdout); }
