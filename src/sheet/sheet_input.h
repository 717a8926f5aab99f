// What the drawing and measurement sheet of a roof is drawn from: the point
// and plane tables as they were read, the roof volume, what the roof check
// found and the data of the title block. Texts are code page 437, like every
// text inside the program, except the user's entries for the title block;
// the sheet turns them into UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "roof/edge_kinds.h"
#include "roof/overhang.h"
#include "roof/roof_faces.h"
#include "roof/plane_figures.h"
#include "roof/roof_tables.h"

// One roof plane as the table holds it.
struct SheetPlane {
    int16_t number;               // plane number in the table
    std::string text;             // the plane text as typed or loaded
    std::vector<int16_t> points;  // its point numbers in list order; a number may name no point
};

// An edge between two points, in the order of the plane that has it.
struct SheetEdge {
    int16_t from;
    int16_t to;
};

// What the roof check found, as far as the drawing marks it.
struct SheetMarks {
    std::vector<SheetEdge> open_edges;     // edges that only one plane has
    std::vector<SheetEdge> crowded_edges;  // edges that more than two planes have
    std::vector<int16_t> reversed_planes;  // planes listed the wrong way round
    std::vector<int16_t> clockwise_planes; // planes of closed bodies listed clockwise all through
    std::vector<int16_t> bent_planes;      // planes that are not flat
    std::vector<std::string> findings;     // the check's texts, most important first
};

// What the user gave for the title block, in UTF-8 (they come from the
// command line, not from the data, and may hold what code page 437 has
// not, such as €); an empty one leaves its field to be filled in by hand.
struct TitleEntries {
    std::string project;   // Bauvorhaben
    std::string client;    // Bauherr
    std::string drawn_by;  // Gezeichnet
    std::string date;      // Datum; empty: the data file's date
    std::string firm;      // Firma, the drawing office
    std::string drawing_number;  // Zeichnungsnummer
    std::string revision;  // Änderung: the revision's index and what changed
};

// The title block.
struct SheetTitle {
    std::string data_set;      // name of the data set
    std::string file_date;     // date of the data file, as it is to be shown
    std::string version_line;  // the program's version line
    TitleEntries entries = {};
};

// The areas by the kind of plane, as the take-off sums them: the base apart
// from the roof surface.
struct SheetAreas {
    double sloped_roof;  // square metres, roof planes with a line of fall
    double flat_roof;    // level roof planes
    double wall;
    double floor;        // the base (Grundfläche) and undersides
};

struct SheetInput {
    std::vector<Point> points;       // point k is points[k - 1]
    std::vector<SheetPlane> planes;  // in plane number order
    double roof_volume;              // cubic metres, as the volume panel shows it
    bool volume_void;                // the check's findings make the volume meaningless: shown as "ungültig"
    SheetAreas areas;
    std::vector<PlaneFigures> figures; // the take-off's figures of each plane: pitch, area, fall
    std::vector<RoofEdge> edges;       // the take-off's edges with their kinds and lengths
    std::vector<RoofFace> faces;       // the take-off's faces: roof planes joined at their seams
    std::array<double, EDGE_KIND_COUNT> edge_sums; // metres per kind of edge, as the take-off sums them
    SheetMarks marks;
    SheetTitle title;
    bool has_overhang = false;   // --ueberstand was given: the sums name it and the covered roof
    Overhang overhang = {};      // metres, level, at the eaves and at the verges
    double covered_area = 0.0;   // square metres, the roof covered with the overhang
};

// The point a number of a plane's list names, or nullptr when it names none.
inline const Point* sheet_point(const SheetInput& input, int16_t number) {
    if (number < 1 || number > static_cast<int>(input.points.size())) return nullptr;
    return &input.points[number - 1];
}

// Whether a plane's number stands in a list of plane numbers of the marks.
inline bool plane_listed(const std::vector<int16_t>& numbers, int16_t number) {
    for (int16_t listed : numbers)
        if (listed == number) return true;
    return false;
}
