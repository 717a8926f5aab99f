// The page the drawing sheet is described on: measures are millimetres from
// the top left corner, y running down. It knows nothing of roofs, so that
// every writer of a page (the SVG text, and others beside it) takes it as
// it is.
#pragma once

// A rectangle on the paper, in millimetres from the top left corner.
struct Rect {
    double x;
    double y;
    double width;
    double height;
};

// A point on the paper, in millimetres from the top left corner.
struct Paper {
    double x;
    double y;
};
