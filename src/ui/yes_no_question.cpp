/*
 * Puts a question on the cleared message line, waits for one key press and reads it as yes or no.
 */
#include "ui/yes_no_question.h"

#include <cstdint>

#include "ui/commands.h"
#include "platform/text_screen.h"
#include "ui/keys.h"
#include "ui/message_line.h"
#include "ui/screen_layout.h"

namespace {

bool is_yes_key(int16_t key) { return key == 'J' || key == 'j' || key == 'Y' || key == 'y'; }

}  // namespace

KeyPress ask_question(const char* question) {
    clear_message_line();
    hide_cursor();
    set_text_colour(layout.msgline_fg);
    set_background_colour(layout.msgline_bg);
    write_message_field(question);
    wait_until_key_available();
    return read_command();
}

// The command is tested first: a key that reads as any command but CMD_CHAR is a no, whatever its
// key value.
bool is_yes(KeyPress answer) { return answer.command == CMD_CHAR && is_yes_key(answer.key); }

bool ask_yes_no(const char* question) { return is_yes(ask_question(question)); }
