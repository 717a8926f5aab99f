// The redraw of the whole left panel: the place where the display operations
// of every subsystem meet.
#pragma once

// Makes sure a current point and plane exist (creating point 1 and plane 1
// when the tables are empty) and shows them in the normal colours.
void show_current_records();
// Restores the left panel after a page and shows all current values again.
void redraw_screen();
