// The message line on row 25: messages and the yes/no question.
#pragma once

#include <cstdint>

constexpr int16_t MSG_NORMAL = 4;
constexpr int16_t MSG_RED = 5;
constexpr int16_t MSG_MAGENTA = 6;

void clear_message_line();

// Writes the text left-aligned in the message field (70 characters); the
// kind selects the text colour.
void show_message(int16_t kind, const char* text);
// Writes the text into the message field (70 characters, the rest blank)
// from the current colours, at the field's place.
void write_message_field(const char* text);

// Formats the pending message into message_text, cut to its size.
void set_message(const char* format, ...) __attribute__((format(printf, 1, 2)));
