// The data file of a roof: reading it into tables and writing tables into
// it. Nothing here shows anything: what a reading has to tell comes back
// with it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "roof/roof_tables.h"

// How reading a data file went.
enum DataFileRead : int16_t {
    DATA_FILE_READ,        // the header was right (or the file empty) and every line was read
    DATA_FILE_NOT_OPENED,  // no ordinary file of that path could be opened
    DATA_FILE_NOT_TIRK,    // the first line is not the header of a TIRK data file
};

// What reading a data file into tables found.
struct RoofFileRead {
    DataFileRead result;
    bool as_in_file;                      // DATA_FILE_READ: the tables hold exactly the file's records
    std::vector<std::string> cut_planes;  // a note for every plane line cut at a number naming no point
                                          // ("Ebene 4: P7 : Punkt existiert nicht!")
    std::string last_text;                // the last text the reading had for the user (a table's, or
                                          // a cut line's " P7 : Punkt existiert nicht!"); empty: none
};

// Reads the data file at `path`, any path, into `roof`: the header, then
// every line. Point lines go into the record after `current_point`, which
// steps on as next_point does (appending where the table ends, staying on
// the last record of a full table), plane lines likewise after
// `current_plane`; records behind the last one read stay as they were. The
// current numbers are left on the last record read. Where `stamp` is given,
// it receives the state of the file as it was read.
RoofFileRead read_roof_file(const char* path, RoofTables& roof, int16_t& current_point, int16_t& current_plane,
                            FileStamp* stamp = nullptr);

// Writes the header and the tables. With `clamp`, a coordinate beyond its
// column is written at the nearest limit; without it, such a point (see
// first_point_out_of_range) is written as 0.
void write_roof(std::FILE* file, const RoofTables& roof, bool clamp);

// The first point whose coordinates a column cannot hold, or 0.
int16_t first_point_out_of_range(const RoofTables& roof);

// The first line of every data file.
inline constexpr char DATA_FILE_HEADER[] = "TIRK Datensatz Version 1.0";

// The limits of a point column in metres.
inline constexpr double COLUMN_LOWEST_METRES = -327.68;
inline constexpr double COLUMN_HIGHEST_METRES = 327.67;

// A coordinate in metres as the whole hundredths of its point column: what
// lies beyond the hundredths is cut toward zero, but a value that is a whole
// number of hundredths, up to the error of binary fractions, keeps that
// number (0.29 m gives 29, not 28). false when the column cannot hold it.
bool coordinate_to_column(double metres, int16_t* hundredths);
// The hundredths of the column's limit nearest to a value it cannot hold
// (0 for a value that is not a number).
int16_t nearest_column_limit(double metres);
