// The listing of all points and planes in the page window.
#pragma once

#include "ui/page_writer.h"

// Writes every point and plane as running text, the headings included.
void list_all_data(PageWriter& pages);
