// The emergency copy of a data set that was not saved, written when TIRK is
// ended from outside (a signal, or its terminal going away).
#pragma once

// The data set the copy is saved as: NOTFALL.DAT in the data directory,
// which the file menu loads under this name.
inline constexpr char EMERGENCY_DATA_SET[] = "NOTFALL";

// Saves a changed data set as NOTFALL.DAT through the same safe save as the
// file menu, and leaves in `report` the line for standard error: where the
// data went, or why it could not be saved. An unchanged data set writes
// nothing and leaves the report empty. Nothing is drawn, and nothing in
// memory changes but data_changed after a successful save.
void emergency_save(char* report, int report_size);
