#include "storage/text_lines.h"

bool read_text_line(std::FILE* file, char (&line)[TEXT_LINE_SIZE]) {
    int kept = 0;
    long length = 0;
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n') {
        if (kept < TEXT_LINE_MAX) line[kept++] = c == '\0' ? ' ' : static_cast<char>(c);
        ++length;
    }
    if (c == EOF && length == 0) {
        line[0] = '\0';
        return false;
    }
    // A CR ends the line only where nothing of it was cut off.
    if (kept > 0 && kept == length && line[kept - 1] == '\r') --kept;
    line[kept] = '\0';
    return true;
}
