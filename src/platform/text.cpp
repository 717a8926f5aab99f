/*
 * Cuts text to field_size - 1 characters plus the terminating zero; memmove allows text and field
 * to overlap.
 */
#include "platform/text.h"

#include <cstring>

void copy_text(char* field, int field_size, const char* text) {
    if (field_size <= 0) return;
    std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(field_size - 1)) length = static_cast<std::size_t>(field_size - 1);
    std::memmove(field, text, length);
    field[length] = '\0';
}
