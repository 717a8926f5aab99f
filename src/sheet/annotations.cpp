#include "sheet/annotations.h"

#include <algorithm>
#include <cmath>

#include "page/page_style.h"
#include "page/type_widths.h"
#include "platform/figure_text.h"
#include "sheet/chain_dimensions.h"

namespace {

// Metres under which a footprint has no dimension worth a line.
constexpr double LEAST_DIMENSION = 0.005;

// An oblique tick through a point, rising to the right at 45 degrees.
void write_tick(Page& out, Paper at) {
    page_line(out, {at.x - TICK_HALF, at.y + TICK_HALF}, {at.x + TICK_HALF, at.y - TICK_HALF}, class_names(CLASS_TICK));
}

// One dimension line along the roof's side, the overall dimension (two
// stops) or a chain (more): at each stop an extension line from the roof's
// edge to just past the line and an oblique tick, the figure of each piece
// beside its middle. `stops` are paper positions along the side, `metres`
// the same stops in metres; `edge` is the roof's edge, `line` the line's
// place across.
struct DimensionRow {
    std::vector<double> stops;
    std::vector<double> metres;
    double edge;
    double line;
};

// A row across the page: the figures above the line, whichever side of
// the roof it stands on, so that they read from below.
void write_across(Page& out, const DimensionRow& row) {
    const double out_dir = row.line > row.edge ? 1.0 : -1.0;
    for (double x : row.stops) {
        page_line(out, {x, row.edge + out_dir * EXTENSION_GAP}, {x, row.line + out_dir * EXTENSION_OVERSHOOT},
                  class_names(CLASS_DIMENSION));
        write_tick(out, {x, row.line});
    }
    page_line(out, {row.stops.front() - DIMENSION_OVERSHOOT, row.line}, {row.stops.back() + DIMENSION_OVERSHOOT, row.line},
              class_names(CLASS_DIMENSION));
    for (std::size_t i = 0; i + 1 < row.stops.size(); ++i)
        page_text(out, {(row.stops[i] + row.stops[i + 1]) / 2.0, row.line - FIGURE_GAP}, class_names(CLASS_MEASURE),
                  dimension_text(std::fabs(row.metres[i + 1] - row.metres[i])), PageAnchor::MIDDLE);
}

// A row up the page: the figures level (the page sets texts level only),
// beside the middle of each piece on the side away from the roof.
void write_upright(Page& out, const DimensionRow& row) {
    const double out_dir = row.line > row.edge ? 1.0 : -1.0;
    for (double y : row.stops) {
        page_line(out, {row.edge + out_dir * EXTENSION_GAP, y}, {row.line + out_dir * EXTENSION_OVERSHOOT, y},
                  class_names(CLASS_DIMENSION));
        write_tick(out, {row.line, y});
    }
    const auto [top, bottom] = std::minmax_element(row.stops.begin(), row.stops.end());
    page_line(out, {row.line, *top - DIMENSION_OVERSHOOT}, {row.line, *bottom + DIMENSION_OVERSHOOT},
              class_names(CLASS_DIMENSION));
    for (std::size_t i = 0; i + 1 < row.stops.size(); ++i)
        page_text(out, {row.line + out_dir * FIGURE_GAP, (row.stops[i] + row.stops[i + 1]) / 2.0 + CAP_HEIGHT * MEASURE_SIZE / 2.0},
                  class_names(CLASS_MEASURE), dimension_text(std::fabs(row.metres[i + 1] - row.metres[i])),
                  out_dir > 0 ? PageAnchor::START : PageAnchor::END);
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

// A chain whose pieces each hold their figure: a piece too short for it
// on the paper is joined to the next, the last to the one before it.
// Empty where one piece is left.
std::vector<double> fitted_chain(const std::vector<double>& stops, double scale, bool across) {
    if (stops.size() < 3) return {};
    const auto fits = [&](double from, double to) {
        const double paper = (to - from) * scale;
        const double figure = across ? widest_text_width(false, MEASURE_SIZE, dimension_text(to - from))
                                     : TEXT_HEIGHT * MEASURE_SIZE;
        return paper >= figure + 2 * FIGURE_GAP;
    };
    std::vector<double> kept{stops.front()};
    for (std::size_t i = 1; i + 1 < stops.size(); ++i)
        if (fits(kept.back(), stops[i])) kept.push_back(stops[i]);
    while (kept.size() > 1 && !fits(kept.back(), stops.back())) kept.pop_back();
    kept.push_back(stops.back());
    return kept.size() < 3 ? std::vector<double>{} : kept;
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
    const Paper low = to_paper(placement, {extent.u_low, extent.v_low});
    const Paper high = to_paper(placement, {extent.u_high, extent.v_high});
    std::vector<double> stops[PLAN_SIDE_COUNT];
    PlanChains chains{};
    for (int side = 0; side < PLAN_SIDE_COUNT; ++side) {
        stops[side] = chain_stops(input, static_cast<PlanSide>(side));
        chains.sides[side] = !stops[side].empty();
    }
    const Rect rect = drawing_rect(frame, VIEW_PLAN, chains);
    // The lines nearest the roof under and right of it stand DIMENSION_DISTANCE
    // out, but no farther than their offset beside the drawing rectangle.
    const double below = std::min(low.y + DIMENSION_DISTANCE, rect.y + rect.height + DIMENSION_OFFSET);
    const double beside = std::min(high.x + DIMENSION_DISTANCE, rect.x + rect.width + DEPTH_OFFSET);
    const auto across = [&](double u) { return to_paper(placement, {u, 0.0}).x; };
    const auto upright = [&](double v) { return to_paper(placement, {0.0, v}).y; };
    // Each side's chain nearest the roof, the overall dimension beyond the
    // chain where the side has one, else in the chain's place.
    const std::vector<double> south = fitted_chain(stops[PLAN_SOUTH], placement.scale, true);
    const std::vector<double> east = fitted_chain(stops[PLAN_EAST], placement.scale, false);
    const std::vector<double> north = fitted_chain(stops[PLAN_NORTH], placement.scale, true);
    const std::vector<double> west = fitted_chain(stops[PLAN_WEST], placement.scale, false);
    const auto row_of = [](std::vector<double> metres, auto to_page, double edge, double line) {
        DimensionRow row{{}, metres, edge, line};
        for (double m : metres) row.stops.push_back(to_page(m));
        return row;
    };
    if (!south.empty()) write_across(out, row_of(south, across, low.y, below));
    if (!north.empty()) write_across(out, row_of(north, across, high.y, high.y - CHAIN_DISTANCE));
    // Rows up the page run from its top, north first.
    const auto north_first = [](std::vector<double> metres) { return std::vector<double>(metres.rbegin(), metres.rend()); };
    if (!east.empty()) write_upright(out, row_of(north_first(east), upright, high.x, beside));
    if (!west.empty()) write_upright(out, row_of(north_first(west), upright, low.x, low.x - CHAIN_DISTANCE));
    if (width_of(extent) >= LEAST_DIMENSION)
        write_across(out, row_of({extent.u_low, extent.u_high}, across, low.y,
                                 below + (south.empty() ? 0.0 : ACROSS_CHAIN_SPACING)));
    if (height_of(extent) >= LEAST_DIMENSION)
        write_upright(out, row_of({extent.v_high, extent.v_low}, upright, high.x,
                                  beside + (east.empty() ? 0.0 : UPRIGHT_CHAIN_SPACING)));
}

void write_elevation_levels(Page& out, const SheetInput& input, SheetView view, const ViewPlacement& placement,
                            const Rect& frame) {
    const std::vector<double> levels = level_heights(input);
    if (levels.empty()) return;
    const Extent2 extent = view_extent(input, view);
    const Rect rect = drawing_rect(frame, view, plan_chains(input));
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
