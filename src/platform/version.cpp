/*
 * Closes the banner's wide gap to one blank.
 */
#include "platform/version.h"

#include <cstring>

std::string version_line() {
    // Searches for two blanks, since single ones separate words.
    const char* gap = std::strstr(VERSION_BANNER, "  ");
    const char* notice = gap + std::strspn(gap, " ");
    return std::string(VERSION_BANNER, gap) + " " + notice;
}
