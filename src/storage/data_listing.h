// The listing of all points and planes in the page window.
#pragma once

void list_menu();
void list_all_data();
