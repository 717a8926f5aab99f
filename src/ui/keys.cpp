/*
 * Turns the bytes of the keyboard into a KeyPress, a command together with a key value. An
 * ordinary key is one byte that is not zero; an extended key is a zero byte followed by its scan
 * code, and read_command hands each form to its own decoder. Reading also wipes the message line
 * and the pending message, so a caller that wants a message seen must wait for a key before it
 * reads.
 */
#include "ui/keys.h"

#include "platform/dos_codes.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "ui/commands.h"
#include "ui/program_state.h"
#include "ui/message_line.h"

Command decode_ordinary_key(unsigned char c, int16_t* key_value) {
    *key_value = c;
    Command command = CMD_NONE;
    if (c >= 32 && c <= 250) command = CMD_CHAR;
    // Must follow the range test, because '5' passes that one too and would stay CMD_CHAR.
    if (c >= '0' && c <= '9') command = CMD_DIGIT;
    switch (c) {
        case KEY_BYTE_BACKSPACE: return CMD_BACKSPACE;
        case KEY_BYTE_ENTER: return CMD_ENTER;
        case KEY_BYTE_ESCAPE: return CMD_ESC;
        // Both marks give the key value ',', so callers cannot tell which one was typed.
        case ',':
        case '.':
            *key_value = ',';
            return CMD_DECIMAL;
        case 'P':
        case 'p': return CMD_P;
        default: return command;
    }
}

Command decode_extended_key(unsigned char scan_code) {
    // Relies on scan codes and commands both running on without gaps: SCAN_F3 gives CMD_F1 + 2.
    if (scan_code >= SCAN_F1 && scan_code <= SCAN_F10)
        return static_cast<Command>(CMD_F1 + (scan_code - SCAN_F1));
    switch (scan_code) {
        case SCAN_UP: return CMD_UP;
        case SCAN_PAGE_UP: return CMD_PAGE_UP;
        case SCAN_LEFT: return CMD_LEFT;
        case SCAN_RIGHT: return CMD_RIGHT;
        case SCAN_DOWN: return CMD_DOWN;
        case SCAN_PAGE_DOWN: return CMD_PAGE_DOWN;
        case SCAN_DELETE: return CMD_DELETE;
        default: return CMD_NONE;
    }
}

KeyPress read_command() {
    clear_message_line();
    state.message_text[0] = '\0';
    KeyPress press = NO_KEY_PRESS;
    unsigned char first = read_key_byte();
    if (first != 0) {
        press.command = decode_ordinary_key(first, &press.key);
        return press;
    }
    unsigned char scan_code = read_key_byte();
    press.key = scan_code;
    press.command = decode_extended_key(scan_code);
    return press;
}

void wait_any_key() {
    // The scan code has to be taken as well, or the next read would see it as an ordinary key.
    if (read_key_byte() == 0) read_key_byte();
}

void wait_until_key_available() { wait_for_key(); }
