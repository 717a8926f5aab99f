// Notes on a plane line of a data file that the tables cannot hold as it
// stands, beside the cut at a number that names no point: a line longer
// than a plane text, and a point number 0, which names no point and which
// the plane text passes over (1,4,0,3,2, a slip for 10).
#pragma once

#include <string>
#include <vector>

// Adds a code page 437 note for each, naming the plane:
// "Ebene 4: Zeile nach 48 Zeichen abgeschnitten." and
// "Ebene 4: Punktnummer 0 übergangen.".
void note_plane_line(const char* line, int plane, std::vector<std::string>& notes);
