// The title block of the sheet and the list of what the roof check found.
#pragma once

#include <string>

#include "sheet/sheet_input.h"
#include "sheet/view_scale.h"

void write_title_block(std::string& out, const SheetTitle& title, const Rect& area);

// The findings' texts, most important first; as many as the area holds, the
// last line then saying how many more there are. "Keine Beanstandung" when
// there are none.
void write_findings(std::string& out, const std::vector<std::string>& findings, const Rect& area);

// How many findings the area shows as they are, one line each.
int findings_shown(int finding_count, const Rect& area);
