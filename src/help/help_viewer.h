// The help menu and the help page viewer.
#pragma once

void help_menu();
void show_help_page(const char* section);
