// The translation of the terminal's keys into the keyboard bytes of the
// program, on any input: the functions the presenter calls, then the key
// decoding the program applies to their bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/terminal_keys.h"
#include "ui/keys.h"

namespace {

// The characters that arrived behind an escape sequence's introducer.
struct Arrived {
    const uint8_t* data;
    std::size_t size;
    std::size_t taken;
};

bool next_arrived(void* context, char32_t* ch) {
    auto* arrived = static_cast<Arrived*>(context);
    if (arrived->taken == arrived->size) return false;
    *ch = arrived->data[arrived->taken++];
    return true;
}

// The bytes must be what the program's keyboard stream can hold: nothing,
// one ordinary byte (never 0, which starts an extended key), or 0 and a
// scan code; and the program must take them for a command.
void check_bytes(int count, const unsigned char bytes[2], const char* from) {
    if (count < 0 || count > 2) finding("a key of more than two bytes", from);
    if (count == 1 && bytes[0] == 0) finding("an ordinary key of byte 0", from);
    if (count == 2 && (bytes[0] != 0 || bytes[1] == 0)) finding("an extended key without its zero byte", from);
    int16_t key_value = 0;
    if (count == 1) decode_ordinary_key(bytes[0], &key_value);
    if (count == 2) decode_extended_key(bytes[1]);
}

char32_t character_from(const uint8_t* data, std::size_t size) {
    char32_t ch = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i) ch = (ch << 8) | data[i];
    return ch;
}

int translate(uint8_t kind, const uint8_t* data, std::size_t size, unsigned char bytes[2], const char** from) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    int number = size > 0 ? static_cast<int8_t>(data[0]) : 0;
    switch (kind % 7) {
        case 0: *from = "character"; return dos_bytes_for_character(character_from(data, size), bytes);
        case 1: *from = "alt character"; return dos_bytes_for_alt_character(character_from(data, size), bytes);
        case 2: *from = "function key"; return dos_bytes_for_function_key(number, bytes);
        case 3: {
            *from = "modified key";
            int modifiers = size > 1 ? static_cast<int8_t>(data[1]) : 0;
            return dos_bytes_for_modified_key(static_cast<TerminalKey>((number & 0xFF) % 14), modifiers, bytes);
        }
        case 4: *from = "key name"; return dos_bytes_for_key_name(text.c_str(), bytes);
        case 5: *from = "escape sequence"; return dos_bytes_for_escape_sequence(text.c_str(), bytes);
        default: {
            *from = "sequence after escape";
            Arrived arrived{data, size, 0};
            char32_t introducer = (kind & 0x80) != 0 ? 'O' : '[';
            int count = dos_bytes_for_sequence_after_escape(introducer, {next_arrived, &arrived}, bytes);
            if (arrived.taken > 14) finding("an escape sequence read beyond its buffer");
            return count;
        }
    }
}

}  // namespace

// The first byte chooses the translation, the rest is its argument.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    unsigned char bytes[2] = {0xEE, 0xEE};
    const char* from = "";
    int count = translate(data[0], data + 1, size - 1, bytes, &from);
    check_bytes(count, bytes, from);
    return 0;
}
