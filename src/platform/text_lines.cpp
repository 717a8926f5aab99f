/*
 * Reads one line by character, counting those read in `length` and those stored in `kept`.
 */
#include "platform/text_lines.h"

bool read_text_line(std::FILE* file, char (&line)[TEXT_LINE_SIZE], LongLine rule) {
    const bool cut_off = rule == LongLine::CUT_OFF;
    int kept = 0;
    long length = 0;  // characters of the line (of the piece, when split)
    bool line_end = false;
    int c;
    while ((cut_off || length < TEXT_LINE_MAX) && (c = std::getc(file)) != EOF) {
        if (c == '\n') {
            line_end = true;
            break;
        }
        if (kept < TEXT_LINE_MAX) line[kept++] = (c == '\0' && cut_off) ? ' ' : static_cast<char>(c);
        ++length;
    }
    // An empty line still has its LF and returns true; only no input at all returns false.
    if (!line_end && length == 0) {
        line[0] = '\0';
        return false;
    }
    // The two counts are equal only when nothing was cut off.
    const bool cr_ends_line = cut_off ? kept == length : line_end;
    if (cr_ends_line && kept > 0 && line[kept - 1] == '\r') --kept;
    line[kept] = '\0';
    return true;
}
