#include "installer.h"

int main() { return run_installer(); }
