// The sheet's input taken from the point and plane tables of a roof.
#pragma once

#include "roof/roof_tables.h"
#include "sheet/sheet_input.h"

// Points, planes, the roof volume and the roof check's marks and findings
// of the tables. The roof volume is computed afresh, as the volume
// panel does it; its warning of a plane without points, when there is one,
// is the first finding. The title is left to the caller.
SheetInput sheet_input_from_tables(const RoofTables& roof);
