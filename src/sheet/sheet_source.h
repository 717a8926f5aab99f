// The sheet's input taken from the point and plane tables of a roof.
#pragma once

#include "roof/overhang.h"
#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

// Points, planes, the roof volume and the roof check's marks and findings
// of the tables. The roof volume is computed afresh, as the volume
// panel does it; its warning of a plane without points, when there is one,
// is the first finding. The title is left to the caller. With an overhang,
// the covered roof area too.
SheetInput sheet_input_from_tables(const RoofTables& roof, const Overhang* overhang = nullptr);

// The first finding where the check's findings make the volume meaningless.
inline constexpr char VOID_VOLUME_NOTE[] = "Dachvolumen ung\x81ltig: der Dachk\x94rper ist nicht fehlerfrei geschlossen.";
