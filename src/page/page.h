// The page the drawing sheet is described on: measures are millimetres from
// the top left corner, y running down. It knows nothing of roofs, so that
// every writer of a page (the SVG text and the PDF file) takes it as it is:
// one drawing, written by each writer in its own terms.
#pragma once

#include <string>
#include <vector>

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

enum class PageShape { LINE, RECT, POLYGON, TEXT };
enum class PageAnchor { START, MIDDLE, END };

// One thing drawn on the page. Its look is named by the classes of the
// page's style (page_style.h), which every writer knows.
struct PageElement {
    PageShape shape;
    std::vector<Paper> points;  // LINE: its two ends; RECT: top left and bottom right; POLYGON: corners; TEXT: anchor on the baseline
    std::string classes;        // class names, separated by blanks
    std::string fill;           // a fill of its own ("#rrggbb"), or empty for the classes' fill
    std::string text;           // TEXT: UTF-8
    PageAnchor anchor;          // TEXT: where the anchor is along the text
    double font_size;           // TEXT: millimetres; 0 for the classes' own size
    int clip;                   // index into Page::clips of the rectangle it is cut to, or -1
};

struct Page {
    double width;              // millimetres
    double height;
    std::vector<Rect> clips;   // rectangles elements are cut to
    int current_clip = -1;     // the clip of elements added now
    std::vector<PageElement> elements;
};

// Adding to the page: `classes` are blank-separated class names.
void page_line(Page& page, Paper a, Paper b, const std::string& classes);
void page_rect(Page& page, const Rect& rect, const std::string& classes, const std::string& fill = "");
void page_polygon(Page& page, const std::vector<Paper>& corners, const std::string& classes, const std::string& fill = "");
void page_text(Page& page, Paper at, const std::string& classes, const std::string& utf8,
               PageAnchor anchor = PageAnchor::START, double font_size = 0.0);

// How many characters a page text has: its bytes less the continuation
// bytes of UTF-8, what a monospaced type sets it in.
int text_characters(const std::string& utf8);

// Elements added from now on are cut to `rect`, until page_end_clip.
void page_begin_clip(Page& page, const Rect& rect);
void page_end_clip(Page& page);
