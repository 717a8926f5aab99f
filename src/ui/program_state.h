// The one state record of TIRK. It lives for the whole run and every part of
// the program reads and writes it directly.
#pragma once

#include <climits>
#include <cstdint>

#include "ui/commands.h"
#include "roof/roof_tables.h"
#include "platform/files.h"

constexpr int MESSAGE_TEXT_SIZE = 100;
constexpr int FILE_NAME_SIZE = 10;
// Any directory path the system accepts, the final '/' and the terminator
// included.
constexpr int DATA_DIR_SIZE = PATH_MAX;
// The menus that remember their highlighted item, each in its own slot:
// the main menu, the sub-menus of points, heights, files and help (which
// share one), the plane menu and the list menu.
enum MenuMemory : int16_t { MEMORY_MAIN, MEMORY_SUB, MEMORY_PLANES, MEMORY_LIST, MENU_MEMORIES };
// How many data files the program remembers having loaded or saved.
constexpr int KNOWN_FILES = 16;

// A data file this run loaded or saved, and its state on disk then.
struct KnownFile {
    char name[FILE_NAME_SIZE];  // data-set name, code page 437; empty = unused slot
    FileStamp stamp;            // the file as it was read or written
    bool written;               // this run wrote the file (not only read it)
};

struct ProgramState {
    char message_text[MESSAGE_TEXT_SIZE];  // pending message, shown by the display operations
    int16_t menu_highlight[MENU_MEMORIES]; // remembered highlighted item per menu memory

    RoofTables roof;                       // the point and plane tables being edited
    int16_t current_point;                 // point being shown and edited; 0 = none
    int16_t current_plane;                 // plane being shown and edited; 0 = none
    bool data_changed;                     // the tables differ from what was last saved or loaded: set
                                           // by every new, changed or deleted point or plane (not by
                                           // point 1 or plane 1 made in an empty table), cleared by a
                                           // save and by a load that left exactly the file's records

    int16_t base_plane;                    // plane number of the roof's base; 0 = none entered
    double base_height;                    // metres, height used for the room volume
    double roof_volume;                    // cubic metres, DACH-VOLUMEN
    double room_volume;                    // cubic metres, RAUM-VOLUMEN
    double total_volume;                   // cubic metres, GESAMT-VOLUMEN

    char file_name[FILE_NAME_SIZE];        // current data set, without directory and extension
    char data_dir[DATA_DIR_SIZE];          // directory of data and help files; ends in '/'
    KnownFile known_files[KNOWN_FILES];    // data files loaded or saved in this run, for the question before a
                                           // save over a file another program changed meanwhile
    int16_t next_known_file;               // slot the next new known file takes (the oldest gives way)
    long long start_seconds;               // real-time clock when the program started: seconds
    long start_nanoseconds;                //   and nanoseconds; an emergency copy newer than this is another's

    int16_t active_coordinate;             // coordinate receiving typed numbers: 1 = X, 2 = Y, 3 = Z
    char coordinate_text[3][8];            // display forms of X, Y and Z of the current point
    char plane_entry[PLANE_TEXT_SIZE];     // plane text being typed or shown
    char base_plane_text[4];               // characters of the base-plane field
    char base_height_text[8];              // characters of the height field
};

extern ProgramState state;

// After every plane was deleted: no base plane, height 0 and no volumes.
void forget_base_and_volumes();
