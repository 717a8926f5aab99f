// Saving a data set to its data file and loading it again.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

void save_data_file(const char* name);
void load_data_file(const char* name);

// How reading a data file went.
enum DataFileRead : int16_t {
    DATA_FILE_READ,        // the header was right (or the file empty) and every line was read
    DATA_FILE_NOT_OPENED,  // no ordinary file of that path could be opened
    DATA_FILE_NOT_TIRK,    // the first line is not the header of a TIRK data file
};
// Reads the data file at `path`, any path, into the point and plane tables
// by the same rules as load_data_file (the header, then every line), and
// shows nothing of its own; the tables' texts may leave a message in
// message_text. The current numbers are left on the last record read.
DataFileRead read_data_file(const char* path);

// The answer to a data file that cannot be opened, created, read or named.
inline constexpr char NO_FILE_MESSAGE[] = "Keine Datei vorhanden.";

// The first line of every data file.
inline constexpr char DATA_FILE_HEADER[] = "TIRK Datensatz Version 1.0";

// The path of data set `name`: data_dir, the name, ".DAT". false when the
// name would lead out of the data directory or the path does not fit.
bool data_file_path(char (&path)[FILE_PATH_SIZE], const char* name);
// Opens the data file of `name` for reading, leaving its path in `path`;
// nullptr when there is no such ordinary file.
std::FILE* open_data_file(char (&path)[FILE_PATH_SIZE], const char* name);

// A coordinate in metres as the whole hundredths of its point column: what
// lies beyond the hundredths is cut toward zero, but a value that is a whole
// number of hundredths, up to the error of binary fractions, keeps that
// number (0.29 m gives 29, not 28). false when the column cannot hold it.
bool coordinate_to_column(double metres, int16_t* hundredths);
