// The help menu.
#pragma once

// The sub-menu of the main menu's F7: its items show the sections HSCRN1 to
// HSCRN5; returns on F8 or Esc.
void help_menu();
