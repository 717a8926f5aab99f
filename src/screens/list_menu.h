// The list menu of the main menu's F5.
#pragma once

void list_menu();
