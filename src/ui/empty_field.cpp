/*
 * Makes a value field look empty by drawing again the piece of the label that lies under it. The
 * label is found by its exact position; without a match nothing is drawn.
 */
#include "ui/empty_field.h"

#include <cstring>

#include "platform/text_screen.h"
#include "ui/screen.h"

void draw_empty_field(ScreenPos label_pos, int offset, int width) {
    for (const Label& label : layout.labels) {
        if (label.pos.row != label_pos.row || label.pos.column != label_pos.column) continue;
        // The label must cover the whole field, or the copy would read past the end of its text.
        if (width > SCREEN_COLUMNS || static_cast<int>(std::strlen(label.text)) < offset + width) return;
        char part[SCREEN_COLUMNS + 1];
        std::memcpy(part, label.text + offset, static_cast<std::size_t>(width));
        part[width] = '\0';
        ScreenPos pos = field_pos(label_pos, offset);
        put_text(pos.row, pos.column, layout.label_fg, layout.label_bg, part);
        return;
    }
}
