// The sheet's input taken from the point and plane tables of the program.
#pragma once

#include "sheet/sheet_input.h"

// Points, planes and the roof volume of the current tables (the volume is
// computed afresh, as the volume panel does it). Marks and title are empty.
SheetInput sheet_input_from_tables();
