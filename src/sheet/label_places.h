// Where the point labels of the plan go: each in the first free spot around
// its point, clear of every other text of its frame and of the lines drawn
// there, inside the frame; where there is none, nowhere.
#pragma once

#include <string>
#include <vector>

#include "page/page.h"
#include "page/page_style.h"

// The type size of a point label in millimetres, as the style's .label has it.
inline constexpr double LABEL_SIZE = SMALLEST_SANS_SIZE;

// The type size of a class that carries text in a frame, as the style
// sheet has it; an unknown class is taken at the largest.
double class_size(const std::string& classes);

// The box a text takes on the paper, from its type size, its length in the
// wider of the two writers' types (widest_text_width) and where its anchor
// is along it.
Rect text_box(Paper baseline, const std::string& utf8, double size, PageAnchor anchor = PageAnchor::START);

// The box of a text element of the page, or false for any other element.
bool element_box(const PageElement& element, Rect& box);

bool boxes_overlap(const Rect& a, const Rect& b);
bool box_inside(const Rect& box, const Rect& frame);

// A line drawn on the paper, from a to b.
struct PaperLine {
    Paper a;
    Paper b;
};

// Whether a line runs through a box (touching its border counts).
bool line_crosses_box(const PaperLine& line, const Rect& box);

// The box of a dimension or extension line or a tick, which a label must not
// be struck through; false for any other element.
bool dimension_line_box(const PageElement& element, Rect& box);

// The lines and the sides of the polygons an element draws.
void add_drawn_lines(const PageElement& element, std::vector<PaperLine>& lines);

// Where labels may stand in the frame now being drawn (the clip in force,
// else the page): above the caption strip at its bottom, which the caption
// written after them takes.
Rect labelling_room(const Page& out);

// A label to place: its point on the paper and its text.
struct PointLabel {
    Paper point;
    std::string text;
};

// The start of each label's baseline, in order: the first of right, left,
// above, below and the four diagonals of its point, near and then in two
// rings farther out, whose box overlaps none of `taken` and no label placed
// before it, lies inside `frame` and is crossed by none of `lines` (the
// drawing's edges, so that no line strikes a label through). A label with
// no such spot gets none (NaN): the table of points lists it, and a label
// set over lines or texts would be read for another point's.
std::vector<Paper> place_labels(const std::vector<PointLabel>& labels, const Rect& frame, std::vector<Rect> taken,
                                const std::vector<PaperLine>& lines = {});
