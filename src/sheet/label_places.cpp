#include "sheet/label_places.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "sheet/layout.h"

namespace {

constexpr double GAP = 0.2;       // millimetres between a point and its label: one above a corner stays in the padding
constexpr int RINGS = 3;          // rings of spots, each a type size farther out, for crowded points
constexpr int SPOTS = 8;          // spots of a ring
constexpr double ASCENT = 0.75;   // of the type size above the baseline
constexpr double DESCENT = 0.25;  // below it
constexpr double CLEARANCE = 0.2; // millimetres kept free inside the frame

// The eight spots of each ring around a point, as the start of a label's
// baseline: the near ring first, then the same spots farther out.
Paper candidate(int spot, Paper p, double width, double size) {
    const double gap = GAP + (spot / SPOTS) * size;
    const double middle = p.y + (ASCENT - DESCENT) * size / 2.0;  // the text's middle on the point
    const double over = p.y - gap - DESCENT * size;               // the text above the point
    const double under = p.y + gap + ASCENT * size;               // below it
    const double right = p.x + gap, left = p.x - gap - width, centre = p.x - width / 2.0;
    const Paper spots[8] = {{right, middle}, {left, middle}, {centre, over},  {centre, under},
                            {right, over},   {left, over},   {right, under}, {left, under}};
    return spots[spot % SPOTS];
}

bool free_of(const Rect& box, const std::vector<Rect>& taken) {
    for (const Rect& other : taken)
        if (boxes_overlap(box, other)) return false;
    return true;
}

// The lines that come within `reach` of a point, each way: the only ones a
// label of the point can meet, so that a large roof's labels are not tried
// against every edge of the plan.
void lines_near(const std::vector<PaperLine>& lines, Paper point, double reach, std::vector<PaperLine>& near) {
    near.clear();
    const Rect around{point.x - reach, point.y - reach, 2 * reach, 2 * reach};
    for (const PaperLine& line : lines) {
        const Rect bounds{std::min(line.a.x, line.b.x), std::min(line.a.y, line.b.y), std::fabs(line.b.x - line.a.x),
                          std::fabs(line.b.y - line.a.y)};
        if (bounds.x <= around.x + around.width && around.x <= bounds.x + bounds.width &&
            bounds.y <= around.y + around.height && around.y <= bounds.y + bounds.height)
            near.push_back(line);
    }
}

bool clear_of(const Rect& box, const std::vector<PaperLine>& lines) {
    for (const PaperLine& line : lines)
        if (line_crosses_box(line, box)) return false;
    return true;
}

}  // namespace

double class_size(const std::string& classes) {
    struct Sized {
        const char* name;
        double size;
    };
    static const Sized SIZES[] = {{CLASS_LABEL, LABEL_SIZE}, {CLASS_NUMBER, 2.55}, {CLASS_CAPTION, 2.6}, {CLASS_MEASURE, 2.55}};
    for (const Sized& s : SIZES)
        if (classes.find(s.name) != std::string::npos) return s.size;
    return 2.8;
}

Rect text_box(Paper baseline, const std::string& utf8, double size, PageAnchor anchor) {
    // The wider of the PDF's type and the SVG viewer's, so that a label is
    // clear of the others in both.
    const double width = widest_text_width(false, size, utf8);
    const double left = anchor == PageAnchor::START ? baseline.x
                        : anchor == PageAnchor::MIDDLE ? baseline.x - width / 2.0 : baseline.x - width;
    return {left, baseline.y - ASCENT * size, width, size};
}

bool element_box(const PageElement& element, Rect& box) {
    if (element.shape != PageShape::TEXT || element.points.empty()) return false;
    const double size = element.font_size > 0.0 ? element.font_size : class_size(element.classes);
    box = text_box(element.points[0], element.text, size, element.anchor);
    return true;
}

bool boxes_overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool box_inside(const Rect& box, const Rect& frame) {
    return box.x >= frame.x + CLEARANCE && box.y >= frame.y + CLEARANCE &&
           box.x + box.width <= frame.x + frame.width - CLEARANCE && box.y + box.height <= frame.y + frame.height - CLEARANCE;
}

bool line_crosses_box(const PaperLine& line, const Rect& box) {
    // The line clipped to the box's slab in x, then in y (Liang and Barsky):
    // what is left of it lies in the box.
    double enter = 0.0, leave = 1.0;
    const double delta[2] = {line.b.x - line.a.x, line.b.y - line.a.y};
    const double start[2] = {line.a.x, line.a.y};
    const double low[2] = {box.x, box.y}, high[2] = {box.x + box.width, box.y + box.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        double t0 = (low[axis] - start[axis]) / delta[axis], t1 = (high[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

std::vector<Paper> place_labels(const std::vector<PointLabel>& labels, const Rect& frame, std::vector<Rect> taken,
                                const std::vector<PaperLine>& lines) {
    std::vector<Paper> places;
    std::vector<PaperLine> near;
    for (const PointLabel& label : labels) {
        const double width = text_box({0.0, 0.0}, label.text, LABEL_SIZE).width;
        lines_near(lines, label.point, width + RINGS * LABEL_SIZE + GAP, near);
        int clear = -1;
        for (int spot = 0; spot < RINGS * SPOTS && clear < 0; ++spot) {
            const Rect box = text_box(candidate(spot, label.point, width, LABEL_SIZE), label.text, LABEL_SIZE);
            if (box_inside(box, frame) && free_of(box, taken) && clear_of(box, near)) clear = spot;
        }
        if (clear < 0) {
            places.push_back({NAN, NAN});
            continue;
        }
        places.push_back(candidate(clear, label.point, width, LABEL_SIZE));
        taken.push_back(text_box(places.back(), label.text, LABEL_SIZE));
    }
    return places;
}

bool dimension_line_box(const PageElement& element, Rect& box) {
    if (element.shape != PageShape::LINE || (element.classes != CLASS_DIMENSION && element.classes != CLASS_TICK))
        return false;
    const Paper a = element.points[0], b = element.points[1];
    box = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void add_drawn_lines(const PageElement& element, std::vector<PaperLine>& lines) {
    const std::vector<Paper>& p = element.points;
    if (element.shape == PageShape::LINE && p.size() == 2) lines.push_back({p[0], p[1]});
    if (element.shape != PageShape::POLYGON) return;
    for (std::size_t i = 0; i < p.size(); ++i) lines.push_back({p[i], p[(i + 1) % p.size()]});
}

Rect labelling_room(const Page& out) {
    if (out.current_clip < 0) return {0.0, 0.0, out.width, out.height};
    const Rect& clip = out.clips[out.current_clip];
    return {clip.x, clip.y, clip.width, clip.height - CAPTION_HEIGHT};
}
