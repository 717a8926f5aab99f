#include "sheet/annotations.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "platform/figure_text.h"

namespace {

// Metres under which a footprint has no dimension worth a line.
constexpr double LEAST_DIMENSION = 0.005;

// An oblique tick through a point, rising to the right at 45 degrees.
void write_tick(Page& out, Paper at) {
    page_line(out, {at.x - TICK_HALF, at.y + TICK_HALF}, {at.x + TICK_HALF, at.y - TICK_HALF}, class_names(CLASS_TICK));
}

// The width: extension lines down from the roof's lowest paper edge, the
// dimension line across under the drawing, the figure above its middle.
void write_width(Page& out, double left, double right, double roof_bottom, double line_y, double metres) {
    for (double x : {left, right}) {
        page_line(out, {x, roof_bottom + EXTENSION_GAP}, {x, line_y + EXTENSION_OVERSHOOT}, class_names(CLASS_DIMENSION));
        write_tick(out, {x, line_y});
    }
    page_line(out, {left - DIMENSION_OVERSHOOT, line_y}, {right + DIMENSION_OVERSHOOT, line_y}, class_names(CLASS_DIMENSION));
    page_text(out, {(left + right) / 2.0, line_y - FIGURE_GAP}, class_names(CLASS_MEASURE), dimension_text(metres),
              PageAnchor::MIDDLE);
}

// The depth: extension lines to the right of the roof, the dimension line
// upright, the figure right of its middle (the page sets texts level only).
void write_depth(Page& out, double top, double bottom, double roof_right, double line_x, double metres) {
    for (double y : {top, bottom}) {
        page_line(out, {roof_right + EXTENSION_GAP, y}, {line_x + EXTENSION_OVERSHOOT, y}, class_names(CLASS_DIMENSION));
        write_tick(out, {line_x, y});
    }
    page_line(out, {line_x, top - DIMENSION_OVERSHOOT}, {line_x, bottom + DIMENSION_OVERSHOOT}, class_names(CLASS_DIMENSION));
    page_text(out, {line_x + FIGURE_GAP, (top + bottom) / 2.0 + CAP_HEIGHT * MEASURE_SIZE / 2.0}, class_names(CLASS_MEASURE),
              dimension_text(metres));
}

// The open triangle with its tip on the level line, which runs under it,
// and the height after it, standing on the level: the line stops short of
// the height, so that no line runs through its figures.
void write_level_mark(Page& out, double line_x, double y, const std::string& text) {
    const double tip_x = line_x + LEVEL_TRIANGLE_HALF;
    const double text_x = line_x + 2 * LEVEL_TRIANGLE_HALF + LEVEL_TEXT_GAP;
    page_line(out, {line_x, y}, {text_x - LEVEL_TEXT_GAP / 2, y}, class_names(CLASS_DIMENSION));
    page_polygon(out,
                 {{tip_x, y},
                  {tip_x + LEVEL_TRIANGLE_HALF, y - LEVEL_TRIANGLE_HEIGHT},
                  {tip_x - LEVEL_TRIANGLE_HALF, y - LEVEL_TRIANGLE_HEIGHT}},
                 class_names(CLASS_LEVEL));
    page_text(out, {text_x, y - LEVEL_TEXT_LIFT}, class_names(CLASS_MEASURE), text);
}

// The kinds whose height the elevations mark: eaves, ridges, the break of
// a mansard and the rim of a flat roof.
bool is_level_kind(EdgeKind kind) {
    switch (kind) {
        case EDGE_TRAUFE:
        case EDGE_FIRST:
        case EDGE_PULTFIRST:
        case EDGE_KNICK:
        case EDGE_DACHRAND: return true;
        case EDGE_GRAT:
        case EDGE_KEHLE:
        case EDGE_ORTGANG:
        case EDGE_ANSCHLUSS:
        case EDGE_STOSS:
        case EDGE_NOT_ROOF:
        case EDGE_UNCLEAR:
        case EDGE_KIND_COUNT: break;
    }
    return false;
}

}  // namespace

std::string dimension_text(double metres) { return figure_text(metres, 2); }

std::string level_text(double z) {
    const std::string figure = figure_text(z, 2);
    if (figure == "0.00") return "±0.00";
    return z > 0.0 ? "+" + figure : figure;
}

std::vector<double> level_heights(const SheetInput& input) {
    if (input.points.empty()) return {};
    double ground = input.points.front().z, top = ground;
    for (const Point& p : input.points) ground = std::min(ground, p.z), top = std::max(top, p.z);
    // The highest point: the apex of a pyramid, the top of a bent roof,
    // where no ridge need be.
    std::vector<double> heights{top};
    for (const RoofEdge& edge : input.edges) {
        const Point* a = sheet_point(input, edge.from);
        const Point* b = sheet_point(input, edge.to);
        if (!is_level_kind(edge.kind) || a == nullptr || b == nullptr) continue;
        // A flat roof's rim and a break are marked where they have one
        // height, not along a fall.
        if ((edge.kind == EDGE_DACHRAND || edge.kind == EDGE_KNICK) && figure_text(a->z, 2) != figure_text(b->z, 2))
            continue;
        heights.push_back((a->z + b->z) / 2.0);
    }
    std::sort(heights.begin(), heights.end());
    std::vector<double> levels{ground};
    for (double z : heights)
        if (figure_text(z - ground, 2) != figure_text(levels.back() - ground, 2)) levels.push_back(z);
    return levels;
}

void write_plan_dimensions(Page& out, const SheetInput& input, const ViewPlacement& placement, const Rect& frame) {
    const Extent2 extent = view_extent(input, VIEW_PLAN);
    if (is_empty(extent)) return;
    const Rect rect = drawing_rect(frame, VIEW_PLAN);
    const Paper low = to_paper(placement, {extent.u_low, extent.v_low});
    const Paper high = to_paper(placement, {extent.u_high, extent.v_high});
    if (width_of(extent) >= LEAST_DIMENSION)
        write_width(out, low.x, high.x, low.y, std::min(low.y + DIMENSION_DISTANCE, rect.y + rect.height + DIMENSION_OFFSET),
                    width_of(extent));
    if (height_of(extent) >= LEAST_DIMENSION)
        write_depth(out, high.y, low.y, high.x, std::min(high.x + DIMENSION_DISTANCE, rect.x + rect.width + DEPTH_OFFSET),
                    height_of(extent));
}

void write_elevation_levels(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement,
                            const Rect& frame) {
    const std::vector<double> levels = level_heights(input);
    if (levels.empty()) return;
    const Extent2 extent = view_extent(input, view);
    const Rect rect = drawing_rect(frame, view);
    const Paper low = to_paper(placement, {extent.u_low, extent.v_low});
    const double roof_right = to_paper(placement, {extent.u_high, 0.0}).x;
    page_line(out, {low.x - GROUND_OVERHANG, low.y}, {roof_right + GROUND_OVERHANG, low.y}, class_names(CLASS_GROUND));
    const double line_x = std::min(roof_right + GROUND_OVERHANG, rect.x + rect.width) + LEVEL_GAP;
    // A mark too near the one below it for its type goes to a second column
    // right of the first, where the frame has room for it, else it is left
    // out; a column's marks keep LEVEL_SPACING.
    double widest = 0.0;
    for (double z : levels) widest = std::max(widest, widest_text_width(false, MEASURE_SIZE, level_text(z)));
    const double mark_width = 2 * LEVEL_TRIANGLE_HALF + LEVEL_TEXT_GAP + widest;
    const double columns_x[2] = {line_x, line_x + mark_width + LEVEL_GAP};
    const int columns = columns_x[1] + mark_width <= frame.x + frame.width - FRAME_PADDING / 2 ? 2 : 1;
    double last_y[2] = {0.0, 0.0};
    bool used[2] = {false, false};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double y = to_paper(placement, {0.0, levels[i]}).y;
        int column = 0;
        while (column < columns && used[column] && last_y[column] - y < LEVEL_SPACING) ++column;
        if (column == columns) continue;
        // A thin line from the roof's right to the first column, above the ground line.
        if (i > 0 && roof_right + EXTENSION_GAP < line_x)
            page_line(out, {roof_right + EXTENSION_GAP, y}, {line_x, y}, class_names(CLASS_DIMENSION));
        write_level_mark(out, columns_x[column], y, level_text(levels[i]));
        last_y[column] = y;
        used[column] = true;
    }
}
