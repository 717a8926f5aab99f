#include "platform/keyboard.h"

#include "platform/terminal.h"

namespace {

// Bytes read from the script or the terminal but not yet by the program; the
// second byte of an extended key waits here.
constexpr std::size_t QUEUE_SIZE = 4096;
unsigned char queue[QUEUE_SIZE];
std::size_t queue_head = 0;
std::size_t queue_length = 0;

void push(unsigned char byte) {
    if (queue_length == QUEUE_SIZE) return;
    queue[(queue_head + queue_length) % QUEUE_SIZE] = byte;
    ++queue_length;
}

void fetch_from_terminal() {
    unsigned char bytes[2];
    int count = terminal_read_key(bytes);
    for (int i = 0; i < count; ++i) push(bytes[i]);
}

}  // namespace

void wait_for_key() {
    while (queue_length == 0) {
        if (!terminal_active()) throw KeyboardScriptEnded{};
        fetch_from_terminal();
    }
}

unsigned char read_key_byte() {
    wait_for_key();
    unsigned char byte = queue[queue_head];
    queue_head = (queue_head + 1) % QUEUE_SIZE;
    --queue_length;
    return byte;
}

void keyboard_script(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) push(bytes[i]);
}

void keyboard_clear_script() {
    queue_head = 0;
    queue_length = 0;
}
