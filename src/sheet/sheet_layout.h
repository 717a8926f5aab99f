// Where everything stands on the sheet, in millimetres. The document is the
// A4 landscape sheet less 15 mm all round, so that a browser printing it at
// 100 % with its own margins (10 to 12.7 mm by default) clips nothing.
#pragma once

#include "sheet/view_scale.h"

inline constexpr double PAGE_WIDTH = 267.0;
inline constexpr double PAGE_HEIGHT = 180.0;
inline constexpr double PAGE_MARGIN = 15.0;      // to the edge of the A4 sheet, for the print rule
inline constexpr double PAGE_INSET = 3.0;        // from the border line to the contents
inline constexpr double AREA_GAP = 4.0;          // between the drawing and the tables
inline constexpr double MIN_DRAWING_WIDTH = 100.0;
inline constexpr double TITLE_HEIGHT = 16.0;
inline constexpr double FINDINGS_HEIGHT = 26.0;
inline constexpr double FRAME_GAP = 3.0;         // between two view frames
inline constexpr double FRAME_PADDING = 3.0;     // inside a frame, around the drawing
inline constexpr double CAPTION_HEIGHT = 8.5;    // at the bottom of a frame: title, scale, scale bar
inline constexpr double AXIS_ARROW = 7.0;        // length of the axis arrows of the axonometric view

// The regions of a sheet whose tables take table_width millimetres.
struct SheetRegions {
    Rect title;
    Rect frames[4];  // by SheetView: plan, front, side, axonometric
    Rect findings;
    Rect tables;
};

// The widest the tables may be, and the height they have.
inline double max_table_width() { return PAGE_WIDTH - 2 * PAGE_INSET - AREA_GAP - MIN_DRAWING_WIDTH; }
inline double table_height() { return PAGE_HEIGHT - 2 * PAGE_INSET; }

SheetRegions sheet_regions(double table_width);

// Where a view's drawing goes inside its frame: the frame less its padding
// and its caption.
Rect drawing_rect(const Rect& frame);
