#include "platform/monochrome.h"

namespace {

// By text colour and background; zero is plain.
Monochrome declared[16][8];

}  // namespace

void declare_monochrome(int fg, int bg, Monochrome look) { declared[fg & 15][bg & 7] = look; }

Monochrome monochrome_of(int fg, int bg) { return declared[fg & 15][bg & 7]; }
